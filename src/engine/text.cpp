/*
 * Small string helpers and the conversions between the program's UTF-8 texts and one-byte Latin-1
 * texts. All of them decode through NextChar, which never fails: a malformed byte is passed on as
 * the Latin-1 character it already is.
 */
#include "text.h"

#include <cstdint>
#include <utility>

namespace cv {

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

std::string PadRight(std::string_view s, size_t n) {
  // n counts bytes, so "ab" with n 4 gives "ab" followed by two blanks.
  std::string out(s.substr(0, n));
  out.resize(n, ' ');
  return out;
}

std::string LeadingSpaceNumber(long n) { return n >= 0 ? " " + std::to_string(n) : std::to_string(n); }

namespace {

// The code point of the UTF-8 sequence at s[i] and its length; a malformed sequence is
// one character, its own byte.
std::pair<uint32_t, size_t> NextChar(std::string_view s, size_t i) {
  const auto b = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
  const uint8_t c = b(i);
  // The lead byte gives the length. A continuation byte, or a byte from 0xF8 up, gives 0 and is
  // handled as malformed.
  size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
  if (len == 1) return {c, 1};
  if (len == 0 || i + len > s.size()) return {c, 1};
  // 0x7F >> len keeps the lead byte's payload bits. For C3 A9, len is 2, giving 0x03 and then
  // (0x03 << 6) | 0x29 = 0xE9.
  uint32_t cp = c & (0x7F >> len);
  for (size_t k = 1; k < len; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return {c, 1};
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  // Overlong forms such as C0 80, values past 0x10FFFF and surrogates are all refused.
  if (cp < least[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {c, 1};
  return {cp, len};
}

}  // namespace

std::string ToLatin1(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const auto [cp, len] = NextChar(utf8, i);
    out += cp < 0x100 ? static_cast<char>(cp) : '?';
    i += len;
  }
  return out;
}

std::string FromLatin1(std::string_view latin1) {
  std::string out;
  out.reserve(latin1.size() * 2);
  for (char ch : latin1) {
    const auto c = static_cast<uint8_t>(ch);
    if (c < 0x80) {
      out += ch;
    } else {
      // Each byte from 0x80 up becomes two bytes: 0xE9 gives C3 A9.
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

bool IsLatin1Text(std::string_view utf8) { return FirstOutsideLatin1(utf8).empty(); }

std::string FirstOutsideLatin1(std::string_view utf8) {
  for (size_t i = 0; i < utf8.size();) {
    const auto [cp, len] = NextChar(utf8, i);
    if (cp > 0xFF) return std::string(utf8.substr(i, len));
    i += len;
  }
  return {};
}

std::string FirstChars(std::string_view utf8, size_t n) {
  size_t i = 0;
  // Characters are counted as NextChar reads them, so a malformed byte counts as one character.
  for (size_t k = 0; k < n && i < utf8.size(); ++k) i += NextChar(utf8, i).second;
  return std::string(utf8.substr(0, i));
}

}  // namespace cv
