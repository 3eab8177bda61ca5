/*
 * Tests the tutorial in three layers: reading the marker at the end of a tip line, the tip
 * window's geometry as it is resized, and Tutorial itself run against a fake board and window.
 * FakeTipBoard records the piles switched on, the pile pointed at and the font size. FakeTipWindow
 * records the text and the state of Next, and its RunUntilGo stands in for the wait: it logs
 * whether Next could be clicked, then runs onWait so a test can click Next from inside the wait.
 * TutorialTest writes the script into the fixture's home, opens the tutorial and jumps to a step.
 */
#include "commands/tutorial.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "commands/tip_layout.h"
#include "commands/tip_marker.h"
#include "engine/deal.h"
#include "records/fixture.h"
#include "support/positions.h"

namespace cv {
namespace {

// After the first '<', codes sit at offsets 1 and 5 and digits at 3 and 7, with the rest from 8
// on. A missing place gives code 0 and digit -1, and a non-digit gives -1. For "< signs<T 3 T 4",
// offset 1 is ' ', 3 is 'i' (so -1), 5 is 'n' and 7 is '<' (so -1), leaving "T 3 T 4".
TEST(TipMarkerTest, ReadsTheCodesAndDigitsAtTheirFixedPlaces) {
  struct Case {
    const char* line;
    bool present;
    const char* shown;
    char code1;
    int digit1;
    char code2;
    int digit2;
    const char* rest;
  } cases[] = {
      {"Drag your card.<P 2 T 5", true, "Drag your card.", 'P', 2, 'T', 5, ""},
      {"Watch.<O 0 O 2", true, "Watch.", 'O', 0, 'O', 2, ""},
      {"No marker at all", false, "No marker at all", 0, -1, 0, -1, ""},
      {"Short<P 1", true, "Short", 'P', 1, 0, -1, ""},
      {"Letters<P x T y", true, "Letters", 'P', -1, 'T', -1, ""},
      {"Notes<P 1 X 0 move=P1 P2=AC", true, "Notes", 'P', 1, 'X', 0, " move=P1 P2=AC"},
      {"Two < signs<T 3 T 4", true, "Two ", ' ', -1, 'n', -1, "T 3 T 4"},  // the first "<" starts it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const TipMarker m = ReadTipMarker(c.line);
    EXPECT_EQ(m.present, c.present);
    EXPECT_EQ(m.shown, c.shown);
    EXPECT_EQ(m.code1, c.code1);
    EXPECT_EQ(m.digit1, c.digit1);
    EXPECT_EQ(m.code2, c.code2);
    EXPECT_EQ(m.digit2, c.digit2);
    EXPECT_EQ(m.rest, c.rest);
  }
  // Each '~' becomes an empty line between paragraphs, two CRLFs.
  EXPECT_EQ(TipParagraphs("first~second"), "first\r\n\r\nsecond");
}

TEST(TipLayoutTest, ControlsFollowTheWindowWhileTheTextKeepsSomeHeight) {
  // Growing by (40, 60) makes the text and picture 60 taller and the text 40 wider, and moves Next
  // and Close by the whole offset, keeping them at the bottom right.
  const TipGeometry g = InitialTipGeometry(false);
  const TipGeometry taller = ResizeTip(g, g.window + QSize(40, 60));
  EXPECT_EQ(taller.text.height(), g.text.height() + 60);
  EXPECT_EQ(taller.picture.height(), g.picture.height() + 60);
  EXPECT_EQ(taller.next.topLeft(), g.next.topLeft() + QPoint(40, 60));
  EXPECT_EQ(taller.close.topLeft(), g.close.topLeft() + QPoint(40, 60));
  EXPECT_EQ(taller.text.width(), g.text.width() + 40);
  EXPECT_EQ(taller.window, g.window + QSize(40, 60));

  // Shrunk past the text's height: the heights stay, and the window size is not taken.
  const TipGeometry squashed = ResizeTip(g, QSize(g.window.width(), g.window.height() - g.text.height() - 5));
  // A size that would squash the text below its height is refused whole: nothing moves and the
  // window keeps its old height.
  EXPECT_EQ(squashed.text.height(), g.text.height());
  EXPECT_EQ(squashed.next.top(), g.next.top());
  EXPECT_EQ(squashed.window.height(), g.window.height());

  for (bool compact : {false, true}) {
    const TipGeometry c = InitialTipGeometry(compact);
    for (const QRect& r : {c.picture, c.text, c.next, c.close}) EXPECT_TRUE(QRect(QPoint(), c.window).contains(r));
    EXPECT_FALSE(c.next.intersects(c.close));
  }
  // At 15 twips per pixel, 3000 by 4545 twips is 200 by 303 pixels.
  EXPECT_EQ(InitialTipGeometry(true).window, QSize(200, 303));  // 3000 by 4545 twips
}

class FakeTipBoard : public TipBoard {
 public:
  void EnablePile(PileKind kind, int index) override { switchedOn.push_back({kind, index}); }
  void ShowTip(bool visible) override { tip = visible; }
  void PointUpAt(int pile) override { pointUp = pile; }
  void SetMessageFontSize(int points) override { fontSize = points; }
  std::vector<PileRef> switchedOn;
  bool tip = false;
  int pointUp = -1, fontSize = 0;
};

class FakeTipWindow : public TipWindow {
 public:
  void SetTipText(const std::string& t) override { text = t; }
  std::string TipText() const override { return text; }
  void ShowNext(bool visible) override { nextShown = visible; }
  void EnableNext(bool enabled) override { nextEnabled = enabled; }
  void MoveToRightEdge() override { movedRight = true; }
  // Logs whether Next was both shown and enabled before running onWait; with no onWait the wait
  // returns at once.
  void RunUntilGo() override {
    waitsNextOn.push_back(nextShown && nextEnabled);
    if (onWait) onWait();
  }
  void Release() override { ++releases; }

  std::string text;
  bool nextShown = false, nextEnabled = false, movedRight = false;
  std::vector<bool> waitsNextOn;  // for each wait: could the reader click Next?
  std::function<void()> onWait;
  int releases = 0;
};

class TutorialTest : public test::RecordsFixture {
 protected:
  TutorialTest() : tutorial(game, records.saved, board, window) {
    game.SetHooks(&records);
    game.SetOpponent(&opponent);
  }
  void SetUp() override { OpenWithPlayer("Ann"); }

  void WriteScript(const std::vector<std::string>& lines) {
    std::ofstream out(home.path + "/" + kTutorialScript, std::ios::binary);
    for (const std::string& l : lines) out << l << "\r\n";
  }
  // The tutorial open at `step` of these lines, on a quiet board with the player to move.
  void ShowStep(const std::vector<std::string>& lines, int step, int turn = 1) {
    WriteScript(lines);
    tutorial.Open();
    game.state = test::QuietBoard();
    game.state.Turn = static_cast<int16_t>(turn);
    game.GameOver = false;
    board.switchedOn.clear();
    window.nextEnabled = false;  // as a click on Next leaves it
    tutorial.StepNumber = step;
    tutorial.DisplayCurrentTip();
  }

  FakeTipBoard board;
  FakeTipWindow window;
  test::PassingOpponent opponent{game};
  Tutorial tutorial;
};

// table is the fixture's: all piles go off, then exactly the two marked piles come back on; Next
// stays off and TutorialGo is set, so the move is left to the player.
TEST_F(TutorialTest, APileMarkerLeavesOnlyItsPilesOnAndTheMoveToThePlayer) {
  ShowStep({"one", "two", "Drag the card.<P 2 T 5"}, 3);
  EXPECT_EQ(window.text, "Drag the card.");
  EXPECT_FALSE(table.pilesEnabled);  // everything off first ...
  EXPECT_EQ(board.switchedOn, (std::vector<PileRef>{{PileKind::Player, 2}, {PileKind::Tableau, 5}}));  // ... then these
  EXPECT_FALSE(window.nextEnabled);
  EXPECT_TRUE(game.TutorialGo);
}

TEST_F(TutorialTest, EveryKindOfStepLeavesTheReaderAWayOn) {
  struct Case {
    const char* line;
    int turn;
    bool nextEnabled;
    bool go;
    int pointUp;
  } cases[] = {
      {"Read this.", 1, true, true, -1},             // no marker on his own turn: Next, not a dead end
      {"Read this.<X 0", 1, true, false, -1},        // another first code holds the game
      {"Watch.<O 0 O 2", 2, true, false, -1},        // the second pair is not read
      {"Watch.<P 0 O 2", 2, false, true, 2},         // the computer plays on, pointed at
      {"Your Stock.<P 1 X 0", 1, false, true, -1},   // the move finishes the step
      {"Nothing named.<P 9 O 3", 1, true, true, 3},  // no pile of that number: Next stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // pointUp is reset and the tutorial closed after each case, so each step starts from the same
    // state.
    board.pointUp = -1;
    ShowStep({"one", "two", c.line}, 3, c.turn);
    EXPECT_EQ(window.nextEnabled, c.nextEnabled);
    EXPECT_EQ(game.TutorialGo, c.go);
    EXPECT_EQ(board.pointUp, c.pointUp);
    tutorial.Closed();
  }
}

TEST_F(TutorialTest, EndingTheTurnWaitsWithNextOnAndTheTurnComesBackWithAWayOn) {
  ShowStep({"one", "two", "End your turn.<P 1 X 0", "Your turn has ended.", "The computer has played.", "Last."}, 3);
  // The player's stock holds cards 20 and 30, turned up, so stock to waste is a legal move.
  test::SetStock(game.state, 0, {20, 30});
  game.state.StockUp = true;
  // Clicking Next at every wait lets the move's wait and then the hand-over's wait each advance
  // one step, taking the tutorial from 3 to 5 while the passing opponent takes one turn.
  window.onWait = [&] { tutorial.NextClicked(); };
  ASSERT_TRUE(game.PlayLocalMove({PileKind::Player, kStock}, {PileKind::Player, kWaste}));
  game.HandOver();
  // The move's wait, then the hand-over's: the reader could go on from both.
  EXPECT_EQ(window.waitsNextOn, (std::vector<bool>{true, true}));
  EXPECT_EQ(opponent.turns, 1);
  EXPECT_EQ(game.state.Turn, 1);
  EXPECT_EQ(tutorial.StepNumber, 5);
  EXPECT_TRUE(window.nextEnabled);  // the step on show names no pile of his
}

TEST_F(TutorialTest, CloseTutorialAsksBeforeTheLastStepAndTellsHowToComeBack) {
  // With three lines, step 2 is not the last. Answers are used in order: "no" keeps the tutorial
  // and its message, "yes" closes it, clears the message and tells how to start again.
  ShowStep({"one", "two", "three"}, 2);
  table.SetMessage("Legal Moves:");
  platform.answers = {false, true};
  EXPECT_FALSE(tutorial.CloseClicked());
  EXPECT_EQ(table.message, "Legal Moves:");
  EXPECT_TRUE(tutorial.CloseClicked());
  EXPECT_EQ(platform.questions, (std::vector<std::string>{"Exit the tutorial?", "Exit the tutorial?"}));
  EXPECT_EQ(platform.boxes,
            (std::vector<std::string>{"Tutorial|To start the Tutorial again, go to the Help Menu and select Tutorial."}));
  EXPECT_EQ(table.message, "");

  tutorial.StepNumber = 3;  // on the last step it closes without a word
  EXPECT_TRUE(tutorial.CloseClicked());
  EXPECT_EQ(platform.questions.size(), 2u);
}

TEST_F(TutorialTest, ClosingGivesTheBoardBackAsAnOrdinaryGame) {
  // Closing on the computer's turn with the pointer shown: the wait is released, piles come back
  // on, the pointer returns to 0, the tip hides, the font returns to the preference and the window
  // is released; the deal button stays hidden because a game is under way.
  ShowStep({"one", "two", "Watch.<P 0 O 2"}, 3, 2);
  board.tip = true;
  table.dealButton = false;
  tutorial.Closed();
  EXPECT_FALSE(game.TutorialOn);
  EXPECT_TRUE(game.TutorialGo);  // a wait under way ends
  EXPECT_TRUE(table.pilesEnabled);
  EXPECT_EQ(board.pointUp, 0);
  EXPECT_FALSE(board.tip);
  EXPECT_EQ(board.fontSize, game.prefs.FontSize);
  EXPECT_GT(window.releases, 0);
  EXPECT_FALSE(table.dealButton);  // the game goes on
  game.TutorialGo = false;
  // Once closed, TutorialWait returns without any wait, even though TutorialGo is false.
  game.TutorialWait();  // no tutorial: nothing waits
  EXPECT_TRUE(window.waitsNextOn.empty());
}

TEST_F(TutorialTest, ClosedBeforeTheDealTheBoardOffersADeal) {
  // Closed right after opening, before any deal, the board shows its deal button again.
  WriteScript({"one", "two"});
  tutorial.Open();
  table.dealButton = false;  // hidden while the tutorial opens
  tutorial.Closed();
  EXPECT_TRUE(table.dealButton);
}

TEST_F(TutorialTest, WithoutAScriptTheWindowSaysSoAndNextShowsTheRules) {
  // Without a script the window explains, at font size 9; Next puts the rules into the table's
  // message and hides itself, and closing asks nothing.
  table.dealButton = false;
  tutorial.Open();
  EXPECT_EQ(window.text,
            "That the tutorial.txt file was not found? \r\n\r\nCreate a text file named tutorial.txt using NotePad with "
            "1 instruction per line. Then place it in the same directory as the application. ");
  EXPECT_EQ(board.fontSize, 9);
  tutorial.NextClicked();
  EXPECT_EQ(table.message.rfind("Legal Moves:\r\n\r\nCenter Foundation:", 0), 0u);
  EXPECT_FALSE(window.nextShown);
  EXPECT_FALSE(table.dealButton);
  EXPECT_TRUE(tutorial.CloseClicked());  // no question
  EXPECT_TRUE(platform.questions.empty());
}

TEST_F(TutorialTest, TheDealIsShownAndWaitsForNextBeforeTheComputerStarts) {
  // A dealt position is stored under kTutorialRecord. Next moves from step 1 to the deal step,
  // which shows the deal button and the tip at the right edge with Next hidden.
  const GameState deal = test::DealtPosition(2);
  GameRec rec;
  SaveGameRec(rec, deal, "00:00:00");
  records.saved.file(GameFile::Saved).Write(kTutorialRecord, EncodeGameRec(rec));

  WriteScript({"Welcome.", "Deal.", "The board.", "More."});
  tutorial.Open();
  tutorial.NextClicked();
  EXPECT_TRUE(table.dealButton);
  EXPECT_TRUE(board.tip);
  EXPECT_TRUE(window.movedRight);
  EXPECT_FALSE(window.nextShown);
  window.onWait = [&] {
    EXPECT_EQ(opponent.turns, 0);  // the computer waits for the reader
    tutorial.NextClicked();
  };
  // The deal hides the tip and waits once with Next available; the opponent plays only after Next,
  // which leaves step 3 and Turn 1, and the deal is stored as the restart record.
  tutorial.DealClicked();
  EXPECT_FALSE(board.tip);
  EXPECT_EQ(window.waitsNextOn, (std::vector<bool>{true}));
  EXPECT_EQ(opponent.turns, 1);
  EXPECT_EQ(tutorial.StepNumber, 3);
  EXPECT_EQ(game.state.Turn, 1);
  EXPECT_EQ(records.saved.Read(GameFile::Saved, kRestartRecord).position.Reserve, deal.Reserve);
}

TEST_F(TutorialTest, AMissingOrDamagedDealLeavesAnEmptyBoardAndSaysWhy) {
  // First round: no record stored; second: a record whose reserve 1 holds card 7 three times.
  // Either way the board stays empty with no opponent turn and no message box, and the window says
  // why, naming a card for the damaged record.
  GameRec damaged;
  damaged.position.Turn = 2;
  test::SetReserve(damaged.position, 1, {7, 7, 7});  // one card three times, the rest nowhere
  for (const bool written : {false, true}) {
    SCOPED_TRACE(written ? "damaged" : "missing");
    if (written) records.saved.file(GameFile::Saved).Write(kTutorialRecord, EncodeGameRec(damaged));
    WriteScript({"Welcome.", "Deal.", "The board."});
    tutorial.Open();
    tutorial.NextClicked();
    tutorial.DealClicked();
    EXPECT_EQ(game.state.Turn, 0);
    EXPECT_EQ(game.state.ReserveCnt[1], 0);
    EXPECT_NE(window.text.find("could not be read"), std::string::npos);
    EXPECT_NE(window.text.find(written ? "card" : "No game is stored there."), std::string::npos) << window.text;
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(opponent.turns, 0);
    tutorial.Closed();
  }
}

}  // namespace
}  // namespace cv
