#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace cv {

// A received chat line as recognised: what to do with it. Texts are Latin-1 as they
// came; the caller converts them for display.
struct ChatLine {
  enum class Kind { Shown, WebAddress, Dropped, Sound, Slap };
  Kind kind = Kind::Shown;
  int16_t seq = 0;
  std::string prefix;  // "Name: ", "QZ: " or ""
  std::string text;    // the body, after the prefix and any icon command
  std::string icon;    // icon file named by "ICO ", "" for none
  bool quit = false;   // "<name> Quit!^": the peer leaves (the "^" removed)
  bool busy = false;   // the host's busy notice to a second opponent
};

// The chat line "SY" + spaced sequence number + "#" + text (no line end).
std::string ChatLineText(int seq, std::string_view text);
// Recognises one chat line (its line end, if any, is ignored).
ChatLine RecognizeChatLine(std::string_view line);

inline constexpr std::string_view kBusyNotice = "QZ: So you want to play with us? Sorry I'm busy!";

}  // namespace cv
