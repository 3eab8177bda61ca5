/*
 * Drives the player-name dialog through its widgets, found by object name, against the records
 * fixture's player file, board and platform fakes. Each test opens the records, sometimes adds
 * players with ChoosePlayer, then builds a dialog. It types or picks a name in Combo1 and presses
 * cmdOK or a key. Afterwards it checks the chosen record, the game's player name, the stored
 * preferences, the board's clear count and the message boxes. A refused name must leave the dialog
 * visible and the current player as before.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "fixture.h"
#include "records/name_dialog.h"
#include "support/widgets.h"

namespace cv {
namespace {

using test::Control;

class NameDialogTest : public test::RecordsFixture {
 protected:
  void AddPlayers(std::initializer_list<const char*> names) {
    // ChoosePlayer returns Full once ten records are taken, so a failed add stops the test here
    // rather than later.
    for (const char* n : names) ASSERT_NE(records.players.ChoosePlayer(n), Players::Choice::Full);
  }
  // Types a name into the box of a fresh dialog and presses OK.
  int Enter(NameDialog& dialog, const QString& name) {
    Control<QComboBox>(dialog, "Combo1")->setEditText(name);
    test::Click(dialog, "cmdOK");
    // A dialog that stays open keeps result 0, which equals QDialog::Rejected, so callers must
    // also check visibility or state.
    return dialog.result();
  }
};

TEST_F(NameDialogTest, TheFirstRunOffersAnEmptyBoxAndCreatesRecordOne) {
  Open();
  NameDialog dialog(game, records, nullptr);
  test::Shot(dialog, "frmName");
  // With no players the list holds one empty entry to type into.
  EXPECT_EQ(dialog.Names(), QStringList{""});
  // The count is taken before OK so the check below sees exactly one board clear caused by
  // accepting.
  const int clears = table.clears;
  EXPECT_EQ(Enter(dialog, "Anna"), QDialog::Accepted);
  EXPECT_EQ(records.players.PlayerRecord, 1);
  EXPECT_EQ(Player(1).name, "Anna");
  EXPECT_EQ(game.PlayerName, "Anna");
  EXPECT_EQ(table.clears, clears + 1);
}

TEST_F(NameDialogTest, TheListShowsTheCurrentPlayerFirstAndStopsAtTheFirstFreeRecord) {
  Open();
  AddPlayers({"Anna", "Bob", "Cleo", "Dan", "Eve"});
  // Blanking record 4's name makes it the first free record. The list stops there, so record 5 is
  // never shown and one empty entry closes the list.
  PlayerRec dan = Player(4);
  dan.name.clear();
  SetPlayer(4, dan);
  records.players.ChoosePlayer("Bob");
  NameDialog dialog(game, records, nullptr);
  // The current player comes first, the others follow in record order.
  EXPECT_EQ(dialog.Names(), (QStringList{"Bob", "Anna", "Cleo", ""}));
  EXPECT_EQ(Control<QComboBox>(dialog, "Combo1")->currentText(), "Bob");
  EXPECT_TRUE(Control<QComboBox>(dialog, "Combo1")->isEditable());
}

TEST_F(NameDialogTest, TenPlayersLockTheBoxToTheKnownNames) {
  Open();
  // With ten players there is no free record: the box is fixed to the names, has no empty entry
  // and starts with the last one chosen.
  for (int i = 1; i <= 10; ++i) AddPlayers({("P" + std::to_string(i)).c_str()});
  NameDialog dialog(game, records, nullptr);
  auto* box = Control<QComboBox>(dialog, "Combo1");
  EXPECT_FALSE(box->isEditable());
  EXPECT_EQ(dialog.Names().size(), 10);
  EXPECT_EQ(dialog.Names().front(), "P10");
  // Picking the fourth name from the fixed list switches to record 4.
  box->setCurrentText("P4");
  test::Click(dialog, "cmdOK");
  EXPECT_EQ(records.players.PlayerRecord, 4);
}

TEST_F(NameDialogTest, NamesAreComparedExactly) {
  OpenWithPlayer("Anna");
  {
    NameDialog dialog(game, records, nullptr);
    // Only a different letter case, yet a new record 2 is created.
    Enter(dialog, "anna");  // another letter case is another player
  }
  EXPECT_EQ(records.players.PlayerRecord, 2);
  EXPECT_EQ(Player(2).name, "anna");
  {
    NameDialog dialog(game, records, nullptr);
    Enter(dialog, "Anna");
  }
  EXPECT_EQ(records.players.PlayerRecord, 1);
}

TEST_F(NameDialogTest, AccentedNamesAreFoundAgainFromTheList) {
  Open();
  {
    NameDialog dialog(game, records, nullptr);
    Enter(dialog, "Ana Lúcia Conceição");
  }
  {
    NameDialog dialog(game, records, nullptr);
    // The letter u followed by a combining diaeresis is stored as the single precomposed
    // character, as the check below shows.
    Enter(dialog, QString::fromUtf8("Ju\u0308rgen"));  // the accent typed as a letter of its own
  }
  EXPECT_EQ(Player(2).name, "Jürgen");
  for (const char* name : {"Ana Lúcia Conceição", "Jürgen"}) {
    NameDialog dialog(game, records, nullptr);
    auto* box = Control<QComboBox>(dialog, "Combo1");
    // findText on the stored form finds each name again, and picking it must switch rather than
    // create.
    box->setCurrentIndex(box->findText(name));
    ASSERT_EQ(box->currentText(), name);
    test::Click(dialog, "cmdOK");
    EXPECT_EQ(game.PlayerName, name);
  }
  EXPECT_EQ(records.players.PlayerRecord, 2);
  // Record 3 stays empty: neither pick from the list created a new player.
  EXPECT_EQ(Player(3).name, "");  // nobody was created twice
}

TEST_F(NameDialogTest, ChoosingAnotherPlayerStoresTheCurrentPreferencesFirst) {
  OpenWithPlayer("Anna");
  AddPlayers({"Bob"});
  // The second player, added last, is current, so this change belongs to record 2.
  game.prefs.Structure = 1003;  // Bob's choice, not yet in his record
  const int clears = table.clears;
  NameDialog dialog(game, records, nullptr);
  Enter(dialog, "Anna");
  // The outgoing player's value is written to his record before record 1's own 1001 is loaded and
  // handed to the board.
  EXPECT_EQ(Player(2).prefs.Structure, 1003);
  EXPECT_EQ(game.prefs.Structure, 1001);
  EXPECT_EQ(table.applied.back().Structure, 1001);
  EXPECT_EQ(table.clears, clears + 1);
}

TEST_F(NameDialogTest, TheCurrentPlayersOwnNameChangesNothingButClearsTheBoard) {
  OpenWithPlayer("Anna");
  // The file bytes are captured to prove that re-entering the current name writes nothing.
  const auto before = test::FileBytes(home.Data("players.sav"));
  const size_t applied = table.applied.size();
  const int clears = table.clears;
  NameDialog dialog(game, records, nullptr);
  EXPECT_EQ(Enter(dialog, "Anna"), QDialog::Accepted);
  EXPECT_EQ(test::FileBytes(home.Data("players.sav")), before);
  EXPECT_EQ(table.applied.size(), applied);
  EXPECT_EQ(table.clears, clears + 1);
}

TEST_F(NameDialogTest, RefusedNamesKeepTheDialogOpenAndThePlayerUnchanged) {
  // Blank names, file-name characters and a character the player file cannot store each give their
  // own box.
  const struct {
    QString typed;
    std::string box;
  } cases[] = {
      {"", "Unknown Player|Please enter a name..."},
      {"   ", "Unknown Player|Please enter a name..."},
      {"a/b", "Non-standard filename character|Please do not use the following characters:  \r\n\r\n"
              "/ \\ : * . ? ! < > | \"\r\n\r\nPlease re-enter."},
      {"Mr. X", "Non-standard filename character|Please do not use the following characters:  \r\n\r\n"
                "/ \\ : * . ? ! < > | \"\r\n\r\nPlease re-enter."},
      {"Łukasz", "Unsupported character|The character \"Ł\" cannot be stored in a player name.\r\n\r\n"
                 "Please use only letters of Western European languages."},
  };
  OpenWithPlayer("Anna");
  for (const auto& c : cases) {
    platform.boxes.clear();
    const int clears = table.clears;
    NameDialog dialog(game, records, nullptr);
    // Shown first so that isVisible tells whether pressing OK closed it.
    dialog.show();
    Enter(dialog, c.typed);
    EXPECT_TRUE(dialog.isVisible()) << c.typed.toStdString();
    EXPECT_EQ(platform.boxes, std::vector<std::string>{c.box}) << c.typed.toStdString();
    EXPECT_EQ(game.PlayerName, "Anna");
    EXPECT_EQ(records.players.PlayerRecord, 1);
    // A refused name does not clear the board.
    EXPECT_EQ(table.clears, clears);
  }
}

TEST_F(NameDialogTest, EscapeLeavesThePlayerAsHeWasButNeverSkipsTheFirstName) {
  Open();
  NameDialog first(game, records, nullptr);
  first.show();
  // With no player yet, Escape must not close the dialog.
  test::Key(&first, Qt::Key_Escape);
  EXPECT_TRUE(first.isVisible());  // nobody plays yet: a name is needed

  // A player is chosen directly so the next dialog may be dismissed.
  records.players.ChoosePlayer("Anna");
  NameDialog later(game, records, nullptr);
  later.show();
  test::Key(&later, Qt::Key_Escape);
  EXPECT_FALSE(later.isVisible());
  EXPECT_EQ(later.result(), QDialog::Rejected);
  EXPECT_EQ(records.players.PlayerRecord, 1);
}

TEST_F(NameDialogTest, EnterInTheNameBoxPressesOk) {
  Open();
  NameDialog dialog(game, records, nullptr);
  dialog.show();
  auto* box = Control<QComboBox>(dialog, "Combo1");
  box->setEditText("Zoe");
  box->setFocus();
  // Return in the combo's line edit acts as OK and accepts the typed name.
  test::Key(box->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(game.PlayerName, "Zoe");
}

TEST_F(NameDialogTest, TheWindowIsDraggedByItsBodyAndLabel) {
  Open();
  NameDialog dialog(game, records, nullptr);
  dialog.move(100, 100);
  dialog.show();
  auto* label = Control<QLabel>(dialog, "Label1");
  const QPoint start = dialog.pos();
  // Press at (10, 10) in the label, then move to (50, 40): the dialog must follow by the
  // difference, 40 right and 30 down.
  test::Mouse(label, QEvent::MouseButtonPress, Qt::LeftButton, {10, 10});
  const QPointF to = label->mapToGlobal(QPointF(50, 40));
  // LeftButton is in the held buttons, so the move counts as a drag; sendEvent delivers it at
  // once.
  QMouseEvent move(QEvent::MouseMove, QPointF(50, 40), to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(label, &move);
  EXPECT_EQ(dialog.pos(), start + QPoint(40, 30));
}

}  // namespace
}  // namespace cv
