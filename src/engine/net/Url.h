#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Pieces of web addresses. Safe on any thread.
namespace Url {

/// As one path segment: whatever `text` holds, it cannot add a segment, a query or a fragment, nor climb the path.
std::string EscapeSegment(std::string_view text);

/// As a name or a value in a query or a form.
std::string EscapeQuery(std::string_view text);

/// Undoes percent-encoding. A percent sign that starts no escape stands for itself.
std::string Decode(std::string_view text);

/// The last segment of the path, decoded. It may hold anything, slashes included: check it before naming a file by it.
std::string LastSegment(std::string_view url);

struct Parts {
    std::string scheme, host, port;  ///< The port is the scheme's own when the address names none.
    std::string path;
    std::string authority;  ///< Host and port as they were written.
};

/// Absent unless it has the form "scheme://host[:port][/path]".
std::optional<Parts> Split(std::string_view url);

}  // namespace Url
