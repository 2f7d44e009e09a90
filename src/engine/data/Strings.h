#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

/// All text is UTF-8. Bytes that are not are read as the replacement character.
namespace Strings {

std::string Valid(std::string_view text);
/// Whether the text is UTF-8 throughout, so that `Valid` would leave it as it is.
bool IsValid(std::string_view text);
std::u32string CodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view points);

/// In UTF-16 code units, which is how players' texts are limited.
std::size_t Length(std::string_view text);

/// The first `units` UTF-16 code units, or one fewer where that would split a surrogate pair.
std::string Cut(std::string_view text, std::size_t units);

/// Without white space, of any script, at either end.
std::string Trimmed(std::string_view text);
/// The text without the white space at its ends, of which alone it decodes, so that a whole file costs nothing; a
/// byte there that is not UTF-8 ends the trimming, and it is left in.
std::string_view TrimmedView(std::string_view text);
std::string Upper(std::string_view text);

/// With a blank for each line break and control character, and without the marks that reverse the writing direction.
std::string OneLine(std::string_view text);

std::string Replaced(std::string_view text, std::string_view from, std::string_view to);

/// Fills in "{0}", "{1}" and so on. For patterns that come from outside; what is filled in is not searched again.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);

/// "True" or "False", as preferences and forms spell them.
inline std::string FromBool(bool value) { return value ? "True" : "False"; }

}  // namespace Strings
