#pragma once
#include <string>
#include <string_view>

namespace cv {

// What ShortCutCheck makes of a typed line: the icon its first emoticon names ("" for
// none) and the text with those three characters taken out.
struct Emoticon {
  std::string icon;
  std::string text;
};

// Only the first emoticon counts; the plain smile ":-)" is deliberately not one.
Emoticon ShortCutCheck(std::string_view text);

}  // namespace cv
