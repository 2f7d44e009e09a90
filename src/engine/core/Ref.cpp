#include "engine/core/Ref.h"

#include <cassert>
#include <thread>
#include <unordered_map>

#include "engine/core/ProcessWide.h"

namespace {

/// The tokens of the referables that have been referred to, until they go.
using Tokens = std::unordered_map<const Referable*, std::shared_ptr<void>>;

ProcessWide<Tokens>& Kept() {
    static auto* tokens = new ProcessWide<Tokens>;  // Never freed, so that what goes while the process ends finds it.
    return *tokens;
}

/// The thread that started the program.
[[maybe_unused]] const std::thread::id mainThread = std::this_thread::get_id();

}  // namespace

std::weak_ptr<void> Referable::Lifetime() const {
    assert(std::this_thread::get_id() == mainThread && "A Ref is made on the main thread only");
    if (destroyed) return {};
    std::shared_ptr<void>& token = (*Kept())[this];
    if (!token) token = std::make_shared<char>();
    referred = true;
    return token;
}

void Referable::Forget() const {
    assert(std::this_thread::get_id() == mainThread && "Something that was referred to goes on the main thread only");
    // A restart has let every token go already.
    if (Tokens* tokens = Kept().IfMade()) tokens->erase(this);
    referred = false;
}
