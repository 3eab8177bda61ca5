/*
 * Splits one tutorial script line at its first '<' into the text to show and a step marker whose
 * codes and digits sit at fixed offsets from the '<'. It also turns each '~' into two line breaks.
 * At() reads past the end as '\0', so a short marker gives code 0 and digit -1.
 */
#include "tip_marker.h"

#include "engine/text.h"

namespace cv {
namespace {

char At(std::string_view s, size_t i) { return i < s.size() ? s[i] : '\0'; }
int Digit(char c) { return c >= '0' && c <= '9' ? c - '0' : -1; }

}  // namespace

TipMarker ReadTipMarker(std::string_view text) {
  TipMarker m;
  const size_t lt = text.find('<');
  if (lt == std::string_view::npos) {
    m.shown = text;
    return m;
  }
  m.present = true;
  m.shown = text.substr(0, lt);
  const std::string_view marker = text.substr(lt);
  m.code1 = At(marker, 1);
  m.digit1 = Digit(At(marker, 3));
  m.code2 = At(marker, 5);
  m.digit2 = Digit(At(marker, 7));
  // A marker of 8 or fewer characters leaves rest empty.
  if (marker.size() > 8) m.rest = marker.substr(8);
  return m;
}

std::string TipParagraphs(std::string_view line) {
  const std::string br = std::string(kCrLf) + std::string(kCrLf);
  std::string out;
  for (char c : line) {
    if (c == '~')
      out += br;
    else
      out += c;
  }
  return out;
}

}  // namespace cv
