/*
 * Works on UTF-8 mostly by decoding to code points, editing those and encoding them again, which
 * also turns bad bytes into U+FFFD. `TrimmedView`, `Replaced` and `Fill` work on the bytes
 * directly and leave bad ones as they are.
 */
#include "engine/data/Strings.h"

#include <glib.h>
#include <utf8cpp/utf8.h>

#include <algorithm>

namespace {

std::size_t Units(char32_t point) { return point > 0xFFFF ? 2 : 1; }

// GLib does not count the vertical tab and U+0085 as space, so they are added here.
bool IsSpace(char32_t point) { return g_unichar_isspace(point) || point == U'\v' || point == 0x85; }

bool BreaksLine(char32_t point) { return g_unichar_iscntrl(point) || point == 0x2028 || point == 0x2029; }

bool SetsDirection(char32_t point) {
    return (point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069);
}

}  // namespace

std::string Strings::Valid(std::string_view text) { return FromCodePoints(CodePoints(text)); }

bool Strings::IsValid(std::string_view text) { return utf8::is_valid(text.begin(), text.end()); }

std::u32string Strings::CodePoints(std::string_view text) {
    std::u32string points;
    for (auto next = text.begin(); next != text.end();) {
        const auto invalid = utf8::find_invalid(next, text.end());
        // The unchecked decoder is fit for this range because find_invalid has just checked it.
        utf8::unchecked::utf8to32(next, invalid, std::back_inserter(points));
        if (invalid == text.end()) break;
        points += U'\uFFFD';
        // Goes on one byte later, so each bad byte yields its own mark: the cut-off sequence E2 82
        // gives two.
        next = invalid + 1;
    }
    return points;
}

std::string Strings::FromCodePoints(std::u32string_view points) {
    std::string text;
    // Throws for a point that UTF-8 cannot hold, such as a lone surrogate.
    utf8::utf32to8(points.begin(), points.end(), std::back_inserter(text));
    return text;
}

std::size_t Strings::Length(std::string_view text) {
    std::size_t units = 0;
    for (char32_t point : CodePoints(text)) units += Units(point);
    return units;
}

std::string Strings::Cut(std::string_view text, std::size_t units) {
    const std::u32string points = CodePoints(text);
    // A point above U+FFFF takes two units. Cutting "a" and an emoji to 2 units keeps "a", since
    // the emoji needs 2 and 1 is left.
    std::size_t kept = 0;
    while (kept < points.size() && Units(points[kept]) <= units) units -= Units(points[kept++]);
    return FromCodePoints(points.substr(0, kept));
}

std::string_view Strings::TrimmedView(std::string_view text) {
    auto first = text.begin(), last = text.end();
    try {
        // `first` moves only after a whole space was decoded, so a throw leaves it on the bad
        // byte. The end of the text then goes untrimmed too.
        for (auto next = first; first != last && IsSpace(utf8::next(next, last));) first = next;
        for (auto previous = last; last != first && IsSpace(utf8::prior(previous, first));) last = previous;
    } catch (const utf8::exception&) {
        // The bad byte stays, for whoever reads the text to refuse.
    }
    return {first, last};
}

std::string Strings::Trimmed(std::string_view text) {
    if (IsValid(text)) return std::string(TrimmedView(text));
    std::u32string points = CodePoints(text);
    while (!points.empty() && IsSpace(points.back())) points.pop_back();
    points.erase(points.begin(), std::ranges::find_if_not(points, IsSpace));
    return FromCodePoints(points);
}

std::string Strings::Upper(std::string_view text) {
    std::u32string points = CodePoints(text);
    // Maps point to point, so the length in points stays: "ß" does not become "SS".
    for (char32_t& point : points) point = g_unichar_toupper(point);
    return FromCodePoints(points);
}

std::string Strings::OneLine(std::string_view text) {
    std::u32string points = CodePoints(text);
    std::erase_if(points, SetsDirection);
    // Replaces one for one, so "\r\n" becomes two blanks.
    std::ranges::replace_if(points, BreaksLine, U' ');
    return FromCodePoints(points);
}

std::string Strings::Replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The text is cut off behind each match, so inserted text is not searched again: "aaa" with
    // "aa" replaced by "b" gives "ba". An empty `from` would match forever, hence the test.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::string Strings::Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool braced = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}';
        // A character below '0' wraps to a huge index, so one comparison refuses both sides. With
        // two values, "{5}" is copied as it stands.
        const std::size_t index = braced ? pattern[i + 1] - '0' : values.size();
        if (index < values.size()) {
            result += values.begin()[index];
            i += 2;
        } else {
            result += pattern[i];
        }
    }
    return result;
}
