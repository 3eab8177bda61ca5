/*
 * Turns a received line's Latin-1 parts into on-screen texts, each part passing through
 * ReceivedForDisplay; icon and sound names lose their last four characters.
 */
#include "chat_received.h"

#include "chat_text.h"

namespace cv {
namespace {

std::string_view WithoutExtension(std::string_view file) { return file.substr(0, file.size() >= 4 ? file.size() - 4 : 0); }

}  // namespace

std::string IconCaption(std::string_view iconFile, bool found) {
  return found ? ReceivedForDisplay(WithoutExtension(iconFile)) : ReceivedForDisplay(iconFile) + " Picture not found!";
}

ReceivedTexts ShownLineTexts(std::string_view prefix, std::string_view text, const std::optional<std::string>& iconCaption) {
  ReceivedTexts out;
  out.notice = prefix == "QZ: ";
  const std::string shown = ReceivedForDisplay(text);
  // With prefix "Ann: ", caption "cat" and text "hi", the transcript line reads "Ann: PIC <cat>
  // hi".
  out.transcript = ReceivedForDisplay(prefix) + (iconCaption ? "PIC <" + *iconCaption + "> " : "") + shown;
  // Below the icon on the board when one is showing.
  out.board = (iconCaption && !out.notice ? "\r\n\r\n\r\n" : "") + shown;
  return out;
}

std::string SoundMessage(std::string_view prefix, std::string_view soundFile) {
  return "Sound from " + ReceivedForDisplay(prefix) + ReceivedForDisplay(WithoutExtension(soundFile));
}

std::string SlapMessage(std::string_view prefix) { return ReceivedForDisplay(prefix) + "sent SLAP!"; }

}  // namespace cv
