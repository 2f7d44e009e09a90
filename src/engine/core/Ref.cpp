#include "engine/core/Ref.h"

#include <mutex>
#include <unordered_map>

namespace {

/// The tokens of the referables that have been referred to, until they go.
struct Tokens {
    std::mutex mutex;
    std::unordered_map<const Referable*, std::shared_ptr<void>> of;
};

Tokens& Kept() {
    static Tokens* tokens = new Tokens;  // Never freed, so that what goes while the process ends still finds it.
    return *tokens;
}

}  // namespace

std::weak_ptr<void> Referable::Lifetime() const {
    if (destroyed) return {};
    Tokens& tokens = Kept();
    const std::lock_guard lock(tokens.mutex);
    std::shared_ptr<void>& token = tokens.of[this];
    if (!token) token = std::make_shared<char>();
    referred = true;
    return token;
}

void Referable::Forget() const {
    Tokens& tokens = Kept();
    const std::lock_guard lock(tokens.mutex);
    tokens.of.erase(this);
    referred = false;
}
