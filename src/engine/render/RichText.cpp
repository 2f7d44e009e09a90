/*
 * Turns markup into plain text and runs of bytes that share a look. Parse cleans the input through
 * Plain, then Parser walks it, taking a whole tag or else one character at each step. Open tags
 * form a stack whose entries each hold the complete look, with that of the tags around them. Text
 * outside all tags gets no run.
 */
#include "engine/render/RichText.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "engine/data/Numbers.h"
#include "engine/data/Strings.h"

namespace {

// Counts the brackets too. It also bounds the search for '>', so that a text full of '<' is not
// scanned to its end for each.
constexpr std::size_t longestTag = 32;
constexpr double largestSize = 200;

std::optional<Color> ParseColor(std::string_view value) {
    static const std::map<std::string_view, std::uint32_t> named{
        {"black", 0x000000}, {"blue", 0x4D8DFF},   {"cyan", 0x00FFFF}, {"green", 0x2FBF4F}, {"grey", 0x808080},
        {"lime", 0x00FF00},  {"orange", 0xFFA500}, {"red", 0xFF4040},  {"white", 0xFFFFFF}, {"yellow", 0xFFEB04}};
    if (const auto found = named.find(value); found != named.end()) return Color::Hex(found->second);

    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return {};
    std::uint32_t bits = 0;
    if (std::from_chars(value.begin() + 1, value.end(), bits, 16).ptr != value.end()) return {};
    // With eight digits the last two are the alpha: #FF000080 gives the colour FF0000 and 128/255.
    return value.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8).WithAlpha((bits & 255) / 255.f);
}

class Parser {
public:
    RichText Read(std::string_view markup) {
        while (!markup.empty()) {
            std::size_t taken = TakeTag(markup);
            if (!taken) taken = TakeCharacter(markup);
            markup.remove_prefix(taken);
        }
        // Tags left open hold to the end of the text, and their last run is stored here.
        EndRun();
        return std::move(text);
    }

private:
    struct OpenTag {
        std::string name;
        RichText::Look look;
    };

    RichText::Look Current() const { return open.empty() ? RichText::Look{} : open.back().look; }

    // Must run before the stack changes, since it stores the look on top. "a<b>bc</b>" gives "abc"
    // and one run from 1 to 3; "<b></b>" gives none.
    void EndRun() {
        if (!open.empty() && runStart < text.plain.size())
            text.runs.push_back({runStart, text.plain.size(), Current()});
        runStart = text.plain.size();
    }

    std::size_t TakeCharacter(std::string_view markup) {
        constexpr std::pair<std::string_view, char> entities[]{{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}};
        for (const auto& [entity, character] : entities)
            if (markup.starts_with(entity)) {
                text.plain += character;
                return entity.size();
            }
        text.plain += markup.front();
        return 1;
    }

    // Returns the bytes taken, or 0 if this is no valid tag; Read then takes the '<' as a
    // character.
    std::size_t TakeTag(std::string_view markup) {
        const std::size_t close = markup.starts_with('<') ? markup.substr(0, longestTag).find('>') : markup.npos;
        if (close == markup.npos) return 0;
        std::string tag(markup.substr(1, close - 1));
        std::ranges::transform(tag, tag.begin(), [](unsigned char c) { return std::tolower(c); });
        std::erase_if(tag, [](char c) { return c == '"' || c == '\''; });
        return (tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag)) ? close + 1 : 0;
    }

    bool Open(const std::string& tag) {
        const std::string name = tag.substr(0, tag.find('='));
        // Without '=' the name is the whole tag, and the minimum keeps substr within bounds,
        // giving an empty value.
        const std::string value = tag.substr(std::min(tag.size(), name.size() + 1));
        RichText::Look look = Current();
        if (tag == "b")
            look.bold = true;
        else if (const auto size = ParseDouble(value); name == "size" && size)
            look.size = static_cast<float>(std::clamp(*size, 1.0, largestSize));
        else if (const auto color = ParseColor(value); name == "color" && color)
            look.color = color;
        else
            return false;
        EndRun();
        open.push_back({name, look});
        return true;
    }

    bool Close(const std::string& name) {
        // Only the innermost tag can be closed. Any other closing tag is shown as text.
        if (open.empty() || open.back().name != name) return false;
        EndRun();
        open.pop_back();
        return true;
    }

    RichText text;
    std::vector<OpenTag> open;
    std::size_t runStart = 0;
};

}  // namespace

RichText RichText::Parse(std::string_view markup) { return Parser().Read(Plain(markup).plain); }

RichText RichText::Plain(std::string_view text) {
    RichText result{Strings::Valid(text)};
    std::erase(result.plain, '\0');
    return result;
}

std::string RichText::Literal(std::string_view text) {
    // The ampersands go first, or the one in a fresh "&lt;" would be replaced as well.
    return Strings::Replaced(Strings::Replaced(Strings::OneLine(text), "&", "&amp;"), "<", "&lt;");
}
