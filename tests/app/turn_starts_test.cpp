/*
 * Checks that TurnStartKey tells turn starts apart by the piles, face-up Reserve count, player on
 * turn, Stock state and first round, but not by later round numbers. It also checks that
 * TurnStarts::Repeat reports the earliest sighting of a key until Clear empties it.
 */
#include "app/turn_starts.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/positions.h"

namespace cv {
namespace {

// Round 2 is used so that the first-round case and the round-517 check each compare against a
// later round.
GameState LaterTurnStart() {
  GameState s = test::DealtPosition(1);
  s.TurnCount = 2;
  return s;
}

// Moves the top card of one pile onto another, as a move would.
template <typename From, typename FromCount, typename To, typename ToCount>
void MoveTop(From& from, FromCount& fromCount, To& to, ToCount& toCount) {
  // Counts name the top slot. With fromCount 5 and toCount 0, to[1] takes from[5], from[5] becomes
  // 0 and fromCount drops to 4.
  to[++toCount] = from[fromCount];
  from[fromCount--] = 0;
}

}  // namespace

// A stop is only a proof when two starts with the same key play alike: every change
// the computer or the bot may choose by must give another key.
TEST(TurnStartKey, TellsApartEverythingThePlayersChooseBy) {
  const GameState base = LaterTurnStart();
  struct Case {
    const char* what;
    std::function<void(GameState&)> change;
  };
  const Case cases[] = {
      {"two Reserve cards swapped", [](GameState& s) { std::swap(s.Reserve[0][1], s.Reserve[0][2]); }},
      {"the Stock card put on the Waste", [](GameState& s) { MoveTop(s.Stock[0], s.StockCnt[0], s.Waste[0], s.WasteCnt[0]); }},
      {"a card put on the other player's Waste",
       [](GameState& s) { MoveTop(s.Stock[0], s.StockCnt[0], s.Waste[1], s.WasteCnt[1]); }},
      {"a Tableau card moved onto the next pile",
       [](GameState& s) { MoveTop(s.Tableau[2], s.TableauCnt[2], s.Tableau[1], s.TableauCnt[1]); }},
      {"a Tableau card moved to a Center",
       [](GameState& s) { MoveTop(s.Tableau[3], s.TableauCnt[3], s.Center[1], s.CenterCnt[1]); }},
      {"one more Reserve card face up", [](GameState& s) { --s.ReserveDown[1]; }},
      {"the other player on turn", [](GameState& s) { s.Turn = 2; }},
      {"the Stock card turned up", [](GameState& s) { s.StockUp = true; }},
      {"the first round", [](GameState& s) { s.TurnCount = 1; }},
  };
  // Each change starts from a fresh copy of base, so no case leaks into the next.
  for (const Case& c : cases) {
    GameState s = base;
    c.change(s);
    EXPECT_NE(TurnStartKey(s), TurnStartKey(base)) << c.what;
  }
  GameState later = base;
  later.TurnCount = 517;
  EXPECT_EQ(TurnStartKey(later), TurnStartKey(base)) << "rounds after the first play alike";
}

TEST(TurnStarts, ReportTheFirstSightingOfAPositionUntilCleared) {
  TurnStarts starts;
  GameState local = LaterTurnStart();
  GameState computer = local;
  // Turn 2 gives a second key, so the computer's start is a fresh sighting, not a repeat of the
  // local one.
  computer.Turn = 2;
  EXPECT_FALSE(starts.Repeat(local, {2, 0xA}));
  EXPECT_FALSE(starts.Repeat(computer, {2, 0xB}));
  // Rounds 5 and 8 both report round 2 and digest 0xA, so a repeat does not replace the stored
  // first sighting.
  for (int16_t round : {5, 8}) {
    local.TurnCount = round;
    const auto first = starts.Repeat(local, {round, 0xC});
    ASSERT_TRUE(first) << round;
    EXPECT_EQ(first->round, 2);
    EXPECT_EQ(first->digest, 0xAu);
  }
  starts.Clear();
  EXPECT_FALSE(starts.Repeat(local, {9, 0xD}));
}

}  // namespace cv
