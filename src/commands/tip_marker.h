#pragma once
#include <string>
#include <string_view>

namespace cv {

// One line of the tutorial script read as a step: the text shown and the step marker.
// The marker starts at the first "<" and is read at fixed places counted from it:
// 1 the first code, 3 its digit, 5 the second code, 7 its digit.
struct TipMarker {
  bool present = false;
  std::string shown;   // the text before the "<" (the whole line without a marker)
  char code1 = 0, code2 = 0;
  int digit1 = -1, digit2 = -1;  // -1: no digit at that place
  // Everything after the second digit: not part of the step (the script's own notes).
  std::string rest;
};

TipMarker ReadTipMarker(std::string_view text);

// The script's paragraph sign "~" becomes a line break and an empty line.
std::string TipParagraphs(std::string_view line);

}  // namespace cv
