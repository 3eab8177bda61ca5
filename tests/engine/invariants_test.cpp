/*
 * Checks that CheckPosition returns an empty string for a freshly dealt position and, for each
 * kind of damage, a message naming the first fault it finds. Every case damages its own copy of
 * Dealt(), so one case never affects another.
 */
#include "engine/invariants.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/deal.h"
#include "engine/rng.h"
#include "support/positions.h"

namespace cv {
namespace {

GameState Dealt() { return test::DealtPosition(1); }

}  // namespace

// Each damage is named by the first faulty slot of the first faulty pile, in the order
// the piles are checked: both owners' Reserve, Stock, Waste, then Tableau and Center.
TEST(CheckPosition, NamesTheFirstFault) {
  struct Case {
    const char* damage;
    std::function<void(GameState&)> apply;
    std::string expected;
  };
  // Messages say "slot" for a card above the count and "position" for a bad card within it, and
  // ReserveDown must stay below ReserveCnt.
  const Case cases[] = {
      {"none", [](GameState&) {}, ""},
      {"slot 0 filled", [](GameState& s) { s.Stock[1][0] = 9; }, "Stock(1) slot 0 above the count holds 9"},
      {"card above the count", [](GameState& s) { s.Waste[0][40] = 7; }, "Waste(0) slot 40 above the count holds 7"},
      {"last slot of a Center", [](GameState& s) { s.Center[8][13] = 3; }, "Center(8) slot 13 above the count holds 3"},
      {"card out of range", [](GameState& s) { s.Tableau[3][1] = 53; }, "Tableau(3) position 1 holds 53"},
      {"count out of range", [](GameState& s) { s.TableauCnt[2] = 14; }, "Tableau(2) count 14 out of range"},
      {"negative count", [](GameState& s) { s.ReserveCnt[0] = -1; }, "Reserve(0) count -1 out of range"},
      {"lower fault first",
       [](GameState& s) {
         // Slot 3 lies inside the count and slot 50 above it; the lower slot is reported even
         // though the two faults are of different kinds.
         s.Stock[0][50] = 1;
         s.Stock[0][3] = 0;
       },
       "Stock(0) position 3 holds 0"},
      {"ReserveDown at the count", [](GameState& s) { s.ReserveDown[1] = 13; }, "ReserveDown(1) = 13 with ReserveCnt 13"},
      {"a third copy of a card",
       [](GameState& s) {
         // A dealt position holds each card number twice, once per deck, so card 1 in owner 0's
         // Waste is a third copy.
         s.Waste[0][1] = 1;
         s.WasteCnt[0] = 1;
       },
       "card 1 appears 3 times"},
      {"pile 0 used", [](GameState& s) { s.CenterCnt[0] = 1; }, "pile 0 is not empty"},
  };
  for (const Case& c : cases) {
    GameState s = Dealt();
    c.apply(s);
    EXPECT_EQ(CheckPosition(s), c.expected) << c.damage;
  }
}

}  // namespace cv
