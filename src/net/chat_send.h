#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "chat_lists.h"

namespace cv {

// What the player has set up for the next line besides its text.
struct SendChoice {
  int icon = -1;          // position in the icon list of the chosen icon, -1 for none
  std::string soundFile;  // the sound chosen last ("" until one is chosen)
};

// One line as it leaves: the chat text (name, ": ", body) for the peer, the echo for the
// transcript, and what this side does itself.
struct OutgoingChat {
  std::string text;
  std::string echo;
  int icon = -1;           // the icon that went with the line (a typed emoticon's, or the chosen one)
  bool slapHere = false;   // "<SMACK>": the slap shows on this side's avatar too
  bool playSound = false;  // "WAV ": the chosen sound plays here as well
};

// The Send action's text work. Nothing is sent (none) for a blank line without an icon,
// and for a "WAV " line before any sound was chosen (the peer could play nothing).
// A typed emoticon whose icon is not in the list leaves the text as typed.
std::optional<OutgoingChat> ComposeChat(std::string_view typed, const SendChoice& choice, const ChatList& icons,
                                        std::string_view playerName);

}  // namespace cv
