#include "app/selfplay.h"

#include <gtest/gtest.h>

#include "app/turn_starts.h"
#include "support/positions.h"

namespace cv {

// Whole games of the real computer against the rules-abiding bot, every position
// checked after every move: any broken invariant or rules dead end fails here.
TEST(SelfPlay, HundredsOfSeededGamesKeepEveryCardInPlace) {
  for (uint64_t seed : {1u, 2u, 3u}) {
    SelfPlayOptions opt;
    opt.games = 150;
    opt.seed = seed;
    const SelfPlayResult r = RunSelfPlay(opt);
    ASSERT_EQ(r.failure, "") << "seed " << seed;
    EXPECT_EQ(r.games, 150);
    EXPECT_EQ(r.localWins + r.computerWins + r.stalled, 150);
    // Both sides play properly: neither wins nearly everything, few games stall.
    EXPECT_GT(r.localWins, 30);
    EXPECT_GT(r.computerWins, 30);
    EXPECT_LT(r.stalled, 15);
  }
}

TEST(SelfPlay, TheSameSeedGivesTheSameGames) {
  SelfPlayOptions opt;
  opt.games = 40;
  opt.seed = 9;
  const SelfPlayResult a = RunSelfPlay(opt);
  const SelfPlayResult b = RunSelfPlay(opt);
  EXPECT_EQ(a.localWins, b.localWins);
  EXPECT_EQ(a.moves, b.moves);
  EXPECT_EQ(a.turns, b.turns);
  opt.seed = 10;
  EXPECT_NE(RunSelfPlay(opt).moves, a.moves);
}

// The exact games of a few seeds, pinned: a faster engine or search must play every
// one of them move for move as before. The position checks only watch, so the games
// are the same without them.
TEST(SelfPlay, FixedSeedsPlayExactlyThePinnedGames) {
  struct Pinned {
    uint64_t seed;
    int games;
    int localWins, computerWins, stalled, stalledByRepeat;
    long turns, moves;
    uint64_t digest;
  };
  const Pinned pinned[] = {
      {7, 300, 163, 133, 4, 4, 6388, 89069, 0xdbfe62a6212e52bb},
      {1, 200, 91, 107, 2, 2, 4134, 58582, 0x2a3d28c8a8698d46},
      {20240, 100, 52, 47, 1, 1, 2111, 29503, 0xb6bdb3652752464d},
  };
  for (const Pinned& p : pinned) {
    SCOPED_TRACE(testing::Message() << "seed " << p.seed);
    SelfPlayOptions opt;
    opt.games = p.games;
    opt.seed = p.seed;
    const SelfPlayResult r = RunSelfPlay(opt);
    ASSERT_EQ(r.failure, "");
    EXPECT_EQ(r.localWins, p.localWins);
    EXPECT_EQ(r.computerWins, p.computerWins);
    EXPECT_EQ(r.stalled, p.stalled);
    EXPECT_EQ(r.stalledByRepeat, p.stalledByRepeat);
    EXPECT_EQ(r.stalledGames.size(), static_cast<size_t>(p.stalled));
    EXPECT_EQ(r.turns, p.turns);
    EXPECT_EQ(r.moves, p.moves);
    EXPECT_EQ(r.digest, p.digest) << std::hex << r.digest;
    opt.checkInvariants = false;
    EXPECT_EQ(RunSelfPlay(opt).digest, r.digest);
  }
}

// A game stopped at a repeated turn start is a true endless loop: played on from the
// first sighting by fresh players, it comes back to the same position in the same
// rounds with the same moves (the digest goes on to the same value), and from there it
// goes round the same way again, alike every time.
TEST(SelfPlay, StallsStoppedAtARepeatAreEndlessLoops) {
  for (const auto& [seed, games] : {std::pair<uint64_t, int>{7, 300}, {1, 200}, {20240, 100}}) {
    SelfPlayOptions opt;
    opt.games = games;
    opt.seed = seed;
    opt.checkInvariants = false;  // the replays check every position
    const SelfPlayResult r = RunSelfPlay(opt);
    ASSERT_EQ(r.failure, "");
    ASSERT_FALSE(r.repeats.empty()) << "seed " << seed;
    for (const SelfPlayRepeat& stall : r.repeats) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << " game " << stall.game);
      const std::string key = TurnStartKey(stall.position);
      const int cycle = stall.repeatRound - stall.firstRound;
      ASSERT_GT(cycle, 0);

      const auto replayed = PlayUntilRepeat(stall.position, stall.firstRound, stall.digestAtFirst);
      ASSERT_TRUE(replayed);
      EXPECT_EQ(TurnStartKey(replayed->position), key);
      EXPECT_EQ(replayed->firstRound, stall.firstRound);
      EXPECT_EQ(replayed->repeatRound, stall.repeatRound);
      EXPECT_EQ(replayed->digestAtRepeat, stall.digestAtRepeat);

      const auto once = PlayUntilRepeat(stall.position, stall.repeatRound, stall.digestAtRepeat);
      const auto twice = PlayUntilRepeat(stall.position, stall.repeatRound, stall.digestAtRepeat);
      ASSERT_TRUE(once && twice);
      EXPECT_EQ(TurnStartKey(once->position), key);
      EXPECT_EQ(once->repeatRound, stall.repeatRound + cycle);
      EXPECT_EQ(twice->repeatRound, once->repeatRound);
      EXPECT_EQ(twice->digestAtRepeat, once->digestAtRepeat);
    }
  }
}

// Seed 1, game 12934: no card reaches a Center after round 100, yet the cards loaded
// back and forth keep every turn start new until round 997, where this one begins a
// loop of 16 rounds. A limit just past a thousand rounds would cut the game before
// its second sighting.
GameState LateLoopStart() {
  using namespace test;
  GameState s;
  SetReserve(s, 0, {});
  SetStock(s, 0, {34});
  SetWaste(s, 0, {39, 33, 35, 34, 38, 36, 37, 36, 35});
  SetReserve(s, 1, {32, 40, 29, 37, 52}, 4);
  SetStock(s, 1, {26, 25, 22});
  SetWaste(s, 1, {10, 9, 10, 11, 12, 11, 12, 9, 7, 8, 13, 13, 26, 25, 24});
  SetTableau(s, 1, {49, 22, 47, 33, 6, 31, 43});
  SetTableau(s, 2, {38, 50, 23});
  SetTableau(s, 3, {19, 44, 30});
  SetTableau(s, 4, {39, 51, 24});
  SetTableau(s, 5, {21, 7, 19, 5, 30, 42});
  SetTableau(s, 6, {8, 20, 45, 31});
  SetTableau(s, 7, {20, 6, 18, 4, 29, 41});
  SetTableau(s, 8, {23, 48, 21, 46, 32});
  SetCenter(s, 1, {14, 15, 16, 17, 18});
  SetCenter(s, 2, {1, 2, 3, 4, 5});
  SetCenter(s, 3, {14, 15, 16, 17});
  SetCenter(s, 4, {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52});
  SetCenter(s, 5, {27, 28});
  SetCenter(s, 6, {1, 2, 3});
  SetCenter(s, 7, {27, 28});
  s.Turn = 1;
  s.TurnCount = 997;
  return s;
}

TEST(SelfPlay, ALoopEnteredLateIsStillProvenByItsRepeat) {
  const GameState start = LateLoopStart();
  const auto repeat = PlayUntilRepeat(start, start.TurnCount, 0);
  ASSERT_TRUE(repeat) << "cut at the turn limit";
  EXPECT_EQ(repeat->firstRound, 997);
  EXPECT_EQ(repeat->repeatRound, 1013);
  EXPECT_EQ(TurnStartKey(repeat->position), TurnStartKey(start));
}

// A game that neither ends nor repeats is cut at the turn limit and counted apart from
// the proven loops.
TEST(SelfPlay, AGameWithoutARepeatIsCutAtTheTurnLimit) {
  SelfPlayOptions opt;
  opt.games = 30;
  opt.turnLimit = 4;
  const SelfPlayResult r = RunSelfPlay(opt);
  ASSERT_EQ(r.failure, "");
  EXPECT_EQ(r.localWins + r.computerWins + r.stalled, 30);
  EXPECT_GT(r.stalled - r.stalledByRepeat, 20);
  EXPECT_EQ(r.repeats.size(), static_cast<size_t>(r.stalledByRepeat));
}

TEST(SelfPlay, ReportNamesEveryFigure) {
  SelfPlayResult r;
  r.games = 4;
  r.localWins = 1;
  r.computerWins = 2;
  r.stalled = 3;
  r.stalledByRepeat = 1;
  r.stalledGames = {1, 2, 3};
  r.turns = 60;
  r.moves = 1000;
  r.digest = 0x00c0ffee12345678;
  const std::string report = FormatSelfPlayReport(r, 2.0);
  EXPECT_NE(report.find("games: 4\n"), std::string::npos);
  EXPECT_NE(report.find("wins: local 1, computer 2\n"), std::string::npos);
  EXPECT_NE(report.find("stalled: 3 (games 1 2 3)\n"), std::string::npos);
  EXPECT_NE(report.find("stalls proven by a repeated turn start: 1, cut at the turn limit: 2\n"), std::string::npos);
  EXPECT_NE(report.find("average turns per finished game: 20.0\n"), std::string::npos);
  EXPECT_NE(report.find("average moves per game: 250.0\n"), std::string::npos);
  EXPECT_NE(report.find("moves digest: 00c0ffee12345678\n"), std::string::npos);
  EXPECT_NE(report.find("games per second: 2\n"), std::string::npos);
}

}  // namespace cv
