// What a peer may send into the chat: shown, offered as a link, named as a file, typed back.
#include <string>
#include <string_view>

#include "check.h"
#include "net/chat_case.h"
#include "net/chat_emoticons.h"
#include "net/chat_send.h"
#include "net/chat_text.h"
#include "net/user_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace cv;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const std::string shown = ReceivedForDisplay(text);
  // The cast lets bytes at 0x80 and above pass, so only bytes below 0x20 and DEL are refused.
  for (const char c : shown) fuzz::Require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F, "a control character shown");
  fuzz::Require(shown.size() <= 2 * kShownTextLimit + 3, "a long line shown whole");

  // An empty result means no link is offered, and then nothing is checked.
  if (const std::string link = WebLinkTarget(text); !link.empty()) {
    fuzz::Require(HasPrefixNoCase(link, "http://") || HasPrefixNoCase(link, "https://"), "a scheme other than http(s) offered");
    for (const char c : link)
      fuzz::Require(static_cast<unsigned char>(c) > 0x20 && std::string_view("\"<>").find(c) == std::string_view::npos,
                    "an address with blanks, controls, quotes or brackets offered");
  }

  if (IsSafeFileName(text))
    fuzz::Require(text.find('/') == std::string_view::npos && text.find("..") == std::string_view::npos && text[0] != '.',
                  "a path accepted as a file name");

  const Emoticon face = ShortCutCheck(text);
  // When an icon is found, exactly three bytes leave the text: for example, 10 bytes in give 7
  // back.
  fuzz::Require(face.text.size() == size - (face.icon.empty() ? 0 : 3), "an emoticon took other than three characters");

  // The list is static, so it is built once and shared by every input of the run.
  static const ChatList icons = BuildChatList(ChatListKind::Icons, {"Wink.gif", "Sad.gif"});
  // ComposeChat may decline to send. Only a line it does send must carry the sender's prefix, and
  // its echo, added to an empty transcript, must stay within four times the transcript limit.
  if (const auto out = ComposeChat(text, {3, "ding.wav"}, icons, "Ann"))
    fuzz::Require(out->text.starts_with("Ann: ") && AppendToTranscript("", out->echo).size() <= 4 * kTranscriptLimit,
                  "a sent line without its sender");
  return 0;
}
