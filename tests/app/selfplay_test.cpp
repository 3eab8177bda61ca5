#include "app/selfplay.h"

#include <gtest/gtest.h>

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
    int localWins, computerWins, stalled;
    long turns, moves;
    uint64_t digest;
  };
  const Pinned pinned[] = {
      {7, 300, 163, 133, 4, 6388, 119967, 0xbd9610524ea66b04},
      {1, 200, 91, 107, 2, 4134, 65249, 0x34d4ca08ea06d770},
      {20240, 100, 52, 47, 1, 2111, 42167, 0x2aadffb9432e256b},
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
    EXPECT_EQ(r.stalledGames.size(), static_cast<size_t>(p.stalled));
    EXPECT_EQ(r.turns, p.turns);
    EXPECT_EQ(r.moves, p.moves);
    EXPECT_EQ(r.digest, p.digest) << std::hex << r.digest;
    opt.checkInvariants = false;
    EXPECT_EQ(RunSelfPlay(opt).digest, r.digest);
  }
}

TEST(SelfPlay, ReportNamesEveryFigure) {
  SelfPlayResult r;
  r.games = 4;
  r.localWins = 1;
  r.computerWins = 2;
  r.stalled = 1;
  r.stalledGames = {3};
  r.turns = 60;
  r.moves = 1000;
  r.digest = 0x00c0ffee12345678;
  const std::string report = FormatSelfPlayReport(r, 2.0);
  EXPECT_NE(report.find("games: 4\n"), std::string::npos);
  EXPECT_NE(report.find("wins: local 1, computer 2\n"), std::string::npos);
  EXPECT_NE(report.find("stalled: 1 (games 3)\n"), std::string::npos);
  EXPECT_NE(report.find("average turns per finished game: 20.0\n"), std::string::npos);
  EXPECT_NE(report.find("average moves per game: 250.0\n"), std::string::npos);
  EXPECT_NE(report.find("moves digest: 00c0ffee12345678\n"), std::string::npos);
  EXPECT_NE(report.find("games per second: 2\n"), std::string::npos);
}

}  // namespace cv
