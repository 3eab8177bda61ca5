/*
 * Finds a typed line's first emoticon and returns the icon it names, with the emoticon's three
 * characters cut out. The wink is looked for first, then the angry faces, then the table's faces
 * after the first colon.
 */
#include "chat_emoticons.h"

#include <array>

namespace cv {
namespace {

// The two characters after the text's first ":" and the icon they name.
struct ColonFace {
  std::string_view after;
  std::string_view icon;
};
constexpr std::array<ColonFace, 7> kColonFaces{{
    {"-D", "Grinning"},
    {"-[", "Embarrassed"},
    {"-}", "Mischievous"},
    {"-(", "Sad"},
    {"-P", "Begging"},
    {"-p", "Begging"},
    {"'(", "Crying"},
}};

Emoticon Take(std::string_view text, size_t at, std::string_view icon) {
  std::string rest(text);
  rest.erase(at, 3);
  return {std::string(icon), rest};
}

}  // namespace

Emoticon ShortCutCheck(std::string_view text) {
  if (const size_t wink = text.find(";-)"); wink != std::string_view::npos) return Take(text, wink, "Wink");
  for (std::string_view angry : {">:0", ">:O", ">:o"})
    if (text.find(angry) != std::string_view::npos) return Take(text, text.find('>'), "Angry");
  if (const size_t colon = text.find(':'); colon != std::string_view::npos)
    for (const ColonFace& face : kColonFaces)
      if (text.substr(colon + 1, 2) == face.after) return Take(text, colon, face.icon);
  return {"", std::string(text)};
}

}  // namespace cv
