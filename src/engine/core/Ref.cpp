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
    std::shared_ptr<void> token;  // Let go of outside the lock, though nothing runs when it goes.
    {
        Tokens& tokens = Kept();
        const std::lock_guard lock(tokens.mutex);
        if (const auto found = tokens.of.find(this); found != tokens.of.end()) {
            token = std::move(found->second);
            tokens.of.erase(found);
        }
    }
    referred = false;
}
