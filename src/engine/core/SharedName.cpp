#include "engine/core/SharedName.h"

#include <mutex>
#include <unordered_set>

namespace {

struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

/// Its strings never move, and never go: not even with an engine, since a name may be kept in a static. What it holds
/// is the same for every engine, so a restart need not forget it.
struct Texts {
    std::mutex mutex;
    std::unordered_set<std::string, Hash, std::equal_to<>> kept;
};

Texts& Kept() {
    static Texts* texts = new Texts;  // Never freed, so that a name read while the process ends still holds.
    return *texts;
}

constinit const std::string none;

const std::string& Keep(std::string_view text) {
    if (text.empty()) return none;
    Texts& texts = Kept();
    const std::lock_guard lock(texts.mutex);
    const auto found = texts.kept.find(text);
    return found != texts.kept.end() ? *found : *texts.kept.emplace(text).first;
}

}  // namespace

SharedName::SharedName() : text(&none) {}

SharedName::SharedName(std::string_view text) : text(&Keep(text)) {}
