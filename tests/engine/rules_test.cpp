/*
 * Checks the rule layer. CanPlay returns kAllowed or a numbered rule code for moving a card from
 * one pile to another, and CanTurnStock decides whether the Stock card may be turned. The Check
 * predicates scan piles for a place a card fits, and Game::RuleMessage turns a code into the text
 * and sound shown. Every CanPlay case starts from QuietBoard, applies its own setup and then sets
 * StockUp, so the Stock's top card counts as turned up.
 */
#include "engine/rules.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/game.h"
#include "support/fakes.h"
#include "support/positions.h"

namespace cv {
namespace {

using test::SetCenter;
using test::SetReserve;
using test::SetStock;
using test::SetTableau;
using test::SetWaste;

// Shorthand pile references for the from and to of each case.
constexpr PileRef kStockPile{PileKind::Player, kStock};
constexpr PileRef kReservePile{PileKind::Player, kReserve};
constexpr PileRef kWastePile{PileKind::Player, kWaste};
PileRef Tab(int t) { return {PileKind::Tableau, t}; }
PileRef Cen(int f) { return {PileKind::Center, f}; }
PileRef Opp(int i) { return {PileKind::Opponent, i}; }

// One CanPlay check: the setup applied to a quiet board, the source and target piles, and the code
// CanPlay must return.
struct Case {
  const char* name;
  std::function<void(GameState&)> setup;
  PileRef from;
  PileRef to;
  int expected;
};

// Cards: clubs 1-13, diamonds 14-26, hearts 27-39, spades 40-52.
const Case kCases[] = {
    {"stock to empty tableau while the reserve holds cards",
     [](GameState& s) { SetReserve(s, 0, {5}); SetStock(s, 0, {20}); SetTableau(s, 2, {}); }, kStockPile, Tab(2), 7},
    {"stock ace to the center while a tableau pile is empty",
     [](GameState& s) { SetReserve(s, 0, {5}); SetStock(s, 0, {1}); SetTableau(s, 2, {}); }, kStockPile, Cen(1), 7},
    {"stock card that fits the center played to a tableau",
     [](GameState& s) { SetStock(s, 0, {25}); SetCenter(s, 1, {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}); },
     kStockPile, Tab(1), 11},
    {"the same stock card to the center", [](GameState& s) { SetStock(s, 0, {1}); }, kStockPile, Cen(1), kAllowed},
    {"stock card on own waste ends the turn whatever it is", [](GameState& s) { SetStock(s, 0, {44}); SetWaste(s, 0, {2}); },
     kStockPile, kWastePile, kAllowed},
    {"stock on own waste with a tableau gap and a reserve",
     [](GameState& s) { SetReserve(s, 0, {5}); SetStock(s, 0, {44}); SetTableau(s, 4, {}); }, kStockPile, kWastePile, 7},
    {"stock on own waste with a gap, no reserve, card fits the center",
     [](GameState& s) { SetStock(s, 0, {1}); SetTableau(s, 4, {}); }, kStockPile, kWastePile, 11},
    {"stock on own waste with a gap and nothing else", [](GameState& s) { SetStock(s, 0, {44}); SetTableau(s, 4, {}); },
     kStockPile, kWastePile, 10},
    {"reserve card on own waste", [](GameState& s) { SetReserve(s, 0, {5}); }, kReservePile, kWastePile, 0},
    {"reserve card on own reserve", [](GameState& s) { SetReserve(s, 0, {5}); }, kReservePile, kReservePile, 5},
    {"reserve card that fits the center played to a tableau", [](GameState& s) { SetReserve(s, 0, {1}); SetTableau(s, 3, {}); },
     kReservePile, Tab(3), 13},
    {"reserve card to an empty tableau", [](GameState& s) { SetReserve(s, 0, {5}); SetTableau(s, 3, {}); }, kReservePile, Tab(3),
     kAllowed},
    {"waste card anywhere", [](GameState& s) { SetWaste(s, 0, {1}); }, kWastePile, Cen(1), 6},
    {"two on an empty center", [](GameState& s) { SetTableau(s, 1, {2}); }, Tab(1), Cen(1), 1},
    {"two of clubs on the ace of clubs", [](GameState& s) { SetTableau(s, 1, {2}); SetCenter(s, 5, {1}); }, Tab(1), Cen(5),
     kAllowed},
    {"two of diamonds on the ace of clubs", [](GameState& s) { SetTableau(s, 1, {15}); SetCenter(s, 5, {1}); }, Tab(1), Cen(5),
     1},
    {"nine of hearts on ten of clubs", [](GameState& s) { SetTableau(s, 1, {35}); SetTableau(s, 2, {10}); }, Tab(1), Tab(2),
     kAllowed},
    {"nine of hearts on ten of diamonds", [](GameState& s) { SetTableau(s, 1, {35}); SetTableau(s, 2, {23}); }, Tab(1), Tab(2), 2},
    {"nine of spades on ten of clubs", [](GameState& s) { SetTableau(s, 1, {48}); SetTableau(s, 2, {10}); }, Tab(1), Tab(2), 2},
    {"eight of hearts on ten of clubs", [](GameState& s) { SetTableau(s, 1, {34}); SetTableau(s, 2, {10}); }, Tab(1), Tab(2), 2},
    {"any card on an empty tableau", [](GameState& s) { SetTableau(s, 1, {34}); SetTableau(s, 2, {}); }, Tab(1), Tab(2), kAllowed},
    {"one lower in suit on the opponent's reserve", [](GameState& s) { SetTableau(s, 1, {4}); SetReserve(s, 1, {5}); }, Tab(1),
     Opp(kReserve), kAllowed},
    {"one higher in suit on the opponent's waste", [](GameState& s) { SetTableau(s, 1, {6}); SetWaste(s, 1, {5}); }, Tab(1),
     Opp(kWaste), kAllowed},
    {"same value on the opponent's reserve", [](GameState& s) { SetTableau(s, 1, {5}); SetReserve(s, 1, {5}); }, Tab(1),
     Opp(kReserve), 3},
    {"other suit on the opponent's reserve", [](GameState& s) { SetTableau(s, 1, {19}); SetReserve(s, 1, {5}); }, Tab(1),
     Opp(kReserve), 3},
    {"the opponent's empty reserve", [](GameState& s) { SetTableau(s, 1, {1}); SetReserve(s, 1, {}); }, Tab(1), Opp(kReserve), 3},
    {"the opponent's stock", [](GameState& s) { SetTableau(s, 1, {1}); SetStock(s, 1, {2}); }, Tab(1), Opp(kStock), 0},
    {"a tableau card to own waste", [](GameState& s) { SetTableau(s, 1, {1}); }, Tab(1), kWastePile, 0},
    // The compulsory plays bind the Stock and the Reserve card wherever they go, and
    // nothing else.
    {"stock card that fits the last foundation loaded onto the opponent's reserve",
     [](GameState& s) { SetStock(s, 0, {28}); SetCenter(s, 8, {27}); SetReserve(s, 1, {29}); }, kStockPile,
     Opp(kReserve), 11},
    {"reserve card that fits the center loaded onto the opponent's waste",
     [](GameState& s) { SetReserve(s, 0, {1}); SetWaste(s, 1, {2}); }, kReservePile, Opp(kWaste), 13},
    {"stock card loaded while the last tableau pile is empty",
     [](GameState& s) { SetReserve(s, 0, {5}); SetStock(s, 0, {20}); SetWaste(s, 1, {21}); SetTableau(s, 8, {}); },
     kStockPile, Opp(kWaste), 7},
    {"stock card on own waste although it fits a tableau and the opponent's reserve",
     [](GameState& s) { SetStock(s, 0, {20}); SetTableau(s, 3, {8}); SetReserve(s, 1, {21}); }, kStockPile, kWastePile,
     kAllowed},
    {"reserve card loaded while a tableau pile is empty",
     [](GameState& s) { SetReserve(s, 0, {4}); SetReserve(s, 1, {5}); SetTableau(s, 2, {}); }, kReservePile,
     Opp(kReserve), kAllowed},
    {"tableau card to an empty tableau while the reserve holds cards",
     [](GameState& s) { SetReserve(s, 0, {5}); SetTableau(s, 1, {34}); SetTableau(s, 2, {}); }, Tab(1), Tab(2), kAllowed},
    // Piles an online peer filled with cards the rules would not have put there.
    {"nine of hearts on ten of clubs atop a full tableau pile",
     [](GameState& s) { SetTableau(s, 1, {35}); SetTableau(s, 2, {27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 10}); },
     Tab(1), Tab(2), 2},
    {"two of clubs on the ace of clubs atop a full foundation",
     [](GameState& s) { SetTableau(s, 1, {2}); SetCenter(s, 5, {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 1}); },
     Tab(1), Cen(5), 1},
    {"tableau card that fits the center moved to another tableau",
     [](GameState& s) { SetReserve(s, 0, {5}); SetTableau(s, 1, {14}); SetTableau(s, 2, {2}); }, Tab(1), Tab(2),
     kAllowed},
};

}  // namespace

TEST(CanPlay, RuleCodes) {
  // With a Reserve and an empty Tableau pile, any Stock move gets 7, even to the Center. A Stock
  // card that fits the Center but goes elsewhere gets 11, and a Reserve card that does gets 13.
  // Stock onto the own Waste with a Tableau gap gives 7 if a Reserve remains, otherwise 11 if the
  // card fits the Center, otherwise 10.
  for (const Case& c : kCases) {
    GameState s = test::QuietBoard();
    c.setup(s);
    s.StockUp = true;
    const Card card = TopCard(s, c.from.kind, c.from.index);
    // Both top cards are read after the setup, so a case only has to fill piles.
    EXPECT_EQ(CanPlay(s, c.from, card, c.to, TopCard(s, c.to.kind, c.to.index)), c.expected) << c.name;
  }
}

TEST(CanTurnStock, ChecksRunInOrderAndStopAtTheFirst) {
  struct TurnCase {
    const char* name;
    std::function<void(GameState&)> setup;
    int expected;
  };
  // The checks run in a fixed order and the first that applies is returned: an empty Reserve
  // allows the turn outright, then a Tableau gap with a Reserve gives 7, a Reserve card that fits
  // the Center 8, and a Tableau card that fits the Center 9.
  const TurnCase cases[] = {
      {"empty reserve allows everything", [](GameState& s) { SetTableau(s, 2, {}); SetTableau(s, 3, {1}); }, kAllowed},
      {"empty tableau with a reserve", [](GameState& s) { SetReserve(s, 0, {1}); SetTableau(s, 2, {}); }, 7},
      {"reserve fits the center before a tableau card does",
       [](GameState& s) { SetReserve(s, 0, {1}); SetTableau(s, 3, {14}); }, 8},
      {"a tableau card fits the center", [](GameState& s) { SetReserve(s, 0, {5}); SetTableau(s, 3, {14}); }, 9},
      {"nothing compulsory", [](GameState& s) { SetReserve(s, 0, {5}); }, kAllowed},
  };
  for (const TurnCase& c : cases) {
    GameState s = test::QuietBoard();
    c.setup(s);
    EXPECT_EQ(CanTurnStock(s), c.expected) << c.name;
  }
}

TEST(Predicates, ScanPilesInOrderAndReportTheFirstMatch) {
  GameState s = test::QuietBoard();
  SetCenter(s, 2, {1, 2});
  SetCenter(s, 4, {1, 2});
  // As the cases use them, the arguments are rank and suit: a 3 of suit 1 goes on the first
  // foundation topped by that suit's 2, pile 2 before pile 4.
  EXPECT_EQ(CheckCenter(s, 3, 1).index, 2);
  EXPECT_EQ(CheckCenter(s, 1, 3).index, 1);  // an Ace goes to the first empty foundation
  // Rank 0 of suit 0 fits nothing, and the result converts to false.
  EXPECT_FALSE(CheckCenter(s, 0, 0));
  SetCenter(s, 6, {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52});
  EXPECT_NE(CheckCenter(s, 1, 4).index, 6);  // a finished foundation takes nothing
  SetCenter(s, 7, {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 1});  // full, as only a peer could leave it
  EXPECT_NE(CheckCenter(s, 2, 1).index, 7);

  SetTableau(s, 3, {});
  SetTableau(s, 7, {});
  // CheckTableauOpen reports the lowest empty Tableau pile, 3 before 7.
  EXPECT_EQ(CheckTableauOpen(s).index, 3);
  SetTableau(s, 5, {23});  // ten of diamonds
  SetTableau(s, 6, {36});  // ten of hearts
  // A nine of suit 1 goes on the first red ten; the last argument is the pile the search starts
  // after, so starting after 5 finds pile 6.
  EXPECT_EQ(CheckTableau(s, 9, 1, 0).index, 5);
  EXPECT_EQ(CheckTableau(s, 9, 1, 5).index, 6);
  // A nine of suit 2 is red like both tens, so no pile takes it.
  EXPECT_FALSE(CheckTableau(s, 9, 2, 0));
  SetTableau(s, 5, {27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 23});  // full, topped by the ten
  // A full pile of 13 cards takes nothing even with a matching top, so the search moves on to pile
  // 6.
  EXPECT_EQ(CheckTableau(s, 9, 1, 0).index, 6);

  SetReserve(s, 0, {5});
  SetWaste(s, 0, {});
  // The Reserve's 5 of suit 1 takes one rank above or below in the same suit, so the 4 and 6 of
  // suit 1 fit but the 6 of suit 2 does not.
  EXPECT_TRUE(CheckPlayer(s, 4, 1, kReserve));
  EXPECT_TRUE(CheckPlayer(s, 6, 1, kReserve));
  EXPECT_FALSE(CheckPlayer(s, 6, 2, kReserve));
  EXPECT_FALSE(CheckPlayer(s, 1, 1, kWaste));  // an empty pile never takes a card
}

TEST(RuleMessage, ShowsTheTextsAndTheRefusalSound) {
  test::RecordingTable table;
  test::RecordingPlatform platform;
  Game g(table, platform);
  g.AppPath = "/p";
  g.state.Turn = 1;
  // On the player's turn code 2 shows the general first line plus the rule's own line, and plays
  // the refusal sound.
  g.RuleMessage(2);
  EXPECT_EQ(table.message,
            "That card cannot be played there.\r\nTableau piles are built down in alternating colors.");
  EXPECT_EQ(platform.sounds.back(), "/p/Data/~109.tmp");
  g.RuleMessage(0);
  EXPECT_EQ(table.message, "That card cannot be played there.\r\n");
  // Code 10 shows its own STOP line instead of the general text.
  g.RuleMessage(10);
  EXPECT_EQ(table.message, "STOP! You must fill empty Tableau spaces before ending your turn!");
  g.state.Turn = 2;
  // On the computer's turn the code still given gets only the not-your-turn text.
  g.RuleMessage(2);
  EXPECT_EQ(table.message, "It's NOT your turn!");
  // SoundMode 2 silences the refusal sound.
  g.prefs.SoundMode = 2;
  platform.sounds.clear();
  g.RuleMessage(1);
  EXPECT_TRUE(platform.sounds.empty());
}

}  // namespace cv
