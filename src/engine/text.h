#pragma once
#include <string>
#include <string_view>

namespace cv {

// Line break of the game's messages.
inline constexpr std::string_view kCrLf = "\r\n";

std::string_view Trim(std::string_view s);
// Cut or blank-pad to exactly n characters.
std::string PadRight(std::string_view s, size_t n);
// A number with the leading blank of a non-negative number: " 48", "-3".
std::string LeadingSpaceNumber(long n);

// The program holds its texts as UTF-8; the record files and the network lines carry
// one byte a character (Latin-1). These convert at those edges.
// A character outside Latin-1 becomes '?'; a byte that is not valid UTF-8 is taken as
// the Latin-1 character it already is.
std::string ToLatin1(std::string_view utf8);
std::string FromLatin1(std::string_view latin1);
// True when every character of the text has a Latin-1 byte.
bool IsLatin1Text(std::string_view utf8);
// The first character of the text that has no Latin-1 byte (UTF-8); empty when none.
std::string FirstOutsideLatin1(std::string_view utf8);
// The first n characters (not bytes) of a UTF-8 text.
std::string FirstChars(std::string_view utf8, size_t n);

}  // namespace cv
