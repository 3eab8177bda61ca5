#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace cv {

// The texts a received chat line puts on screen, made from its Latin-1 parts (sender
// prefix, text, icon file) as they came; every part is shown plain and shortened.
struct ReceivedTexts {
  std::string transcript;  // the transcript line
  std::string board;       // for the board's message label, or its StatusMsg for a notice
  bool notice = false;     // the prefix is "QZ: ": a system notice
};

// The name an icon is shown by: the file name without its extension, or, for a file that
// is not there, the file name and " Picture not found!".
std::string IconCaption(std::string_view iconFile, bool found);
// An ordinary line, with the caption of its icon when one came with it.
ReceivedTexts ShownLineTexts(std::string_view prefix, std::string_view text, const std::optional<std::string>& iconCaption);
// "Sound from " + prefix + the sound's name.
std::string SoundMessage(std::string_view prefix, std::string_view soundFile);
// prefix + "sent SLAP!"
std::string SlapMessage(std::string_view prefix);

}  // namespace cv
