/*
 * Checks and normalises player names before they become file names and player records. The Check
 * functions show a message box and return true to refuse a name; the others only compute.
 */
#include "player_names.h"

#include <algorithm>
#include <cctype>

#include "engine/text.h"
#include "player_rec.h"

namespace cv {

bool IsFileNameSafe(std::string_view name) {
  // Any one of these characters anywhere in the name makes it unsafe.
  return name.find_first_of("!\"*./:<>?\\|") == std::string_view::npos;
}

bool CheckFileName(Platform& platform, std::string_view name) {
  if (IsFileNameSafe(name)) return false;
  const std::string br(kCrLf);
  platform.MessageBox("Please do not use the following characters:  " + br + br + "/ \\ : * . ? ! < > | \"" + br +
                          br + "Please re-enter.",
                      "Non-standard filename character", MessageIcon::Exclamation);
  return true;
}

bool CheckLatin1Name(Platform& platform, std::string_view name) {
  const std::string bad = FirstOutsideLatin1(name);
  if (bad.empty()) return false;
  const std::string br(kCrLf);
  platform.MessageBox("The character \"" + bad + "\" cannot be stored in a player name." + br + br +
                          "Please use only letters of Western European languages.",
                      "Unsupported character", MessageIcon::Exclamation);
  return true;
}

std::string StoredPlayerName(std::string_view typed) {
  // The name is trimmed before it is cut, so leading blanks do not use up the name field's
  // characters. It is trimmed again afterwards, since the cut can end on a blank.
  const std::string asStored = FromLatin1(ToLatin1(FirstChars(Trim(typed), kPlayerNameSize)));
  return std::string(Trim(asStored));
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  a = Trim(a);
  b = Trim(b);
  // The four-iterator std::equal returns false when the lengths differ. Each byte goes to
  // std::tolower as an unsigned char, as that function requires.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

}  // namespace cv
