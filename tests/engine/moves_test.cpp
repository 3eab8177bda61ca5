/*
 * Drives Game through whole moves on a QuietBoard position. Recording fakes stand in for the
 * table, platform and hooks, so sounds, labels, shown cards, winners and undo steps can be
 * checked. A move made by hand is three calls in this order: SetSelection (through Select), one
 * PlaceOn call naming the target, then TakeFromSource on the source pile. PlayLocalMove makes the
 * same move and reports whether it was allowed. HandOver and HandBack pass the turn to an attached
 * OpponentPlayer and back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/game.h"
#include "engine/invariants.h"
#include "support/fakes.h"
#include "support/positions.h"

namespace cv {
namespace {

using test::SetCenter;
using test::SetReserve;
using test::SetStock;
using test::SetTableau;
using test::SetWaste;

// An opponent that only counts its turns and gives the turn straight back by setting Turn to 1.
class CountingOpponent : public OpponentPlayer {
 public:
  explicit CountingOpponent(Game& g) : g_(g) {}
  void PlayTurn() override {
    ++turns;
    g_.state.Turn = 1;
  }
  int turns = 0;

 private:
  Game& g_;
};

class Moves : public ::testing::Test {
 protected:
  // The hooks go in before anything runs, and GameOver is cleared and the board replaced, so every
  // test starts from the same position.
  Moves() : game(table, platform) {
    game.SetHooks(&hooks);
    game.AppPath = "/p";
    game.GameOver = false;
    game.state = test::QuietBoard();
  }
  GameState& s() { return game.state; }
  // Selects the pile's current top card, as a press on it would.
  void Select(PileKind k, int i) { game.SetSelection(k, i, TopCard(s(), k, i)); }

  test::RecordingTable table;
  test::RecordingPlatform platform;
  test::RecordingHooks hooks;
  Game game;
};

}  // namespace

TEST_F(Moves, LastStockCardWithAnEmptyWasteWinsWhateverTheReserveHolds) {
  SetReserve(s(), 0, {5, 6, 7}, 2);
  SetStock(s(), 0, {1});
  s().StockUp = true;
  Select(PileKind::Player, kStock);
  // Owner 0's only Stock card, an ace, goes to the Center while the Waste is empty; that wins even
  // with three Reserve cards left, and Turn drops to 0.
  game.PlaceOnCenter(1);
  game.TakeFromSource(PileKind::Player, kStock);
  EXPECT_EQ(hooks.winner, 0);
  EXPECT_EQ(table.winningStock, 0);
  EXPECT_TRUE(game.GameOver);
  EXPECT_EQ(s().Turn, 0);
}

TEST_F(Moves, LastStockCardOntoTheOwnWasteDoesNotWin) {
  SetStock(s(), 0, {44});
  s().StockUp = true;
  // The same kind of last card placed on the own Waste only ends the turn; no winner is recorded,
  // and the hook keeps -1.
  EXPECT_TRUE(game.PlayLocalMove({PileKind::Player, kStock}, {PileKind::Player, kWaste}));
  EXPECT_EQ(hooks.winner, -1);
  EXPECT_TRUE(game.TurnOver);
  EXPECT_EQ(s().StockCnt[0], 0);
  EXPECT_EQ(s().WasteTop(0), 44);
}

TEST_F(Moves, ComputerRecyclesItsWasteAfterItsLastStockCardButNotAtTurnEnd) {
  s().Turn = 2;
  SetStock(s(), 1, {1});
  SetWaste(s(), 1, {20, 21, 22});
  s().StockUp = true;
  Select(PileKind::Opponent, kStock);
  game.PlaceOnCenter(1);
  // Playing the computer's last Stock card turns its Waste into the Stock: a Waste of 20, 21, 22
  // with 22 on top becomes a Stock with 22 at the bottom and 20 on top.
  game.TakeFromSource(PileKind::Opponent, kStock);
  EXPECT_EQ(s().WasteCnt[1], 0);
  ASSERT_EQ(s().StockCnt[1], 3);
  EXPECT_EQ(s().Stock[1][1], 22);  // the top Waste card becomes the bottom Stock card
  EXPECT_EQ(s().StockTop(1), 20);
  EXPECT_TRUE(s().StockUp);        // and its first card is turned up

  // The end-of-turn move (selection index 3) empties the Stock without a recycle.
  SetStock(s(), 1, {30});
  SetWaste(s(), 1, {20});
  game.SetSelection(PileKind::Opponent, kWaste, 30);
  game.PlaceOnPlayerPile(kWaste, 2);
  // Here the Stock's last card leaves it at 0, and the Waste grows from 1 to 2 cards instead of
  // being turned over.
  game.TakeFromSource(PileKind::Opponent, kStock);
  EXPECT_EQ(s().StockCnt[1], 0);
  EXPECT_EQ(s().WasteCnt[1], 2);
}

TEST_F(Moves, ReserveTurnsItsCardsUpOneByOne) {
  s().Turn = 2;
  SetReserve(s(), 1, {1, 2, 3}, 2);
  // With 3 cards and 2 of them face down, each card taken uncovers and turns up the next, so
  // ReserveDown goes from 2 to 1 to 0.
  for (int expectedDown : {1, 0}) {
    Select(PileKind::Opponent, kReserve);
    game.PlaceOnTableau(1);
    game.TakeFromSource(PileKind::Opponent, kReserve);
    EXPECT_EQ(s().ReserveDown[1], expectedDown);
  }
  EXPECT_EQ(s().ReserveTop(1), 1);
  Select(PileKind::Opponent, kReserve);
  game.PlaceOnTableau(1);
  game.TakeFromSource(PileKind::Opponent, kReserve);
  // Taking the last card leaves the count and ReserveDown at 0, clears the count label and shows
  // the pile as empty.
  EXPECT_EQ(s().ReserveCnt[1], 0);
  EXPECT_EQ(s().ReserveDown[1], 0);
  EXPECT_EQ(table.CountLabel(PileKind::Opponent, kReserve), "");
  EXPECT_TRUE(table.shown.back().empty);
}

TEST_F(Moves, OnlyAFaceDownCardIsTurnedUpWhenTheReserveTopLeaves) {
  struct Case {
    const char* name;
    int owner;
    std::initializer_list<int> reserve;
    int down, downAfter;
    bool turned;
  };
  // A card is turned only when the card just below the top is face down, that is when ReserveDown
  // is the count minus one; with 4 cards and 2 down, the card below is already face up and
  // ReserveDown stays 2.
  const Case cases[] = {
      {"the player's top card uncovers a face-down one", 0, {1, 2, 3}, 2, 1, true},
      {"the computer's likewise", 1, {1, 2, 3}, 2, 1, true},
      {"a loaded card uncovers the face-up card it lay on", 0, {1, 2, 3, 4}, 2, 2, false},
      {"the computer's loaded card likewise", 1, {1, 2, 3, 4}, 2, 2, false},
      {"a Reserve face up throughout stays so", 1, {1, 2}, 0, 0, false},
  };
  for (const Case& c : cases) {
    s() = test::QuietBoard();
    s().Turn = static_cast<int16_t>(c.owner == 0 ? 1 : 2);
    SetReserve(s(), c.owner, c.reserve, c.down);
    const PileKind own = Game::OwnerKind(c.owner);
    // The card that becomes the new top once the move is made.
    const Card below = s().Reserve[c.owner][s().ReserveCnt[c.owner] - 1];
    if (c.owner == 1) {
      // The computer's card flies off a card back exactly when a face-down card lies below.
      const UnderCard under = game.UnderCardForFlight(own, kReserve);
      EXPECT_EQ(under.kind, c.turned ? UnderCard::Back : UnderCard::Face) << c.name;
      if (!c.turned) {
        EXPECT_EQ(under.card, below) << c.name;
      }
    }
    // Cleared so that the search below sees only what this move showed.
    table.shown.clear();
    Select(own, kReserve);
    game.PlaceOnTableau(1);
    game.TakeFromSource(own, kReserve);
    EXPECT_EQ(s().ReserveDown[c.owner], c.downAfter) << c.name;
    const bool backShown = std::any_of(table.shown.begin(), table.shown.end(), [&](const test::ShownCard& x) {
      // A shown card of 0 on the own Reserve, with empty false, is a card back.
      return x.kind == own && x.index == kReserve && x.card == 0 && !x.empty;
    });
    EXPECT_EQ(backShown, c.turned) << c.name;
    ASSERT_FALSE(table.shown.empty());
    EXPECT_EQ(table.shown.back().card, below) << c.name;  // the new top, face up
  }
}

TEST_F(Moves, LoadedCardLiesFaceUpAndLeavesTheFaceDownPartAlone) {
  SetReserve(s(), 1, {1, 2, 3}, 2);
  SetTableau(s(), 1, {4});
  Select(PileKind::Tableau, 1);
  // A Tableau card loaded onto the computer's Reserve lands on top, face up: the count goes from 3
  // to 4 while ReserveDown stays 2.
  game.PlaceOnPlayerPile(kReserve, 2);
  game.TakeFromSource(PileKind::Tableau, 1);
  EXPECT_EQ(s().ReserveCnt[1], 4);
  EXPECT_EQ(s().ReserveDown[1], 2);
  EXPECT_TRUE(table.shown.back().empty);  // the emptied Tableau pile
  EXPECT_EQ(table.CountLabel(PileKind::Tableau, 1), "");
}

TEST_F(Moves, PressingAnEmptyStockRecyclesTheWaste) {
  SetStock(s(), 0, {});
  SetWaste(s(), 0, {7, 8});
  // Pressing an empty Stock turns the two Waste cards over into a face-down Stock, plays a sound
  // and returns false because no drag starts.
  EXPECT_FALSE(game.PressOwnStock());
  EXPECT_EQ(s().StockCnt[0], 2);
  EXPECT_FALSE(s().StockUp);
  EXPECT_EQ(platform.sounds.front(), "/p/Data/~121.tmp");
  EXPECT_EQ(table.CountLabel(PileKind::Player, kWaste), "0");
  EXPECT_FALSE(game.PressOwnStock());  // turns up the first card of the new Stock
  EXPECT_TRUE(s().StockUp);
  EXPECT_TRUE(game.PressOwnStock());   // and now the press drags it
}

TEST_F(Moves, RefusedStockPressShowsTheRule) {
  SetReserve(s(), 0, {5});
  SetTableau(s(), 3, {14});
  SetStock(s(), 0, {44});
  // The Reserve's 5 of clubs fits no foundation, but Tableau 3 holds 14, the ace of diamonds, so
  // the press is refused and that pile is selected to point at the card.
  EXPECT_FALSE(game.PressOwnStock());
  EXPECT_FALSE(s().StockUp);
  EXPECT_EQ(table.message, "STOP! Tableau cards that can be played to the Center, must be moved there before turning over "
                           "your Stock card!");
  EXPECT_EQ(game.SelPile, PileKind::Tableau);
  EXPECT_EQ(game.SelIndex, 3);
}

TEST_F(Moves, EveryLocalMoveIsSnapshotForUndo) {
  game.UndoStep = 1;
  SetTableau(s(), 1, {35});
  SetTableau(s(), 2, {10});
  SetTableau(s(), 3, {2});
  SetCenter(s(), 1, {1});
  // UndoStep starts at 1, and each allowed move raises it and hands the new step to the hooks; the
  // refused third move (the nine of hearts now on top of Tableau 2, sent to an empty Center)
  // records nothing.
  EXPECT_TRUE(game.PlayLocalMove({PileKind::Tableau, 1}, {PileKind::Tableau, 2}));
  EXPECT_TRUE(game.PlayLocalMove({PileKind::Tableau, 3}, {PileKind::Center, 1}));
  EXPECT_FALSE(game.PlayLocalMove({PileKind::Tableau, 2}, {PileKind::Center, 2}));
  EXPECT_EQ(hooks.undoSteps, (std::vector<int>{2, 3}));
  EXPECT_EQ(game.UndoStep, 3);
}

TEST_F(Moves, NetworkNoteGivesPlayerPilesAsTheReceiverSeesThem) {
  game.netState = 1;
  SetTableau(s(), 1, {13, 6});
  SetWaste(s(), 1, {5});
  // In a network game the move's source and target are noted for sending, with Player and Opponent
  // swapped because the receiver sees the board from the other side; Tableau piles keep their
  // index.
  EXPECT_TRUE(game.PlayLocalMove({PileKind::Tableau, 1}, {PileKind::Opponent, kWaste}));
  EXPECT_EQ(game.NetFrom, PileKind::Tableau);
  EXPECT_EQ(game.NetFromIndex, 1);
  EXPECT_EQ(game.NetTo, PileKind::Player);
  EXPECT_EQ(game.NetToIndex, kWaste);
  SetStock(s(), 0, {44});
  s().StockUp = true;
  EXPECT_TRUE(game.PlayLocalMove({PileKind::Player, kStock}, {PileKind::Player, kWaste}));
  EXPECT_EQ(game.NetTo, PileKind::Opponent);
}

TEST_F(Moves, TurnPassesOnReleaseAndComesBack) {
  CountingOpponent opponent(game);
  game.SetOpponent(&opponent);
  SetStock(s(), 0, {44, 45});
  s().StockUp = true;
  // Stock onto the own Waste ends the turn, so HandOver runs the opponent's turn once, clears
  // TurnOver and turns the Stock back down.
  game.PlayLocalMove({PileKind::Player, kStock}, {PileKind::Player, kWaste});
  game.HandOver();
  EXPECT_EQ(opponent.turns, 1);
  EXPECT_FALSE(game.TurnOver);
  EXPECT_FALSE(s().StockUp);

  s().Turn = 2;
  game.ComputerBusy = true;
  const int turnCount = s().TurnCount;
  // HandBack ends the computer's turn: Turn returns to 1, TurnCount rises by one, a turn backup is
  // taken, UndoStep resets to 1 and is reported, the turn markers switch, ComputerBusy clears and
  // a sound plays.
  game.HandBack();
  EXPECT_EQ(s().Turn, 1);
  EXPECT_EQ(s().TurnCount, turnCount + 1);
  EXPECT_EQ(hooks.turnBackups, 1);
  EXPECT_EQ(game.UndoStep, 1);
  EXPECT_EQ(hooks.undoSteps.back(), 1);
  EXPECT_TRUE(table.turnMarker[1]);
  EXPECT_FALSE(table.turnMarker[2]);
  EXPECT_FALSE(game.ComputerBusy);
  EXPECT_EQ(platform.sounds.back(), "/p/Data/~124.tmp");
}

TEST_F(Moves, NoTurnPassesAfterTheWinningMove) {
  CountingOpponent opponent(game);
  game.SetOpponent(&opponent);
  SetStock(s(), 0, {1});
  s().StockUp = true;
  // Winning with the last Stock card sets GameOver, so HandOver skips the opponent even though
  // TurnOver is set.
  game.PlayLocalMove({PileKind::Player, kStock}, {PileKind::Center, 1});
  game.TurnOver = true;  // as if the release came after the win
  game.HandOver();
  EXPECT_EQ(opponent.turns, 0);
}

TEST_F(Moves, CloseAskedDuringTheOpponentsTurnClosesAtTheHandOver) {
  struct ClosingOpponent : OpponentPlayer {
    Game* g;
    // Asks to close while it holds the turn.
    void PlayTurn() override { g->Closing = true; }
  } opponent;
  opponent.g = &game;
  game.SetOpponent(&opponent);
  game.TurnOver = true;
  game.HandOver();
  // HandOver closes the table once the opponent's turn returns with Closing set, and it still
  // clears ComputerBusy.
  EXPECT_TRUE(table.closed);
  EXPECT_FALSE(game.ComputerBusy);
  platform.pauses.clear();
  game.Pause(5);
  EXPECT_TRUE(platform.pauses.empty());  // every pause returns at once while closing
}

}  // namespace cv
