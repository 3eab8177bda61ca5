/*
 * Checks that RecognizeChatLine splits a line built by ChatLineText into its sequence number,
 * sender prefix, text, icon file and kind, and sets the quit and busy flags.
 */
#include "net/chat_line.h"

#include <gtest/gtest.h>

namespace cv {
namespace {

using K = ChatLine::Kind;

// Each row gives one wire line and every field it must yield, so a change to any form shows up as
// a single failing row.
TEST(ChatLineRecognition, FormsAndCommands) {
  const struct {
    std::string line;
    K kind;
    int seq;
    const char* prefix;
    const char* text;
    const char* icon;
    bool quit;
  } cases[] = {
      {ChatLineText(3, "Ann: hello there"), K::Shown, 3, "Ann: ", "hello there", "", false},
      {ChatLineText(4, "$-QZ: Host has restarted this game.") + "\n", K::Shown, 4, "QZ: ",
       "Host has restarted this game.", "", false},
      {ChatLineText(5, "Ann: ICO smile.gif!nice"), K::Shown, 5, "Ann: ", "nice", "smile.gif", false},
      {ChatLineText(6, "Ann: http://example.org"), K::WebAddress, 6, "Ann: ", "http://example.org", "", false},
      {ChatLineText(7, "Ann: kumvo secret"), K::Dropped, 7, "Ann: ", "kumvo secret", "", false},
      {ChatLineText(8, "Ann: WAV ding.wav"), K::Sound, 8, "Ann: ", "WAV ding.wav", "", false},
      {ChatLineText(9, "Ann: <SMACK>"), K::Slap, 9, "Ann: ", "<SMACK>", "", false},
      {ChatLineText(10, "Ann: <slap>"), K::Slap, 10, "Ann: ", "<slap>", "", false},
      {ChatLineText(11, "Ann: <SLAP> you"), K::Shown, 11, "Ann: ", "<SLAP> you", "", false},
      {ChatLineText(12, "no colon here"), K::Shown, 12, "", "no colon here", "", false},
      {ChatLineText(13, "Ann Quit!^"), K::Shown, 13, "", "Ann Quit!", "", true},
      {"SY", K::Shown, 0, "", "", "", false},
  };
  // The rows show the following: a "$-" before the sender is dropped, a trailing newline is
  // ignored, "ICO name!text" moves the name into icon, and a trailing "^" is removed and sets
  // quit. A slap is recognised only when the whole text is "<SMACK>" or "<slap>". A line not made
  // by ChatLineText gives seq 0 and empty fields.
  for (const auto& c : cases) {
    const ChatLine got = RecognizeChatLine(c.line);
    EXPECT_EQ(got.kind, c.kind) << c.line;
    EXPECT_EQ(got.seq, c.seq) << c.line;
    EXPECT_EQ(got.prefix, c.prefix) << c.line;
    EXPECT_EQ(got.text, c.text) << c.line;
    EXPECT_EQ(got.icon, c.icon) << c.line;
    EXPECT_EQ(got.quit, c.quit) << c.line;
  }
  // busy is set only by the exact kBusyNotice text, not by a sender's message containing "busy".
  EXPECT_TRUE(RecognizeChatLine(ChatLineText(1, kBusyNotice)).busy);
  EXPECT_FALSE(RecognizeChatLine(ChatLineText(1, "Ann: busy")).busy);
}

}  // namespace
}  // namespace cv
