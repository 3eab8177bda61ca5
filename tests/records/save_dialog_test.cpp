/*
 * Drives the save and restore dialog through its own widgets. Each test builds a dialog over the
 * fixture's game and records, clicks slot boxes and the "cmdSave" or "Command2" buttons, then
 * reads back SaveSlot, SaveLabel, DialogCancelled and NetworkRestore. The dialog only reports a
 * choice; the tests pass that choice to records.saved.SaveGame or RestoreSavedGame, so a round
 * trip checks both the dialog and the stored records. The fixture's platform counts beeps, records
 * questions and message boxes, and hands out scripted answers. Boxes 1 to 10 are game slots, and
 * box 11 is the "Previous Turn" entry.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "fixture.h"
#include "records/save_dialog.h"
#include "records/slot_labels.h"
#include "support/widgets.h"

namespace cv {
namespace {

using test::Control;

// Encodes the state passed in with an empty label, so two snapshots compare as plain bytes
// whatever description a slot carries.
GameRecBytes Position(const GameState& s) {
  GameRec rec;
  SaveGameRec(rec, s, "");
  return EncodeGameRec(rec);
}

class SaveDialogTest : public test::RecordsFixture {
 protected:
  // The opponent is built from the base fixture's game before this body runs, so SetOpponent
  // receives a fully built object.
  SaveDialogTest() : opponent(game) { game.SetOpponent(&opponent); }

  // The local player's Stock card onto the opponent's Waste.
  void Move() {
    game.SetSelection(PileKind::Player, kStock, game.state.StockTop(0));
    game.PlaceOnPlayerPile(kWaste, 2);
    // The card leaves the Stock only after it lands on the Waste, so the selection set above must
    // still describe it when PlaceOnPlayerPile runs.
    game.TakeFromSource(PileKind::Player, kStock);
  }
  // Finds the "Text1" line edit whose index is `slot`, so the numbers used in the tests are the
  // dialog's slot numbers.
  QLineEdit* Box(const SaveDialog& d, int slot) { return Control<QLineEdit>(d, "Text1", slot); }
  void ClickBox(const SaveDialog& d, int slot) { test::MouseClick(Box(d, slot)); }
  // A slot written with a label, as a save would leave it.
  void StoreSlot(int slot, const std::string& label) { records.saved.SaveGame(slot, label); }

  test::PassingOpponent opponent;
};

TEST_F(SaveDialogTest, SaveThenRestoreThenRestartFollowTheSavedGame) {
  OpenWithPlayer("Anna");
  DealLocalFirst();
  // Taken before any move, so the restart at the end can be checked against the deal that the save
  // recorded.
  const GameRecBytes dealt = Position(game.state);
  Move();
  const GameRecBytes saved = Position(game.state);
  {
    SaveDialog dialog(game, records, SaveDialog::kSave, false);
    test::Shot(dialog, "frmSave-save");
    // An empty slot shows "game", two spaces and its number.
    EXPECT_EQ(Box(dialog, 4)->text(), "game  4");
    // Box 11 exists but stays hidden while saving.
    EXPECT_FALSE(Box(dialog, 11)->isVisibleTo(&dialog));
    EXPECT_EQ(Control<QPushButton>(dialog, "cmdSave")->text(), "Save");
    ClickBox(dialog, 4);
    // A proposal of date and time, selected so that typing replaces it.
    EXPECT_TRUE(Box(dialog, 4)->text().contains('_'));
    EXPECT_TRUE(Box(dialog, 4)->hasSelectedText());
    // The surrounding spaces are there to show that SaveLabel trims both ends.
    Box(dialog, 4)->setText("  before the big move ");
    test::Click(dialog, "cmdSave");
    ASSERT_FALSE(dialog.DialogCancelled());
    EXPECT_EQ(dialog.SaveSlot(), 4);
    EXPECT_EQ(dialog.SaveLabel(), "before the big move");
    // The dialog itself writes nothing, so the test stores the game under the slot and label it
    // returned.
    records.saved.SaveGame(dialog.SaveSlot(), dialog.SaveLabel());
  }
  // Two more moves make the restore visibly change the position.
  Move();
  Move();
  {
    SaveDialog dialog(game, records, SaveDialog::kRestore, false);
    test::Shot(dialog, "frmSave-restore");
    // Only slot 4 holds a game, so it is the only game slot enabled for restoring.
    for (int s = 1; s <= 10; ++s) EXPECT_EQ(Box(dialog, s)->isEnabled(), s == 4) << s;
    EXPECT_EQ(Box(dialog, 4)->text(), "before the big move");
    EXPECT_TRUE(Box(dialog, 11)->isVisibleTo(&dialog));
    EXPECT_EQ(Box(dialog, 11)->text(), "Previous Turn");
    EXPECT_EQ(Control<QPushButton>(dialog, "cmdSave")->text(), "Restore");
    ClickBox(dialog, 4);
    test::Click(dialog, "cmdSave");
    ASSERT_FALSE(dialog.DialogCancelled());
    ASSERT_EQ(dialog.SaveSlot(), 4);
    ASSERT_TRUE(records.saved.RestoreSavedGame(dialog.SaveSlot()));
  }
  EXPECT_EQ(Position(game.state), saved);
  // true keeps the local player first; the position returns to the deal that was stored with slot
  // 4, not to the moves made after it.
  records.saved.Restart(true);
  EXPECT_EQ(Position(game.state), dealt);  // the saved game's own deal
}

// Each case sets the match, sample and network flags, then saves slot 4 and checks the label that
// comes out. Inside a match, an empty description becomes "Match " plus the slot's default text.
// The player's own words get "Match " put in front, unless they already contain it. Any text is
// cut to 30 characters. A sample game's box is read-only and gets its label from SampleNumber. A
// network save is prefixed with "^^".
TEST_F(SaveDialogTest, DescriptionsFollowTheMatchSampleAndNetworkState) {
  OpenWithPlayer("Anna");
  DealLocalFirst();
  struct Case {
    const char* what;
    bool match, sample, network;
    QString typed;  // null: keep what the dialog proposes
    std::string label;
  };
  const Case cases[] = {
      {"emptied during a match", true, false, false, "", "Match saved game 4"},
      {"own words during a match", true, false, false, "big one", "Match big one"},
      {"already a match", true, false, false, "my Match", "my Match"},
      {"too long", false, false, false, "123456789012345678901234567890XYZ", "123456789012345678901234567890"},
      {"sample game", false, true, false, QString(), "Sample Game Number 7"},
      {"network save", false, false, true, "with Bob", "^^with Bob"},
  };
  // Feeds the "Sample Game Number 7" case; it has no effect on the others.
  records.saved.SampleNumber = 7;
  for (const Case& c : cases) {
    records.match.MatchOn = c.match;
    game.SampleGame = c.sample;
    game.netState = c.network ? 1 : 0;
    SaveDialog dialog(game, records, SaveDialog::kSave, false);
    ClickBox(dialog, 4);
    EXPECT_EQ(Box(dialog, 4)->isReadOnly(), c.sample) << c.what;
    // A null QString means no typing, so the label comes from the dialog's own proposal; an empty
    // one clears the box.
    if (!c.typed.isNull()) Box(dialog, 4)->setText(c.typed);
    test::Click(dialog, "cmdSave");
    EXPECT_EQ(dialog.SaveLabel(), c.label) << c.what;
  }
}

TEST_F(SaveDialogTest, TheProposalCarriesMatchNetworkAndTheOpponentsName) {
  OpenWithPlayer("Anna");
  DealLocalFirst();
  platform.now = 46000.5;  // 12/9/25 at noon
  records.match.MatchOn = true;
  game.netState = 1;
  game.OpponentName = "Bob";
  SaveDialog dialog(game, records, SaveDialog::kSave, false);
  // With netState 1 the button itself reads "NET Save", before any slot is clicked.
  EXPECT_EQ(Control<QPushButton>(dialog, "cmdSave")->text(), "NET Save");
  ClickBox(dialog, 2);
  // The proposal is built as "Match", then "NET", then the date and time joined by '_', then the
  // opponent's name, all separated by spaces.
  EXPECT_EQ(Box(dialog, 2)->text(), "Match NET 12/9/25_12:00 PM Bob");
}

TEST_F(SaveDialogTest, ChoosingAnotherSlotPutsTheFirstOneBack) {
  OpenWithPlayer("Anna");
  DealLocalFirst();
  StoreSlot(1, "kept");
  SaveDialog dialog(game, records, SaveDialog::kSave, false);
  ClickBox(dialog, 1);
  // Clicking a slot to save replaces its stored label with a proposal.
  EXPECT_NE(Box(dialog, 1)->text(), "kept");
  ClickBox(dialog, 3);
  EXPECT_EQ(Box(dialog, 1)->text(), "kept");
  // The left slot gets back both its stored text and the normal base colour; the chosen slot is
  // marked with the tooltip base colour.
  EXPECT_EQ(Box(dialog, 1)->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
  EXPECT_EQ(Box(dialog, 3)->palette().color(QPalette::Base), QApplication::palette().color(QPalette::ToolTipBase));
}

// In both modes, pressing the action button with no slot chosen keeps the dialog open, shows the
// prompt in "Label1" and beeps once. That gives two beeps over the loop.
TEST_F(SaveDialogTest, ActingWithoutASlotAsksForOne) {
  OpenWithPlayer("Anna");
  DealLocalFirst();
  for (int mode : {SaveDialog::kSave, SaveDialog::kRestore}) {
    SaveDialog dialog(game, records, mode, false);
    dialog.show();
    test::Click(dialog, "cmdSave");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Control<QLabel>(dialog, "Label1")->text(), "Select a game slot!");
  }
  EXPECT_EQ(platform.beeps, 2);
}

TEST_F(SaveDialogTest, CancelAsksOnlyWhenASlotWasChosenForSaving) {
  OpenWithPlayer("Anna");
  DealLocalFirst();
  const std::string question = "Did you want to save this game?\r\nClick the Save button to save.";
  {
    SaveDialog dialog(game, records, SaveDialog::kSave, false);
    dialog.show();
    // Cancel with no slot chosen closes the dialog and asks nothing.
    test::Click(dialog, "Command2");
    EXPECT_TRUE(platform.questions.empty());
    EXPECT_TRUE(dialog.DialogCancelled());
    EXPECT_FALSE(dialog.isVisible());
  }
  {
    SaveDialog dialog(game, records, SaveDialog::kSave, false);
    dialog.show();
    ClickBox(dialog, 2);
    // The answers are used in order: Yes for the Cancel click, then No for the Escape key.
    platform.answers = {true, false};
    test::Click(dialog, "Command2");  // Yes: back to saving
    EXPECT_TRUE(dialog.isVisible());
    test::Key(&dialog, Qt::Key_Escape);  // Escape asks as Cancel does; No: cancelled
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.DialogCancelled());
    EXPECT_EQ(platform.questions, (std::vector<std::string>{question, question}));
  }
  {
    SaveDialog dialog(game, records, SaveDialog::kSave, false);
    dialog.show();
    ClickBox(dialog, 2);
    // The question count stays at 2 from the previous block.
    dialog.close();  // the close box cancels without asking
    EXPECT_TRUE(dialog.DialogCancelled());
    EXPECT_EQ(platform.questions.size(), 2u);
  }
}

// A character the store cannot hold is named in "Label1", costs one beep and keeps the dialog
// open. Accented text that it can hold survives the save and shows unchanged in both modes.
TEST_F(SaveDialogTest, AccentedDescriptionsComeBackWholeAndOthersAreRefused) {
  OpenWithPlayer("Anna");
  DealLocalFirst();
  const QString description = "Ação às três: João e Conceição";  // 30 characters
  {
    SaveDialog dialog(game, records, SaveDialog::kSave, false);
    dialog.show();
    ClickBox(dialog, 3);
    Box(dialog, 3)->setText("Partie à Łódź");
    test::Click(dialog, "cmdSave");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Control<QLabel>(dialog, "Label1")->text(), "\"Ł\" cannot be stored: please retype.");
    EXPECT_EQ(platform.beeps, 1);
    Box(dialog, 3)->setText(description);
    test::Click(dialog, "cmdSave");
    ASSERT_FALSE(dialog.DialogCancelled());
    EXPECT_EQ(dialog.SaveLabel(), description.toStdString());
    records.saved.SaveGame(dialog.SaveSlot(), dialog.SaveLabel());
  }
  // Fresh dialogs read the label back from the stored records.
  for (int mode : {SaveDialog::kSave, SaveDialog::kRestore}) {
    SaveDialog dialog(game, records, mode, false);
    EXPECT_EQ(Box(dialog, 3)->text(), description) << mode;
  }
}

// A label starting with "^^" marks a network save and is shown without that prefix. Offline,
// clicking such a slot shows a refusal box and chooses nothing. A dialog built with true as its
// last argument still lets the slot be chosen, but not as a network restore. Online, the restore
// is allowed and flagged as a network one.
TEST_F(SaveDialogTest, NetworkSavesAreRestoredOnlyOnline) {
  OpenWithPlayer("Anna");
  DealLocalFirst();
  StoreSlot(2, "^^NET with Bob");
  const std::string refusal = "Internet Game|Saved Internet games can only be restored online from the Internet Menu.";
  {
    SaveDialog dialog(game, records, SaveDialog::kRestore, false);
    dialog.show();
    EXPECT_EQ(Box(dialog, 2)->text(), "NET with Bob");
    ClickBox(dialog, 2);
    EXPECT_EQ(platform.boxes, std::vector<std::string>{refusal});
    test::Click(dialog, "cmdSave");
    EXPECT_TRUE(dialog.isVisible());  // nothing chosen
    EXPECT_EQ(Control<QLabel>(dialog, "Label1")->text(), "Select a game slot!");
  }
  {
    SaveDialog inspecting(game, records, SaveDialog::kRestore, true);
    ClickBox(inspecting, 2);
    test::Click(inspecting, "cmdSave");
    EXPECT_EQ(inspecting.SaveSlot(), 2);
    EXPECT_FALSE(inspecting.NetworkRestore());
  }
  game.netState = 1;
  SaveDialog online(game, records, SaveDialog::kRestore, false);
  EXPECT_FALSE(Box(online, 11)->isVisibleTo(&online));
  ClickBox(online, 2);
  test::Click(online, "cmdSave");
  EXPECT_EQ(online.SaveSlot(), 2);
  EXPECT_TRUE(online.NetworkRestore());
  // The online click adds no box; the single one comes from the offline dialog.
  EXPECT_EQ(platform.boxes.size(), 1u);
}

TEST_F(SaveDialogTest, WithNoGameInPlayThePreviousTurnCannotBeChosen) {
  OpenWithPlayer("Anna");
  SaveDialog dialog(game, records, SaveDialog::kRestore, false);
  // With no game dealt there is no previous turn, so box 11 is disabled.
  EXPECT_FALSE(Box(dialog, 11)->isEnabled());
  DealLocalFirst();
  SaveDialog inGame(game, records, SaveDialog::kRestore, false);
  ASSERT_TRUE(Box(inGame, 11)->isEnabled());
  ClickBox(inGame, 11);
  test::Click(inGame, "cmdSave");
  EXPECT_EQ(inGame.SaveSlot(), 11);
}

TEST_F(SaveDialogTest, TabbingToASlotChoosesIt) {
  OpenWithPlayer("Anna");
  DealLocalFirst();
  SaveDialog dialog(game, records, SaveDialog::kSave, false);
  dialog.show();
  // Focus arriving by Tab chooses the slot just as a mouse click does.
  QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(Box(dialog, 5), &focus);
  test::Click(dialog, "cmdSave");
  EXPECT_EQ(dialog.SaveSlot(), 5);
  EXPECT_FALSE(dialog.DialogCancelled());
}

}  // namespace
}  // namespace cv
