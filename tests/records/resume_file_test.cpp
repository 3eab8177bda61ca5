/*
 * Covers keeping an unfinished game on close and offering it at the next start. The codec tests
 * round-trip a ResumeRec through bytes and expect damaged or implausible bytes to be refused. The
 * file tests go through KeepGameOnClose, which writes the current player's resume file, and
 * OfferKeptGame, which asks the platform and on yes restores board, clock, match and turn. After
 * an offer the file is gone whichever answer was given; a damaged file is renamed to a .bad file
 * with a board message and no question.
 */
#include "records/resume_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/deal.h"
#include "fixture.h"

namespace cv {
namespace {

using test::FileBytes;

GameState Dealt(int16_t turn) {
  GameState s;
  Rng rng;
  // A fixed seed gives the same deal every run, so the kept and decoded positions can be compared.
  rng.Seed(11);
  ShuffleDecks(s, rng);
  DealDecks(s, false);
  s.Turn = turn;
  return s;
}

ResumeRec Kept(int16_t turn) {
  ResumeRec rec;
  SaveGameRec(rec.position, Dealt(turn), "00:00:00");
  rec.StockUp = true;
  rec.TurnCount = 7;
  rec.ElapsedSeconds = 2 * 3600 + 5;  // longer than the game clock's text can hold
  rec.PlayerRecord = 3;
  rec.MatchOn = true;
  rec.MatchPoints = 31;
  return rec;
}

TEST(ResumeRecCodec, AWholeRecordComesBackAsItWasKept) {
  const ResumeRec kept = Kept(2);
  const std::optional<ResumeRec> back = DecodeResumeRec(EncodeResumeRec(kept));
  ASSERT_TRUE(back);
  GameState a, b;
  LoadGameRec(kept.position, a);
  LoadGameRec(back->position, b);
  EXPECT_EQ(a.Reserve, b.Reserve);
  EXPECT_EQ(a.Stock, b.Stock);
  EXPECT_EQ(a.Tableau, b.Tableau);
  EXPECT_EQ(b.Turn, 2);
  EXPECT_TRUE(back->StockUp);
  EXPECT_EQ(back->TurnCount, 7);
  EXPECT_EQ(back->ElapsedSeconds, 7205);
  EXPECT_EQ(back->PlayerRecord, 3);
  EXPECT_TRUE(back->MatchOn);
  EXPECT_EQ(back->MatchPoints, 31);
}

TEST(ResumeRecCodec, DamagedOrUnplayableRecordsAreRefused) {
  struct Case {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> damage;
  };
  // Each case encodes a changed record, so the bytes are well formed and only their content is
  // implausible.
  auto reencoded = [](std::function<void(ResumeRec&)> change) {
    return [change](std::vector<uint8_t>& b) {
      ResumeRec rec = Kept(1);
      change(rec);
      b = EncodeResumeRec(rec);
    };
  };
  // The first five cases damage bytes directly: the length must match exactly, and a single
  // flipped bit at byte 100 must be caught.
  const Case cases[] = {
      {"empty", [](auto& b) { b.clear(); }},
      {"cut short", [](auto& b) { b.resize(b.size() - 1); }},
      {"a byte too many", [](auto& b) { b.push_back(0); }},
      {"a card changed", [](auto& b) { b[100] ^= 0x01; }},
      {"another file", [](auto& b) { b[0] = 'X'; }},
      {"nobody on turn", reencoded([](ResumeRec& r) { r.position.position.Turn = 0; })},
      {"a card twice", reencoded([](ResumeRec& r) { r.position.position.Tableau[1][1] = r.position.position.Tableau[2][1]; })},
      {"no turn played", reencoded([](ResumeRec& r) { r.TurnCount = 0; })},
      {"no player", reencoded([](ResumeRec& r) { r.PlayerRecord = 0; })},
      {"a match below one game", reencoded([](ResumeRec& r) { r.MatchPoints = 30; })},
      {"points without a match", reencoded([](ResumeRec& r) { r.MatchOn = false; })},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = EncodeResumeRec(Kept(1));
    c.damage(bytes);
    EXPECT_FALSE(DecodeResumeRec(bytes)) << c.what;
  }
}

class ResumeFileTest : public test::RecordsFixture {
 protected:
  void SetUp() override {
    OpenWithPlayer("Tess");
    game.SetOpponent(&opponent);
  }
  // The resume file depends on the home folder and the current player's record.
  ResumeFile File() const { return ResumeFile(home.path, records.players.PlayerRecord); }
  void WriteRaw(const std::string& text) {
    // Writes text as it is, bypassing the encoder.
    std::ofstream(File().Path(), std::ios::binary) << text;
  }

  test::PassingOpponent opponent{game};
};

TEST_F(ResumeFileTest, TheGameLeftComesBackExactlyWithoutTouchingTheRecordFiles) {
  DealLocalFirst();
  game.state.TurnCount = 5;
  game.state.StockUp = true;
  records.match.MatchOn = true;
  records.match.MatchPoints = 40;
  // platform.now counts in days, so 125 / 86400 adds 125 seconds, which comes back as
  // ElapsedSeconds 125.
  platform.now += 125 / 86400.0;
  const GameState left = game.state;
  KeepGameOnClose(game, records, false);
  ASSERT_TRUE(std::filesystem::exists(File().Path()));

  // The next start: a fresh board, no match, the clock moved on.
  game.ClearBoard();
  game.GameOver = true;
  records.match.End();
  // A whole day passes before the next start, yet the clock still shows 125 seconds: the stored
  // time is restored, not the time since closing.
  platform.now += 1.0;
  // backup.sav is captured to prove that resuming leaves it alone.
  const auto saved = FileBytes(home.Data("backup.sav"));
  platform.answers = {true};
  OfferKeptGame(game, records);

  ASSERT_EQ(platform.questions, std::vector<std::string>{"Resume the game you left?"});
  EXPECT_EQ(game.state.Reserve, left.Reserve);
  EXPECT_EQ(game.state.Stock, left.Stock);
  EXPECT_EQ(game.state.Tableau, left.Tableau);
  // The player was on turn, so the opponent is never called.
  EXPECT_EQ(game.state.Turn, 1);
  EXPECT_EQ(game.state.TurnCount, 5);
  EXPECT_TRUE(game.state.StockUp);
  EXPECT_FALSE(game.GameOver);
  EXPECT_EQ(game.ElapsedSeconds(), 125);
  EXPECT_TRUE(records.match.MatchOn);
  EXPECT_EQ(records.match.MatchPoints, 40);
  EXPECT_TRUE(table.matchPanels);
  EXPECT_EQ(table.panels[4], "Match Game:  40 points");
  EXPECT_EQ(FileBytes(home.Data("backup.sav")), saved);
  EXPECT_FALSE(std::filesystem::exists(File().Path()));  // used up
  EXPECT_EQ(opponent.turns, 0);
}

TEST_F(ResumeFileTest, TheComputerPlaysOnWhenItWasOnTurn) {
  DealLocalFirst();
  // Turn 2 puts the computer on turn, so resuming plays one opponent turn and then hands the turn
  // back.
  game.state.Turn = 2;
  KeepGameOnClose(game, records, false);
  game.ClearBoard();
  game.GameOver = true;
  platform.answers = {true};
  OfferKeptGame(game, records);
  EXPECT_EQ(opponent.turns, 1);
  EXPECT_EQ(game.state.Turn, 1);  // handed back
}

TEST_F(ResumeFileTest, NoStartsAsUsualAndForgetsTheGame) {
  DealLocalFirst();
  KeepGameOnClose(game, records, false);
  game.ClearBoard();
  game.GameOver = true;
  platform.answers = {false};
  OfferKeptGame(game, records);
  // On no the board stays cleared and the game over, and the file is still removed.
  EXPECT_EQ(game.state.Turn, 0);
  EXPECT_TRUE(game.GameOver);
  EXPECT_FALSE(std::filesystem::exists(File().Path()));
}

TEST_F(ResumeFileTest, OnlyAGameInPlayAgainstTheComputerIsKept) {
  struct Case {
    const char* what;
    std::function<void()> set;
    bool tutorial = false;
  };
  const Case cases[] = {
      {"game over", [this] { game.GameOver = true; }},
      {"online", [this] { game.netState = 1; }},
      {"sample game", [this] { game.SampleGame = true; }},
      {"tutorial", [] {}, true},
  };
  for (const Case& c : cases) {
    DealLocalFirst();
    // An older file exists first, so each case proves a game that cannot be kept removes the stale
    // file instead of merely not writing.
    WriteRaw("an older game");
    c.set();
    KeepGameOnClose(game, records, c.tutorial);
    EXPECT_FALSE(std::filesystem::exists(File().Path())) << c.what;
    // The flags are reset for the next case.
    game.GameOver = false;
    game.netState = 0;
    game.SampleGame = false;
  }
}

TEST_F(ResumeFileTest, ADamagedFileIsSetAsideWithANoteAndNoQuestion) {
  WriteRaw("CVRESUME but not much else");
  OfferKeptGame(game, records);
  EXPECT_TRUE(platform.questions.empty());
  EXPECT_EQ(table.message, "The game you left could not be read.");
  EXPECT_EQ(game.state.Turn, 0);
  EXPECT_FALSE(std::filesystem::exists(File().Path()));
  // The file is renamed after the player's record with a .bad ending in Data.
  EXPECT_TRUE(std::filesystem::exists(home.Data("resume" + std::to_string(records.players.PlayerRecord) + ".bad")));
}

}  // namespace
}  // namespace cv
