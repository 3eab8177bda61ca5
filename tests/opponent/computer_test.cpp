#include "opponent/computer.h"

#include <gtest/gtest.h>

#include "opponent/speed.h"
#include "support/fakes.h"
#include "support/positions.h"

namespace cv {
namespace {

using test::SetCenter;
using test::SetReserve;
using test::SetStock;
using test::SetTableau;
using test::SetWaste;

class ComputerTurnTest : public ::testing::Test {
 protected:
  ComputerTurnTest() : game(table, platform), computer(game) {
    game.SetHooks(&hooks);
    game.SpeedDelay = 0.05f;
    game.GameOver = false;
    game.state = test::QuietBoard();
    game.state.Turn = 2;
    SetReserve(game.state, 0, {5});
    SetReserve(game.state, 1, {48});
    SetWaste(game.state, 1, {47});
  }
  GameState& s() { return game.state; }

  test::RecordingTable table;
  test::RecordingPlatform platform;
  test::RecordingHooks hooks;
  Game game;
  Computer computer;
};

TEST_F(ComputerTurnTest, EndsByPuttingItsStockCardOnItsWaste) {
  SetStock(s(), 1, {46, 45});
  computer.ComputerTurn();
  EXPECT_EQ(s().Turn, 1);
  EXPECT_EQ(s().WasteTop(1), 45);
  EXPECT_EQ(s().StockCnt[1], 1);
  EXPECT_FALSE(game.ComputerBusy);
  EXPECT_EQ(table.turnLabel, "Your turn");
  EXPECT_TRUE(table.flights.empty());  // the last card goes to the Waste without a flight
  for (double p : platform.pauses) EXPECT_TRUE(p == 0.05f || p == 0.4 || p == 0.025f || p == 0.5) << p;
}

TEST_F(ComputerTurnTest, PlaysEveryAvailableMoveBeforeEndingItsTurn) {
  SetStock(s(), 1, {46, 3, 2, 1});  // three clubs to the Center, one after another
  computer.ComputerTurn();
  EXPECT_EQ(s().CenterCnt[1], 3);
  EXPECT_EQ(s().WasteTop(1), 46);
  EXPECT_EQ(s().Turn, 1);
}

TEST_F(ComputerTurnTest, FirstTurnPlaysTableauCardsToTheCenterFirst) {
  s().TurnCount = 1;
  SetTableau(s(), 6, {13, 14});
  SetStock(s(), 1, {46, 45});
  computer.ComputerTurn();
  ASSERT_FALSE(table.flights.empty());
  EXPECT_EQ(table.flights.front().fromKind, PileKind::Tableau);
  EXPECT_EQ(table.flights.front().fromIndex, 6);
  EXPECT_EQ(table.flights.front().toKind, PileKind::Center);
}

TEST_F(ComputerTurnTest, FirstTurnFillDoesNotStallWhenTheStockCardMustGoToTheCenter) {
  s().TurnCount = 1;
  SetReserve(s(), 1, {1});       // goes to the Center, emptying the Reserve
  SetStock(s(), 1, {46, 45, 2});  // the two of clubs must follow it there
  SetTableau(s(), 4, {});
  computer.ComputerTurn();
  EXPECT_EQ(s().CenterCnt[1], 2);
  EXPECT_EQ(s().TableauTop(4), 45);  // then the next Stock card fills the gap
  EXPECT_EQ(s().Turn, 1);
}

TEST_F(ComputerTurnTest, LoadsOntoThePlayersPilesAndClearsTheFrameMarker) {
  SetStock(s(), 1, {46, 43});
  SetReserve(s(), 0, {44});  // five of spades takes the four
  computer.ComputerTurn();
  EXPECT_EQ(s().ReserveTop(0), 43);
  EXPECT_FALSE(table.frameMarker[kReserve]);
  EXPECT_EQ(s().Turn, 1);
}

TEST_F(ComputerTurnTest, StockAndWasteBothGoneMeansTheComputerHasWon) {
  SetStock(s(), 1, {});
  SetWaste(s(), 1, {});
  computer.ComputerTurn();
  EXPECT_EQ(hooks.winner, 1);
  EXPECT_TRUE(game.GameOver);
  EXPECT_FALSE(game.ComputerBusy);
}

TEST_F(ComputerTurnTest, EmptyStockAtTheStartRecyclesTheWaste) {
  SetStock(s(), 1, {});
  SetWaste(s(), 1, {46, 45});
  computer.ComputerTurn();
  EXPECT_EQ(s().Turn, 1);
  EXPECT_EQ(s().StockTop(1), 45);  // the Waste turned over, its first card ended the turn
  EXPECT_EQ(s().WasteTop(1), 46);
}

TEST_F(ComputerTurnTest, StopLeavesTheGameAbandonedWithNoResult) {
  SetStock(s(), 1, {46, 45});
  game.StopComputer = true;
  computer.ComputerTurn();
  EXPECT_EQ(s().Turn, 0);
  EXPECT_FALSE(game.StopComputer);
  EXPECT_FALSE(game.ComputerBusy);
  EXPECT_EQ(hooks.winner, -1);
  EXPECT_EQ(table.clears, 1);
}

TEST_F(ComputerTurnTest, ClosingEndsTheTurnEarly) {
  SetStock(s(), 1, {46, 45});
  game.Closing = true;
  computer.ComputerTurn();
  EXPECT_EQ(s().Turn, 2);  // handed over by the board as it closes
  EXPECT_TRUE(platform.pauses.empty());
}

// Where each card of the turn flew, as "picOpponent2>picCenter1".
std::vector<std::string> Paths(const std::vector<test::Flight>& flights) {
  std::vector<std::string> paths;
  for (const test::Flight& f : flights)
    paths.push_back(std::string(PileKindName(f.fromKind)) + std::to_string(f.fromIndex) + ">" +
                    std::string(PileKindName(f.toKind)) + std::to_string(f.toIndex));
  return paths;
}

// Every kind of move open at once: each card fits one place only, so the order of the
// flights is the order in which the turn asks for the moves.
void EveryKindOfMove(GameState& s) {
  SetReserve(s, 1, {36, 33, 14});         // ten, seven of hearts, ace of diamonds on top
  SetStock(s, 1, {44, 19, 4, 51, 27});    // ace of hearts, queen of spades, four of clubs, six of diamonds
  SetWaste(s, 0, {22});                   // nine of diamonds takes the eight
  SetTableau(s, 2, {13, 40});             // ace of spades
  SetTableau(s, 3, {13, 8});              // eight of clubs takes the seven of hearts
  SetTableau(s, 4, {13, 21});             // eight of diamonds, for the player's Waste
  SetTableau(s, 5, {13, 26});             // king of diamonds takes the queen of spades
  SetTableau(s, 6, {13, 10});             // ten of clubs, onto
  SetTableau(s, 7, {13, 37});             // the jack of hearts
  SetTableau(s, 8, {13, 28});             // two of hearts, once its ace is there
}

// An empty Tableau pile besides a Reserve card for a Tableau pile and a Stock card for
// the player's Reserve.
void AGapToFill(GameState& s) {
  SetReserve(s, 1, {36, 33});
  SetStock(s, 1, {44, 19, 4});
  SetTableau(s, 3, {13, 8});
  SetTableau(s, 8, {});
}

TEST_F(ComputerTurnTest, AsksForItsMovesInItsFixedOrder) {
  struct Case {
    const char* name;
    void (*position)(GameState&);
    int turnCount;
    std::vector<std::string> flights;
  };
  const Case cases[] = {
      {"Reserve, Tableau and Stock to the Center, Stock and Reserve to the Tableau, loading, Tableau to Tableau",
       EveryKindOfMove, 2,
       {"picOpponent2>picCenter1", "picTableau2>picCenter2", "picOpponent1>picCenter3", "picTableau8>picCenter3",
        "picOpponent1>picTableau5",
        "picOpponent2>picTableau3", "picOpponent1>picPlayer2", "picTableau4>picPlayer3", "picTableau6>picTableau7"}},
      {"on the first turn the Tableau goes to the Center before anything else", EveryKindOfMove, 1,
       {"picTableau2>picCenter1", "picOpponent2>picCenter2", "picOpponent1>picCenter3", "picTableau8>picCenter3",
        "picOpponent1>picTableau5",
        "picOpponent2>picTableau3", "picOpponent1>picPlayer2", "picTableau4>picPlayer3", "picTableau6>picTableau7"}},
      {"an empty pile is filled only when nothing else is left", AGapToFill, 2,
       {"picOpponent2>picTableau3", "picOpponent1>picPlayer2", "picOpponent2>picTableau8"}},
      {"on the first turn it is filled from the Reserve at once", AGapToFill, 1,
       {"picOpponent2>picTableau8", "picOpponent1>picPlayer2", "picTableau8>picTableau3", "picOpponent2>picTableau8"}},
  };
  for (const Case& c : cases) {
    s() = test::QuietBoard();
    s().Turn = 2;
    s().TurnCount = static_cast<int16_t>(c.turnCount);
    SetReserve(s(), 0, {5});  // five of clubs takes the four
    c.position(s());
    table.flights.clear();
    computer.ComputerTurn();
    EXPECT_EQ(Paths(table.flights), c.flights) << c.name;
    EXPECT_EQ(s().Turn, 1) << c.name;
  }
}

// Every move of one turn as "source index card", in the order made.
class MoveLog : public test::RecordingHooks {
 public:
  void MoveDone(Game& g) override {
    moves.push_back(std::string(PileKindName(g.SelPile)) + " " + std::to_string(g.SelIndex) + " " +
                    std::to_string(g.SelCard));
  }
  std::vector<std::string> moves;
};

struct TurnPlayed {
  std::vector<std::string> moves;
  GameState end;
};

TurnPlayed PlayOneTurn(const GameState& start, int speed, double now, uint64_t clockSeed) {
  test::RecordingTable table;
  test::RecordingPlatform platform;
  platform.now = now;
  platform.clockSeed = clockSeed;
  MoveLog log;
  Game game(table, platform);
  game.SetHooks(&log);
  game.prefs.SpeedIndex = static_cast<int16_t>(speed);
  game.prefs.AnimSteps = AnimStepsAt(2 * speed - 2);
  game.SpeedDelay = SpeedSeconds(speed);
  game.GameOver = false;
  game.state = start;
  Computer(game).ComputerTurn();
  return {log.moves, game.state};
}

// The speed only stretches the pauses and flights; the clock and its seeds play no part
// either: from one position the computer makes the same moves every time.
TEST(ComputerChoices, AreTheSameAtEverySpeedAndWhateverTheClock) {
  struct Clock {
    double now;
    uint64_t seed;
  };
  const Clock clocks[] = {{46000.25, 7}, {45123.999, 0xfeedbeef12345ULL}};
  for (uint64_t deal : {5u, 7u, 11u})
    for (int16_t turnCount : {1, 2}) {
      SCOPED_TRACE(testing::Message() << "deal " << deal << ", TurnCount " << turnCount);
      GameState start = test::Shuffled(deal);
      DealDecks(start, false);
      start.ReserveDown = {12, 12};
      start.Turn = 2;
      start.TurnCount = turnCount;
      const TurnPlayed first = PlayOneTurn(start, 1, clocks[0].now, clocks[0].seed);
      ASSERT_FALSE(first.moves.empty());
      EXPECT_EQ(first.end.Turn, 1);
      for (int speed = 1; speed <= 6; ++speed)
        for (const Clock& clock : clocks) {
          const TurnPlayed again = PlayOneTurn(start, speed, clock.now, clock.seed);
          EXPECT_EQ(again.moves, first.moves) << SpeedName(speed);
          EXPECT_TRUE(again.end == first.end) << SpeedName(speed);
        }
    }
}

}  // namespace
}  // namespace cv
