/*
 * Checks the fixed 1852-byte game record. SaveGameRec snapshots a GameState and an elapsed-time
 * text into a GameRec, and EncodeGameRec and DecodeGameRec turn that record into bytes and back.
 * LoadGameRec writes a record back into a GameState and returns the elapsed time and the message.
 * In bytes the record is a Turn word, pile counts, per-pile blocks of little-endian 16-bit cards,
 * a 30-byte label and an 8-byte double.
 */
#include "engine/game_rec.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/deal.h"
#include "support/positions.h"

namespace cv {
namespace {

// Reads the little-endian 16-bit word at offset, low byte first, so the bytes 7, 0 read as 7.
uint16_t At(const GameRecBytes& b, int offset) { return static_cast<uint16_t>(b[offset] | (b[offset + 1] << 8)); }

GameState DealtPosition() { return test::DealtPosition(2, 12, 7); }

}  // namespace

TEST(GameRec, FieldsSitAtTheirOffsets) {
  GameState s;
  s.Turn = 2;
  // The last argument is ReserveDown: owner 0 keeps 2 of its 3 cards face down, which the record
  // holds in Tableau(0,0).
  test::SetReserve(s, 0, {5, 6, 7}, 2);
  test::SetReserve(s, 1, {40}, 0);
  test::SetStock(s, 1, {9, 10});
  test::SetWaste(s, 0, {30});
  test::SetTableau(s, 8, {13, 12});
  test::SetCenter(s, 3, {27});
  s.ReserveDown[1] = 0;
  GameRec rec;
  SaveGameRec(rec, s, "00:05:07");
  rec.label = "^^Tuesday";
  const GameRecBytes b = EncodeGameRec(rec);

  // The offsets add up: Turn at 0, four owner counts from 2 to 13, 9 Tableau counts from 14, 9
  // Center counts from 32, three 420-byte owner-pile blocks from 50, Tableau from 1310 and Center
  // from 1562 (each 9 piles by 14 positions, 252 bytes), the label at 1814 and the double at 1844,
  // ending at 1852.
  ASSERT_EQ(b.size(), 1852u);
  EXPECT_EQ(At(b, 0), 2);                      // Turn
  EXPECT_EQ(At(b, 2), 3);                      // ReserveCnt(0)
  EXPECT_EQ(At(b, 4), 1);                      // ReserveCnt(1)
  EXPECT_EQ(At(b, 8), 2);                      // StockCnt(1)
  EXPECT_EQ(At(b, 10), 1);                     // WasteCnt(0)
  EXPECT_EQ(At(b, 14 + 2 * 8), 2);             // TableauCnt(8)
  EXPECT_EQ(At(b, 32 + 2 * 3), 1);             // CenterCnt(3)
  // Owner-pile words interleave the two owners, at owner + 2*position, so Reserve(0,3) lies at 50
  // + 6*2 = 62.
  EXPECT_EQ(At(b, 50 + (0 + 2 * 3) * 2), 7);   // Reserve(0, 3)
  EXPECT_EQ(At(b, 50 + (1 + 2 * 1) * 2), 40);  // Reserve(1, 1)
  EXPECT_EQ(At(b, 470 + (1 + 2 * 2) * 2), 10); // Stock(1, 2)
  EXPECT_EQ(At(b, 890 + (0 + 2 * 1) * 2), 30); // Waste(0, 1)
  // Tableau and Center words interleave the nine piles, at pile + 9*position, so Tableau(8,2) lies
  // at 1310 + 26*2 = 1362.
  EXPECT_EQ(At(b, 1310 + (8 + 9 * 2) * 2), 12);  // Tableau(8, 2)
  EXPECT_EQ(At(b, 1562 + (3 + 9 * 1) * 2), 27);  // Center(3, 1)
  EXPECT_EQ(At(b, 1310), 2);                   // ReserveDown(0) in Tableau(0, 0)
  EXPECT_EQ(At(b, 1312), 0);                   // ReserveDown(1) in Tableau(0, 1)
  // The label is padded with spaces to exactly 30 bytes.
  EXPECT_EQ(std::memcmp(b.data() + 1814, "^^Tuesday                     ", 30), 0);
  double elapsed;
  std::memcpy(&elapsed, b.data() + 1844, 8);
  // Elapsed time is stored as a fraction of a day, so 307 seconds is kept as 307/86400.
  EXPECT_NEAR(elapsed * 86400, 307, 1e-6);
}

TEST(GameRec, RoundTripKeepsTheWholePosition) {
  const GameState s = DealtPosition();
  GameRec rec;
  SaveGameRec(rec, s, " 00:42:10 ");
  rec.label = "game  3";
  const GameRec back = DecodeGameRec(EncodeGameRec(rec));
  GameState loaded;
  // StockUp and TurnCount are set beforehand to show that loading leaves them untouched.
  loaded.StockUp = true;
  loaded.TurnCount = 9;
  const LoadedGameRec l = LoadGameRec(back, loaded);
  EXPECT_EQ(loaded.Reserve, s.Reserve);
  EXPECT_EQ(loaded.Stock, s.Stock);
  EXPECT_EQ(loaded.Tableau, s.Tableau);
  EXPECT_EQ(loaded.ReserveCnt, s.ReserveCnt);
  EXPECT_EQ(loaded.ReserveDown, s.ReserveDown);
  EXPECT_EQ(loaded.Turn, 2);
  EXPECT_TRUE(loaded.StockUp);  // not part of the record
  EXPECT_EQ(loaded.TurnCount, 9);
  // The spaces around the saved text do not stop it from parsing as 00:42:10.
  EXPECT_EQ(TimeOfDaySeconds(l.elapsed), 42 * 60 + 10);
  // The decoded message keeps the padding of the 30-byte label: 7 characters plus 23 spaces.
  EXPECT_EQ(l.msg, "game  3" + std::string(23, ' '));
}

// Only positions 1.. of piles 1..8 belong to the position: whatever a damaged state
// holds elsewhere stays out of the snapshot, as do the flags the record has no room for.
TEST(GameRec, SnapshotLeavesTheUnusedSlotsEmpty) {
  GameState s = DealtPosition();
  // Damages slot 0 of owner piles, slot 0 of Tableau and Center piles, a slot above a count and
  // the counts of pile 0.
  s.Reserve[1][0] = s.Stock[0][0] = s.Waste[1][0] = 7;
  s.Tableau[0][5] = s.Center[0][2] = s.Tableau[4][0] = s.Center[8][0] = 9;
  s.TableauCnt[0] = s.CenterCnt[0] = 3;
  s.StockUp = true;
  s.TurnCount = 12;
  GameRec rec;
  SaveGameRec(rec, s, "");
  GameState expected = DealtPosition();
  EXPECT_EQ(rec.position.Reserve, expected.Reserve);
  EXPECT_EQ(rec.position.Stock, expected.Stock);
  EXPECT_EQ(rec.position.Waste, expected.Waste);
  EXPECT_EQ(rec.position.Tableau, expected.Tableau);
  EXPECT_EQ(rec.position.Center, expected.Center);
  EXPECT_EQ(rec.position.TableauCnt, expected.TableauCnt);
  EXPECT_EQ(rec.position.CenterCnt, expected.CenterCnt);
  EXPECT_FALSE(rec.position.StockUp);
  EXPECT_EQ(rec.position.TurnCount, 0);
}

TEST(GameRec, LabelIsThirtyLatin1Characters) {
  const std::string description = "Ação às três: João e Conceição";  // 30 characters, 37 bytes
  GameRec rec;
  rec.label = description;
  const GameRecBytes b = EncodeGameRec(rec);
  // Each character is written as one Latin-1 byte, and decoding turns the bytes back into the same
  // UTF-8 string.
  EXPECT_EQ(std::memcmp(b.data() + 1814, "A\xe7\xe3o \xe0s tr\xeas: Jo\xe3o e Concei\xe7\xe3o", 30), 0);
  EXPECT_EQ(DecodeGameRec(b).label, description);

  // A single-byte label from an older file reads as its letters.
  GameRecBytes old{};
  std::memcpy(old.data() + 1814, "^^J\xfcrgen                      ", 30);
  // The ^^ mark is dropped from the 30-byte label, leaving 6 letters and 22 spaces.
  EXPECT_EQ(LoadGameRec(DecodeGameRec(old), rec.position).msg, "Jürgen" + std::string(22, ' '));
}

TEST(GameRec, StoredReserveDownZeroMeansAllButTheTop) {
  GameState s;
  test::SetReserve(s, 0, {1, 2, 3, 4});
  test::SetReserve(s, 1, {});
  GameRec rec;
  // The default ReserveDown of 0 is saved as 0, which on loading means all but the top card are
  // face down, so 4 cards give 3.
  SaveGameRec(rec, s, "");
  GameState loaded;
  LoadGameRec(rec, loaded);
  EXPECT_EQ(loaded.ReserveDown[0], 3);
  EXPECT_EQ(loaded.ReserveDown[1], 0);  // an empty Reserve does not go to -1
}

TEST(GameRec, NetworkMarkIsDroppedFromTheMessage) {
  GameRec rec;
  rec.label = "^^saved online";
  GameState s;
  EXPECT_EQ(LoadGameRec(rec, s).msg, "saved online");
}

TEST(GameRec, ElapsedTextThatIsNoTimeOfDayIsStoredAsZero) {
  struct Case { const char* text; double seconds; };
  // A minutes field of 75, hour 24, letters, four fields or empty text all store 0, while two
  // fields read as hours and minutes, so 12:00 gives 43200.
  for (const Case c : {Case{"00:05:07", 307}, {"23:59:59", 86399}, {"00:75:03", 0}, {"", 0}, {"12:00", 43200},
                       {"ab:cd:ef", 0}, {"1:2:3:4", 0}, {"24:00:00", 0}}) {
    GameRec rec;
    SaveGameRec(rec, GameState{}, c.text);
    EXPECT_NEAR(rec.elapsed * 86400, c.seconds, 1e-6) << c.text;
  }
}

TEST(GameRec, DamagedElapsedBytesReadAsZero) {
  GameRecBytes b{};
  for (int i = 1844; i < 1852; ++i) b[i] = 0xFF;  // a NaN
  // A NaN read from the 8 elapsed bytes becomes 0.
  EXPECT_EQ(DecodeGameRec(b).elapsed, 0.0);
}

}  // namespace cv
