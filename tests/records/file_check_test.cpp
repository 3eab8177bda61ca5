/*
 * Checks that a start finds damaged record files, says so in a single message box naming the file,
 * keeps the damaged bytes in a ".bad" copy and carries the sound records over. It then checks that
 * what it writes back opens with no complaint at the next start. The fixture fills a folder once;
 * the test copies it aside and restores it before each of four kinds of damage to each of four
 * files. Separate checks cover the field tests IsPrintableText and IsSoundEntry, and show that
 * empty or all-zero files need no repair.
 */
#include "records/file_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>

#include "fixture.h"
#include "records/high_scores.h"
#include "support/opened_records.h"

namespace cv {
namespace {

// A fixed seed gives the same bytes on every run, so a failure can be repeated.
std::vector<uint8_t> RandomBytes(size_t n, uint32_t seed) {
  std::mt19937 gen(seed);
  std::vector<uint8_t> b(n);
  for (uint8_t& x : b) x = static_cast<uint8_t>(gen());
  return b;
}

// One program folder with two players, Tess (record 1, who played last) and Ann, two
// lines in the high-score table, two saved games and Tess's two network opponents.
class DamagedFiles : public test::RecordsFixture {
 protected:
  void SetUp() override {
    OpenWithPlayer("Ann");
    // Ann is record 1 of the players file; the second player created, Tess, follows her.
    PlayerRec ann = Player(1);
    ann.entries[0] = {7, 4, 120, 0, 0.0};
    SetPlayer(1, ann);
    // Tess after Ann in the file, so that a damaged first record lies before a sound one.
    ASSERT_EQ(records.players.ChoosePlayer("Tess"), Players::Choice::Created);
    DealLocalFirst();
    records.saved.SaveGame(1, "first");
    records.saved.SaveGame(2, "second");
    NetScoreRec bob, cy;
    bob.name = "Bob";
    cy.name = "Cy";
    cy.entries[0] = {3, 1, 33, 0, 0.0};
    // The file is opened for writing before the two opponents are written to records 1 and 2.
    records.net.file().Open(records.net.Path(), true);
    records.net.Write(1, bob);
    records.net.Write(2, cy);
    // Everything is written out before the test damages any file.
    records.Shutdown(std::nullopt);
    // Two encoded lines, then zero padding up to the full table size.
    std::vector<uint8_t> table;
    for (const HighScoreRec& h : {HighScoreRec{45000, "Tess", 40, 0.01}, HighScoreRec{45001, "Ann", 35, 0.02}}) {
      const auto line = EncodeHighScoreRec(h);
      table.insert(table.end(), line.begin(), line.end());
    }
    table.resize(kHighScoreCount * kHighScoreRecSize);
    test::SetFileBytes(home.Data("highscore.ran"), table);
  }

  // The folder's records opened afresh, as at the next start.
  using Start = test::OpenedRecords<test::BoardWithExtras>;
};

enum class Damage { Truncated, Extended, OneRecordRandom, AllRandom };

TEST_F(DamagedFiles, StartSaysWhatWasRepairedKeepsTheRestAndWritesNoGarbageBack) {
  struct Case {
    std::string file;  // under the program folder
    size_t recordSize;
    // What must survive each damage but the total one.
    std::function<void(Start&, Damage)> kept;
  };
  const Case cases[] = {
      {"Data/players.sav", kPlayerRecSize,
       [](Start& s, Damage) {
         const PlayerRec ann = s.records.players.Read(1);
         // Ann's points are checked only when record 1 still reads as Ann.
         if (ann.name == "Ann") {
           EXPECT_EQ(ann.entries[0].Points, 120);
         }
         EXPECT_EQ(s.records.players.Read(2).name, "Tess");
       }},
      {"Data/highscore.ran", kHighScoreRecSize,
       [](Start& s, Damage d) {
         RecordFile f(kHighScoreRecSize);
         ASSERT_TRUE(f.Open(s.records.gameEnd.HighScorePath(), false));
         // When the first line is garbled, Ann's line is read at 1 instead of 2.
         EXPECT_EQ(DecodeHighScoreRec(f.Read(d == Damage::OneRecordRandom ? 1 : 2)).name, "Ann");
       }},
      {"Data/backup.sav", kGameRecSize,
       [](Start& s, Damage d) {
         // A garbled first slot still leaves the second saved game to restore.
         EXPECT_TRUE(s.records.saved.RestoreSavedGame(d == Damage::OneRecordRandom ? 2 : 1));
       }},
      {"user/Tess.net", kNetRecSize,
       [](Start& s, Damage d) {
         // With Bob's record garbled, Cy comes first, and his 33 points read from record 1.
         EXPECT_EQ(s.records.net.NetNames.front(), d == Damage::OneRecordRandom ? "Cy" : "Bob");
         if (d == Damage::OneRecordRandom) {
           EXPECT_EQ(s.records.net.Read(1).entries[0].Points, 33);
         }
       }},
  };
  // Each of the 16 runs starts from this copy of the folder as SetUp left it.
  const std::string pristine = home.path + "-pristine";
  std::filesystem::copy(home.path, pristine, std::filesystem::copy_options::recursive);
  for (const Case& c : cases) {
    for (Damage d : {Damage::Truncated, Damage::Extended, Damage::OneRecordRandom, Damage::AllRandom}) {
      SCOPED_TRACE(c.file + " damage " + std::to_string(static_cast<int>(d)));
      std::filesystem::remove_all(home.path);
      std::filesystem::copy(pristine, home.path, std::filesystem::copy_options::recursive);
      const std::string path = home.path + "/" + c.file;
      std::vector<uint8_t> bytes = test::FileBytes(path);
      switch (d) {
        // Leaves half a record hanging at the end; for the players file that is 77 bytes cut off.
        case Damage::Truncated: bytes.resize(bytes.size() - c.recordSize / 2); break;
        case Damage::Extended: {
          const auto junk = RandomBytes(100, 1);
          bytes.insert(bytes.end(), junk.begin(), junk.end());
          break;
        }
        // Overwrites the first record, since the copy starts at byte 0.
        case Damage::OneRecordRandom: {
          const auto junk = RandomBytes(c.recordSize, 2);
          std::copy(junk.begin(), junk.end(), bytes.begin());
          break;
        }
        // Same length, every byte random; nothing is expected to survive, so kept is not called.
        case Damage::AllRandom: bytes = RandomBytes(bytes.size(), 3); break;
      }
      test::SetFileBytes(path, bytes);
      {
        Start s(home.path);
        ASSERT_TRUE(s.opened);
        ASSERT_EQ(s.platform.boxes.size(), 1u);
        EXPECT_NE(s.platform.boxes[0].find(c.file + ":"), std::string::npos) << s.platform.boxes[0];
        if (d != Damage::AllRandom) c.kept(s, d);
        s.records.Shutdown(std::nullopt);
      }
      EXPECT_EQ(test::FileBytes(path + ".bad"), bytes) << "the damaged file is kept as it was";
      // No box this time shows the repaired file was written back sound.
      Start again(home.path);
      ASSERT_TRUE(again.opened);
      EXPECT_TRUE(again.platform.boxes.empty()) << again.platform.boxes.front();
    }
  }
  std::filesystem::remove_all(pristine);
}

TEST(FileCheck, SoundFilesAndFieldsPass) {
  EXPECT_TRUE(IsPrintableText("Zoë O'Neil"));
  EXPECT_FALSE(IsPrintableText(std::string("A\x01", 2)));
  // U+0085 in UTF-8 is a C1 control and is rejected like the C0 one above.
  EXPECT_FALSE(IsPrintableText("\xC2\x85"));  // a Latin-1 control character
  EXPECT_TRUE(IsSoundEntry({5, 5, 150, 40, 0.0}));
  // Each entry breaks a single rule: a negative count, more won than played, negative points, a
  // negative fourth field, or a fifth member of 1.5.
  for (const ScoreEntry& e : {ScoreEntry{-1, 0, 0, 0, 0.0}, ScoreEntry{2, 3, 0, 0, 0.0}, ScoreEntry{2, 1, -5, 0, 0.0},
                              ScoreEntry{2, 1, 5, -1, 0.0}, ScoreEntry{2, 1, 5, 0, 1.5}})
    EXPECT_FALSE(IsSoundEntry(e)) << e.Played << " " << e.Won << " " << e.Points;
  // Empty files stay as they are: nothing in them was ever written.
  EXPECT_TRUE(CheckNetScoresFile({}).repairs.empty());
  // Three all-zero game records, never written, need no repair.
  EXPECT_TRUE(CheckSavedGamesFile(std::vector<uint8_t>(3 * kGameRecSize, 0)).repairs.empty());
}

}  // namespace
}  // namespace cv
