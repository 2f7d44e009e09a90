/*
 * Escapes text byte by byte for use in addresses, and takes addresses apart again. Splitting comes
 * before decoding, so an escaped slash stays inside its segment.
 */
#include "engine/net/Url.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/data/Strings.h"

namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

std::string_view Before(std::string_view text, std::string_view anyOf) {
    // Without a match the position is npos, and substr then gives the whole text.
    return text.substr(0, text.find_first_of(anyOf));
}

}  // namespace

// A space becomes %20, not a plus, and each byte of a UTF-8 character is escaped on its own.
std::string Url::EscapeQuery(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (IsUnreserved(c))
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

std::string Url::EscapeSegment(std::string_view text) {
    // Dots need no escape in a query, but as a whole segment these two would be read as steps in
    // the path. ".." becomes "%2E%2E".
    return text == "." || text == ".." ? Strings::Replaced(text, ".", "%2E") : EscapeQuery(text);
}

std::string Url::Decode(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        unsigned char byte = 0;
        const char* digits = text.data() + at + 1;
        // Both digits must exist and be used up: "%4G" stops after one and stays as it is.
        if (text[at] == '%' && at + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            // Skips the digits, so the result is not decoded twice: "%2541" gives "%41".
            at += 2;
        } else {
            decoded += text[at];
        }
    }
    return decoded;
}

std::string Url::LastSegment(std::string_view url) {
    const std::optional<Parts> parts = Split(url);
    const std::string_view path = parts ? parts->path : Before(url, "?#");
    // Without a slash, npos + 1 wraps to 0 and the whole path is taken.
    return Decode(path.substr(path.rfind('/') + 1));
}

std::optional<Url::Parts> Url::Split(std::string_view url) {
    // Cut first, so that a "://" or a slash inside a query cannot mislead the search.
    url = Before(url, "?#");
    const std::size_t mark = url.find("://");
    if (mark == url.npos) return {};

    Parts parts;
    parts.scheme = url.substr(0, mark);
    parts.authority = Before(url.substr(mark + 3), "/");
    parts.path = url.substr(mark + 3 + parts.authority.size());

    const std::size_t colon = parts.authority.rfind(':');
    // The colons in "[::1]" are part of the host, while "[::1]:8080" gives host "::1" and port
    // "8080".
    const bool hasPort = colon != url.npos && !parts.authority.ends_with(']');
    const bool secure = parts.scheme == "https" || parts.scheme == "wss";
    parts.host = hasPort ? parts.authority.substr(0, colon) : parts.authority;
    parts.port = hasPort ? parts.authority.substr(colon + 1) : secure ? "443" : "80";
    if (parts.host.starts_with('[') && parts.host.ends_with(']'))
        parts.host = parts.host.substr(1, parts.host.size() - 2);

    // Taken as unsigned, so that UTF-8 bytes above 127 do not count as control characters.
    const auto isBlankOrControl = [](unsigned char byte) { return byte <= ' '; };
    if (parts.host.empty() || std::ranges::any_of(url, isBlankOrControl)) return {};
    return parts;
}
