/*
 * ASCII case folding for the chat's comparisons: a character and a whole string are lowered
 * through std::tolower, and the equality and prefix tests compare lowered characters pair by pair.
 */
#pragma once
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace cv {

// The chat compares commands, file names and extensions ignoring the case of A..Z.
inline char LowerAscii(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

inline std::string LowerAscii(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](char c) { return LowerAscii(c); });
  return out;
}

inline bool EqualsNoCase(std::string_view a, std::string_view b) {
  // Sizes are compared first, so "Wav" matches "wAV" but "wav" never matches "wave".
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

inline bool HasPrefixNoCase(std::string_view text, std::string_view start) {
  return text.size() >= start.size() && EqualsNoCase(text.substr(0, start.size()), start);
}

}  // namespace cv
