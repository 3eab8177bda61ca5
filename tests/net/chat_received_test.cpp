/*
 * Checks the texts produced for a received chat line: ShownLineTexts gives the transcript line,
 * the board message and a notice flag, and IconCaption, SoundMessage and SlapMessage give the
 * captions and messages for icons, sounds and slaps.
 */
#include "net/chat_received.h"

#include <gtest/gtest.h>

namespace cv {
namespace {

// A caption adds "PIC <caption> " to the transcript and three CRLFs ahead of the board text. The
// QZ prefix marks a notice, and the Latin-1 byte 0xfc arrives as ü.
TEST(ReceivedChat, TranscriptAndBoardTextsOfShownLines) {
  const struct {
    const char* prefix;
    const char* text;
    std::optional<std::string> caption;
    const char* transcript;
    const char* board;
    bool notice;
  } cases[] = {
      {"Bo: ", "hi there", std::nullopt, "Bo: hi there", "hi there", false},
      {"Bo: ", "well  played", "Wink", "Bo: PIC <Wink> well  played", "\r\n\r\n\r\nwell  played", false},
      {"QZ: ", "The host restarted the game.", std::nullopt, "QZ: The host restarted the game.",
       "The host restarted the game.", true},
      {"", "no sender", std::nullopt, "no sender", "no sender", false},
      // As it came: no markup is read, control characters become blanks, Latin-1 is converted.
      {"J\xfcrg: ", "<img src=x>\r\nx", std::nullopt, "J\u00fcrg: <img src=x>  x", "<img src=x>  x", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const ReceivedTexts t = ShownLineTexts(c.prefix, c.text, c.caption);
    EXPECT_EQ(t.transcript, c.transcript);
    EXPECT_EQ(t.board, c.board);
    EXPECT_EQ(t.notice, c.notice);
  }
  // A 5000-character name and a 100000-character text are still cut to under 700 transcript and
  // 400 board characters.
  const ReceivedTexts flood = ShownLineTexts(std::string(5000, 'n') + ": ", std::string(100000, 't'), std::nullopt);
  EXPECT_LT(flood.transcript.size(), 700u);
  EXPECT_LT(flood.board.size(), 400u);
}

TEST(ReceivedChat, IconSoundAndSlapTexts) {
  // A found icon is captioned by its name without extension, and a missing one by its whole name
  // plus " Picture not found!". The control byte becomes a blank. A sound name loses ".wav", and
  // "x" leaves no name at all.
  EXPECT_EQ(IconCaption("Wink.gif", true), "Wink");
  EXPECT_EQ(IconCaption("../../Data/x.gif", false), "../../Data/x.gif Picture not found!");
  EXPECT_EQ(IconCaption("a\x01.gif", false), "a .gif Picture not found!");
  EXPECT_EQ(SoundMessage("Bo: ", "ding.wav"), "Sound from Bo: ding");
  EXPECT_EQ(SoundMessage("Bo: ", "x"), "Sound from Bo: ");
  EXPECT_EQ(SlapMessage("Bo: "), "Bo: sent SLAP!");
}

}  // namespace
}  // namespace cv
