/*
 * Checks that each record codec turns a fixed-size byte record into its struct and back, byte for
 * byte: player and program records of 154 bytes, network score records of 134 and high-score lines
 * of 38. The helpers Text, Le16 and Le32 lay fields into a byte buffer at given offsets, so each
 * test builds the expected bytes by hand and compares them with the encoder's output. Name fields
 * are 20 bytes of Latin-1, cut by characters. The fresh players file is checked as eleven empty
 * records followed by the computer's defaults.
 */
#include <gtest/gtest.h>

#include "home.h"
#include "records/fresh_players.h"
#include "records/high_scores.h"
#include "records/net_rec.h"
#include "records/player_rec.h"

namespace cv {
namespace {

using test::Le16;
using test::Le32;
using test::Text;

// A player record with every field set, and with nonzero reserved bytes, so that a byte-equal
// round trip proves the encoder writes back reserved bytes as it read them.
std::vector<uint8_t> PlayerBytes() {
  std::vector<uint8_t> b(154, 0);
  Text(b, 0, 20, "Anna");
  Le16(b, 20, 16);
  Text(b, 22, 40, "Wood.gif");
  Le16(b, 62, 1003);
  Le16(b, 64, 5);
  Le16(b, 66, 120);
  b[68] = 0xAB, b[69] = 0xCD;  // reserved
  Le16(b, 70, -1);
  Le16(b, 72, 2);
  Le16(b, 74, 3);
  Le16(b, 76, 7);
  Le32(b, 78, 0x00FF00);
  Le32(b, 82, 11770189);
  for (int i = 86; i < 90; ++i) b[i] = static_cast<uint8_t>(i);  // reserved
  Le16(b, 90, -1);
  for (int i = 92; i < 106; ++i) b[i] = 0x5A;  // reserved
  // Each of the three score entries takes 16 bytes from offset 106, of which only its four 16-bit
  // fields are written. For example, entry 1 field 2 goes at 106 + 16 + 4 = 126. The last one
  // written, entry 2 field 3, ends at byte 146, and the rest stays zero.
  const int entries[3][4] = {{12, 7, 300, 0}, {3, 2, 80, 61}, {3, 1, 40, 0}};
  for (int e = 0; e < 3; ++e)
    for (int f = 0; f < 4; ++f) Le16(b, 106 + 16 * e + 2 * f, entries[e][f]);
  return b;
}

TEST(PlayerRecord, FieldsAtTheirOffsets) {
  const PlayerRec r = DecodePlayerRec(PlayerBytes());
  EXPECT_EQ(r.name, "Anna");
  EXPECT_EQ(r.prefs.FontSize, 16);
  EXPECT_EQ(r.prefs.BackgroundName, "Wood.gif");
  EXPECT_EQ(r.prefs.Structure, 1003);
  EXPECT_EQ(r.prefs.SpeedIndex, 5);
  EXPECT_EQ(r.prefs.AnimSteps, 120);
  EXPECT_EQ(r.prefs.IntroOff, -1);
  EXPECT_EQ(r.prefs.Sound, 2);
  EXPECT_EQ(r.prefs.FaceStyle, 3);
  EXPECT_EQ(r.prefs.BackStyle, 7);
  EXPECT_EQ(r.prefs.FontColor, 0x00FF00u);
  EXPECT_EQ(r.prefs.BoardColor, 11770189u);
  EXPECT_EQ(r.prefs.EmptyStyle, -1);
  // The fifth member comes out as 0.0 because the unwritten bytes of each entry are zero.
  EXPECT_EQ(r.entries[0], (ScoreEntry{12, 7, 300, 0, 0.0}));
  EXPECT_EQ(r.entries[1], (ScoreEntry{3, 2, 80, 61, 0.0}));
  EXPECT_EQ(r.entries[2], (ScoreEntry{3, 1, 40, 0, 0.0}));
  EXPECT_EQ(EncodePlayerRec(r), PlayerBytes());
}

// Only the changed fields differ in the output. The name is cut to its first 20 characters, and
// clearing entry 1 zeroes its 16 bytes.
TEST(PlayerRecord, ChangedFieldsLeaveTheReservedBytesAsRead) {
  PlayerRec r = DecodePlayerRec(PlayerBytes());
  r.name = "A much longer name than fits";
  r.prefs.BackgroundName = "None";
  r.prefs.Structure = 1001;
  r.entries[1] = ScoreEntry{};
  std::vector<uint8_t> expected = PlayerBytes();
  Text(expected, 0, 20, "A much longer name t");
  Text(expected, 22, 40, "None");
  Le16(expected, 62, 1001);
  // Entry 1 spans 106 + 16 = 122 up to 137.
  for (int i = 122; i < 138; ++i) expected[i] = 0;
  EXPECT_EQ(EncodePlayerRec(r), expected);
}

// Fields that lie wholly inside the 70 bytes decode normally; for example AnimSteps sits at 66 and
// 67. IntroOff, at 70, and everything after it read as zero.
TEST(PlayerRecord, ShortOrNeverWrittenBytesReadAsZerosAndBlanks) {
  std::vector<uint8_t> partial = PlayerBytes();
  partial.resize(70);  // a file cut off inside the record
  const PlayerRec r = DecodePlayerRec(partial);
  EXPECT_EQ(r.name, "Anna");
  EXPECT_EQ(r.prefs.AnimSteps, 120);
  EXPECT_EQ(r.prefs.IntroOff, 0);
  EXPECT_EQ(r.entries[0], ScoreEntry{});
  EXPECT_EQ(DecodePlayerRec(std::vector<uint8_t>(154, 0)).name, "");
}

// The program record shares the 154-byte size. It keeps the last player at 64 and four 16-bit
// window values at 122 to 129, and the text at offset 0 must survive the round trip unchanged.
TEST(ProgramRecord, LastPlayerAndWindowInTheirFields) {
  std::vector<uint8_t> b(154, 0);
  Text(b, 0, 20, "reserved stays");
  Le16(b, 64, 3);
  Le16(b, 122, 9000);   // height
  Le16(b, 124, 150);    // left
  Le16(b, 126, 300);    // top
  Le16(b, 128, 12000);  // width
  const ProgramRec r = DecodeProgramRec(b);
  EXPECT_EQ(r.lastPlayer, 3);
  EXPECT_EQ(r.window, (WindowGeometry{9000, 150, 300, 12000}));
  EXPECT_EQ(EncodeProgramRec(r), b);

  // A window wider than 16 bits of twips hold is not stored wrapped round.
  ProgramRec wide = r;
  // A width of 38400 is above 32767, so all eight window bytes are written as zero. That includes
  // the height of 16000, which would fit on its own.
  wide.window = {16000, 0, 0, 38400};
  std::vector<uint8_t> expected = b;
  for (int i = 122; i < 130; ++i) expected[i] = 0;
  EXPECT_EQ(EncodeProgramRec(wide), expected);
}

// Name of 20 bytes at 0, avatar of 50 at 20, then four 16-byte entries from 70, which end exactly
// at 70 + 64 = 134.
TEST(NetScoreRecord, FieldsAtTheirOffsets) {
  std::vector<uint8_t> b(134, 0);
  Text(b, 0, 20, "Bob");
  Text(b, 20, 50, "bob.jpg");
  const int entries[4][4] = {{9, 5, 250, 0}, {2, 1, 45, 90}, {2, 1, 50, 0}, {9, 4, 200, 0}};
  for (int e = 0; e < 4; ++e)
    for (int f = 0; f < 4; ++f) Le16(b, 70 + 16 * e + 2 * f, entries[e][f]);
  const NetScoreRec r = DecodeNetScoreRec(b);
  EXPECT_EQ(r.name, "Bob");
  EXPECT_EQ(r.avatar, "bob.jpg");
  EXPECT_EQ(r.entries[1], (ScoreEntry{2, 1, 45, 90, 0.0}));
  EXPECT_EQ(r.entries[3], (ScoreEntry{9, 4, 200, 0, 0.0}));
  EXPECT_EQ(EncodeNetScoreRec(r), b);
}

// An 8-byte date at 0, a 20-byte name at 8, a 16-bit score at 28 and an 8-byte time at 30, which
// ends at 38.
TEST(HighScoreRecord, FieldsAtTheirOffsets) {
  std::vector<uint8_t> b(38, 0);
  const uint8_t day[8] = {0, 0, 0, 0, 0, 0x76, 0xE6, 0x40};   // 46000.0
  const uint8_t noon[8] = {0, 0, 0, 0, 0, 0, 0xE0, 0x3F};     // 0.5: 12:00:00
  std::copy(day, day + 8, b.begin());
  Text(b, 8, 20, "Anna");
  Le16(b, 28, 61);
  std::copy(noon, noon + 8, b.begin() + 30);
  const HighScoreRec r = DecodeHighScoreRec(b);
  EXPECT_EQ(r, (HighScoreRec{46000.0, "Anna", 61, 0.5}));
  EXPECT_EQ(EncodeHighScoreRec(r), b);

  // A date field holding no number (a damaged file) reads as 0.
  std::fill(b.begin(), b.begin() + 8, 0xFF);
  EXPECT_EQ(DecodeHighScoreRec(b).date, 0.0);
}

// The name fields of all three records hold one Latin-1 byte a character and give the
// same name back.
TEST(RecordTexts, NamesAreStoredAsLatin1CutByCharacters) {
  // Each case holds one name as typed, the 20 field bytes expected and the name as read back.
  const struct {
    const char* what;
    std::string name;    // as typed (UTF-8)
    std::string stored;  // the 20 bytes of the field, blanks left out
    std::string back;    // as read again
  } cases[] = {
      {"accents", "Ana Lúcia Conceição", "Ana L\xfa" "cia Concei\xe7\xe3o", "Ana Lúcia Conceição"},
      {"umlaut", "Jürgen", "J\xfcrgen", "Jürgen"},
      {"cut by characters", "Ana Lúcia Conceição da Silva", "Ana L\xfa" "cia Concei\xe7\xe3o ", "Ana Lúcia Conceição"},
      {"a full field of accents", "ÉÈÊËÀÂÄÇÎÏÔÖÙÛÜÿéèêëà",
       "\xc9\xc8\xca\xcb\xc0\xc2\xc4\xc7\xce\xcf\xd4\xd6\xd9\xdb\xdc\xff\xe9\xe8\xea\xeb", "ÉÈÊËÀÂÄÇÎÏÔÖÙÛÜÿéèêë"},
      {"outside Latin-1", "Łódź", "?\xf3" "d?", "?ód?"},
  };
  // The same field bytes must come out of all three encoders: at offset 0 for player and network
  // records, and at 8 for high-score lines. In "cut by characters" the 20th character kept is a
  // blank, which is dropped on reading. Characters with no Latin-1 byte are stored as '?'.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> field(20, 0);
    Text(field, 0, 20, c.stored);
    // Takes the 20 bytes of a name field starting at the given offset.
    const auto at = [&](const std::vector<uint8_t>& b, size_t offset) {
      return std::vector<uint8_t>(b.begin() + offset, b.begin() + offset + 20);
    };

    PlayerRec player;
    player.name = c.name;
    const auto playerBytes = EncodePlayerRec(player);
    EXPECT_EQ(at(playerBytes, 0), field);
    EXPECT_EQ(DecodePlayerRec(playerBytes).name, c.back);

    NetScoreRec opponent;
    opponent.name = c.name;
    const auto opponentBytes = EncodeNetScoreRec(opponent);
    EXPECT_EQ(at(opponentBytes, 0), field);
    EXPECT_EQ(DecodeNetScoreRec(opponentBytes).name, c.back);

    const auto scoreBytes = EncodeHighScoreRec({46000.0, c.name, 61, 0.5});
    EXPECT_EQ(at(scoreBytes, 8), field);
    EXPECT_EQ(DecodeHighScoreRec(scoreBytes).name, c.back);
  }
}

// Background and avatar names are read as Latin-1 too, and they encode back to the very same
// bytes.
TEST(RecordTexts, FileNameFieldsReadAsLatin1) {
  std::vector<uint8_t> player = PlayerBytes();
  Text(player, 22, 40, "Caf\xe9 cr\xe8me.gif");
  EXPECT_EQ(DecodePlayerRec(player).prefs.BackgroundName, "Café crème.gif");
  EXPECT_EQ(EncodePlayerRec(DecodePlayerRec(player)), player);

  std::vector<uint8_t> opponent(134, 0);
  Text(opponent, 0, 20, "J\xfcrgen");
  Text(opponent, 20, 50, "j\xfcrgen.jpg");
  const NetScoreRec r = DecodeNetScoreRec(opponent);
  EXPECT_EQ(r.name, "Jürgen");
  EXPECT_EQ(r.avatar, "jürgen.jpg");
  EXPECT_EQ(EncodeNetScoreRec(r), opponent);
}

// The file holds 12 records of 154 bytes. The first 11, 1694 bytes, are all zero, and the last one
// carries the computer's defaults.
TEST(FreshPlayerFile, EmptyPlayersAndProgramRecordThenTheComputersDefaults) {
  test::TempHome home;
  const std::string path = home.Data("fresh.sav");
  // An empty string means the file was written.
  ASSERT_EQ(WriteFreshPlayersFile(path), "");
  const auto bytes = test::FileBytes(path);
  ASSERT_EQ(bytes.size(), 12u * 154u);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 11 * 154), std::vector<uint8_t>(11 * 154, 0));
  std::vector<uint8_t> computer(154, 0);
  Text(computer, 0, 20, "Corvalle");
  Le16(computer, 20, 14);                  // font size
  Text(computer, 22, 40, "MarbleGrey.gif");
  Le16(computer, 62, 1001);                // structure
  Le16(computer, 64, 3);                   // speed "quick"
  Le16(computer, 66, 45);                  // animation steps
  Le16(computer, 70, 0);                   // intro on
  Le16(computer, 72, 0);                   // sounds on, wood
  Le16(computer, 74, 1);                   // built-in faces
  Le16(computer, 76, 0);                   // built-in back
  Le32(computer, 78, 0);                   // black text
  Le32(computer, 82, 11770189);            // mat colour
  Le16(computer, 90, 0);                   // metal empty piles
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 11 * 154, bytes.end()), computer);
  // A path into a folder that does not exist yields a non-empty message.
  EXPECT_NE(WriteFreshPlayersFile(home.path + "/no/such/folder/players.sav"), "");
}

}  // namespace
}  // namespace cv
