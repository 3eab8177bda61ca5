#include "chat_send.h"

#include "chat_case.h"
#include "chat_emoticons.h"
#include "engine/text.h"

namespace cv {
// Turns the typed line and the player's choices into the text sent and the local echo. A typed
// emoticon found in the icon list replaces the chosen icon, and the commands are recognised on
// what was typed, not on the body sent.
std::optional<OutgoingChat> ComposeChat(std::string_view typed, const SendChoice& choice, const ChatList& icons,
                                        std::string_view playerName) {
  const std::string_view trimmed = Trim(typed);
  // Positions 0 and 1 are the fixed entries, so only a file entry counts as a chosen icon.
  const bool validIcon = choice.icon >= kFirstListFile && choice.icon < static_cast<int>(icons.files.size());
  if (trimmed.empty() && !validIcon) return std::nullopt;
  OutgoingChat out;
  out.icon = validIcon ? choice.icon : -1;
  std::string body(trimmed);
  if (const Emoticon face = ShortCutCheck(trimmed); !face.icon.empty()) {
    if (const int at = FindListEntry(icons, face.icon); at >= 0) {
      out.icon = at;
      body = face.text;
    }
  }
  std::string input(trimmed);
  if (out.icon >= 0) {
    body = "ICO " + icons.files[out.icon] + "!" + body;
    input = "PIC <" + icons.entries[out.icon] + "> " + input;
  }
  if (body == "<SLAP>") body = "<SMACK>";
  // With an icon, input starts with "PIC <", so these commands apply only to lines without one.
  if (HasPrefixNoCase(input, "WAV ")) {
    if (choice.soundFile.empty()) return std::nullopt;
    body = "WAV " + choice.soundFile;
    out.playSound = true;
    out.echo = "Sent: WAV " + std::string(Trim(std::string_view(input).substr(4)));
  } else if (HasPrefixNoCase(input, "<SMACK>")) {
    out.slapHere = true;
    out.echo = "Sent: Smack Slap! (Ouch!) ";
  } else if (HasPrefixNoCase(input, "<SLAP>")) {
    out.echo = "Sent: You slapped your opponent! ";
  } else {
    out.echo = std::string(playerName) + ": " + std::string(Trim(input));
  }
  out.text = std::string(playerName) + ": " + body;
  return out;
}

}  // namespace cv
