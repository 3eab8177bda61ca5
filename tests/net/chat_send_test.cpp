#include "net/chat_send.h"

#include <gtest/gtest.h>

namespace cv {
namespace {

// Icons: 2 Sad, 3 Star, 4 Wink (no Angry icon installed).
const ChatList kIcons = BuildChatList(ChatListKind::Icons, {"Wink.gif", "Star.jpg", "Sad.gif"});

TEST(ComposeChat, BodiesAndEchoesOfEveryKindOfLine) {
  const struct {
    const char* typed;
    int icon;
    const char* sound;
    const char* text;  // after "Ann: "
    const char* echo;
    int sentIcon;
    bool slap, play;
  } cases[] = {
      {"  hello there ", -1, "", "hello there", "Ann: hello there", -1, false, false},
      // The wink goes as the icon; the echo keeps what was typed.
      {"well ;-) played", -1, "", "ICO Wink.gif!well  played", "Ann: PIC <Wink> well ;-) played", 4, false, false},
      // An emoticon without its icon installed stays in the text.
      {"grr >:0", -1, "", "grr >:0", "Ann: grr >:0", -1, false, false},
      // A chosen icon, with text or alone; a typed emoticon replaces the choice.
      {"look", 3, "", "ICO Star.jpg!look", "Ann: PIC <Star> look", 3, false, false},
      {"", 3, "", "ICO Star.jpg!", "Ann: PIC <Star>", 3, false, false},
      {"oh :-(", 3, "", "ICO Sad.gif!oh ", "Ann: PIC <Sad> oh :-(", 2, false, false},
      // Sounds: the chosen file goes, whatever word was typed.
      {"WAV anything ", -1, "ding.wav", "WAV ding.wav", "Sent: WAV anything", -1, false, true},
      {"wav ding", -1, "ding.wav", "WAV ding.wav", "Sent: WAV ding", -1, false, true},
      // Slaps: only the exact word becomes "<SMACK>".
      {"<SLAP>", -1, "", "<SMACK>", "Sent: You slapped your opponent! ", -1, false, false},
      {"<slap>", -1, "", "<slap>", "Sent: You slapped your opponent! ", -1, false, false},
      {"<SMACK>", -1, "", "<SMACK>", "Sent: Smack Slap! (Ouch!) ", -1, true, false},
      {"<smack> you", -1, "", "<smack> you", "Sent: Smack Slap! (Ouch!) ", -1, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto out = ComposeChat(c.typed, {c.icon, c.sound}, kIcons, "Ann");
    ASSERT_TRUE(out);
    EXPECT_EQ(out->text, std::string("Ann: ") + c.text);
    EXPECT_EQ(out->echo, c.echo);
    EXPECT_EQ(out->icon, c.sentIcon);
    EXPECT_EQ(out->slapHere, c.slap);
    EXPECT_EQ(out->playSound, c.play);
  }
}

TEST(ComposeChat, NothingGoesForABlankLineOrASoundNotChosen) {
  EXPECT_FALSE(ComposeChat("", {}, kIcons, "Ann"));
  EXPECT_FALSE(ComposeChat("   ", {}, kIcons, "Ann"));
  EXPECT_FALSE(ComposeChat("  ", {1, ""}, kIcons, "Ann"));   // the prompt entry is no icon
  EXPECT_FALSE(ComposeChat("  ", {99, ""}, kIcons, "Ann"));  // nor a position past the list
  EXPECT_FALSE(ComposeChat("WAV ding", {}, kIcons, "Ann"));
}

}  // namespace
}  // namespace cv
