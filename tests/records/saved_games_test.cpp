/*
 * Checks the saved-games store in records.saved against the positions a game passes through. The
 * deal, each move and each turn handover fill backup records in "backup.sav" and a scratch undo
 * file. UndoMove, UndoTurn, BackupToPreviousTurn, SaveGame, RestoreSavedGame and Restart read
 * those records back. As the tests show, records 11 and 12 hold turn backups chosen by turn
 * parity, 13 the restart position and 14 the latest turn. A game saved in slot n keeps its own
 * deal in record n+20. game.UndoStep counts the positions held in the undo file.
 */
#include <gtest/gtest.h>

#include "fixture.h"

namespace cv {
namespace {

// The position alone, flags and clock left out, for comparing.
GameRecBytes Position(const GameState& s) {
  GameRec rec;
  SaveGameRec(rec, s, "");
  return EncodeGameRec(rec);
}

class SavedGamesTest : public test::RecordsFixture {
 protected:
  SavedGamesTest() : opponent(game) { game.SetOpponent(&opponent); }

  // One move of the local player: his Stock card onto the opponent's Waste.
  void Move() {
    game.SetSelection(PileKind::Player, kStock, game.state.StockTop(0));
    game.PlaceOnPlayerPile(kWaste, 2);
    game.TakeFromSource(PileKind::Player, kStock);
  }
  // The local player ends his turn; the opponent hands it straight back.
  void PassTurn() {
    // TurnOver must be set first, or HandOver would not end the local turn.
    game.TurnOver = true;
    game.HandOver();
  }
  // Decodes a record of "backup.sav"; the Position of its state is what the tests compare.
  GameRec Stored(int record) { return records.saved.Read(GameFile::Saved, record); }
  GameRecBytes StoredPosition(int record) { return Position(Stored(record).position); }

  test::PassingOpponent opponent;
};

TEST_F(SavedGamesTest, TheDealFillsBothBackupsTheRestartAndTheLatestTurn) {
  OpenWithPlayer("Anna");
  DealLocalFirst();
  const GameRecBytes dealt = Position(game.state);
  // Right after the deal, every turn backup and the restart record hold the deal, and the undo
  // file holds it as its first position.
  for (int r : {11, 12, 13, 14}) EXPECT_EQ(StoredPosition(r), dealt) << r;
  EXPECT_EQ(Position(records.saved.Read(GameFile::Undo, 1).position), dealt);
  EXPECT_EQ(game.UndoStep, 1);
}

TEST_F(SavedGamesTest, BackspaceTakesBackOneMoveAtATime) {
  OpenWithPlayer("Anna");
  DealLocalFirst();
  std::vector<GameRecBytes> seen{Position(game.state)};
  for (int i = 0; i < 3; ++i) {
    Move();
    seen.push_back(Position(game.state));
  }
  // The deal plus three moves gives four positions.
  EXPECT_EQ(game.UndoStep, 4);
  // Each UndoMove steps back one position: after it, state equals seen[i] and UndoStep is i + 1,
  // down to 1.
  for (int i = 2; i >= 0; --i) {
    records.saved.UndoMove();
    EXPECT_EQ(Position(game.state), seen[i]) << i;
    EXPECT_EQ(game.UndoStep, i + 1);
  }
  // An unchanged clear count shows that an UndoMove with only the deal left redraws nothing.
  const int clears = table.clears;
  records.saved.UndoMove();  // nothing left to take back
  EXPECT_EQ(table.clears, clears);
  EXPECT_EQ(Position(game.state), seen[0]);
  EXPECT_FALSE(records.saved.UndoMoveRequest);
  // Taking moves back never touches the turn backups.
  EXPECT_EQ(StoredPosition(12), seen[0]);
}

TEST_F(SavedGamesTest, DeleteAndPreviousTurnGoByTheTurnParity) {
  OpenWithPlayer("Anna");
  // Turn 2 is saved to record 11, and turn 3 to both 12 and 14, so the record used follows the
  // turn's parity.
  DealLocalFirst();                       // turn 1
  Move();
  PassTurn();                             // turn 2 begins
  const GameRecBytes turn2 = Position(game.state);
  EXPECT_EQ(StoredPosition(11), turn2);
  Move();
  PassTurn();                             // turn 3 begins
  ASSERT_EQ(game.state.TurnCount, 3);
  const GameRecBytes turn3 = Position(game.state);
  EXPECT_EQ(StoredPosition(12), turn3);
  EXPECT_EQ(StoredPosition(14), turn3);
  Move();
  Move();

  // The undo file restarts with this position as its only entry.
  records.saved.UndoTurn();               // Delete: back to the start of turn 3 (record 12)
  EXPECT_EQ(Position(game.state), turn3);
  EXPECT_EQ(game.UndoStep, 1);
  EXPECT_EQ(Position(records.saved.Read(GameFile::Undo, 1).position), turn3);
  EXPECT_EQ(StoredPosition(11), turn2);   // the backups stay as they were

  Move();
  // Both backups then hold turn 2, Turn is back to the local player, and RestoringBackup is
  // cleared again once the restore is done.
  records.saved.BackupToPreviousTurn(false);  // F4 in an odd turn: record 11, turn 2
  EXPECT_EQ(Position(game.state), turn2);
  EXPECT_EQ(game.state.Turn, 1);
  EXPECT_FALSE(records.saved.RestoringBackup);
  // Both backups now hold the position restored, so F4 again stays there.
  EXPECT_EQ(StoredPosition(11), turn2);
  EXPECT_EQ(StoredPosition(12), turn2);
}

TEST_F(SavedGamesTest, PreviousTurnIsRefusedWhenNoTurnIsRecorded) {
  OpenWithPlayer("Anna");
  // With no game dealt there is no turn backup; the refusal box appears and the table is not
  // cleared.
  records.saved.BackupToPreviousTurn(false);
  EXPECT_EQ(platform.boxes, std::vector<std::string>{"Previous Turn|No previous turn to backup to."});
  EXPECT_EQ(table.clears, 0);
}

TEST_F(SavedGamesTest, ASavedGameComesBackWithItsOwnRestartPosition) {
  OpenWithPlayer("Anna");
  DealLocalFirst();
  const GameRecBytes dealt = Position(game.state);
  Move();
  PassTurn();
  Move();
  const GameRecBytes saved = Position(game.state);
  // Stores the current position in record 3 and this game's deal in record 23.
  records.saved.SaveGame(3, "Tuesday");
  EXPECT_EQ(StoredPosition(3), saved);
  EXPECT_EQ(StoredPosition(23), dealt);
  const auto file = test::FileBytes(home.Data("backup.sav"));
  // The label sits 1814 bytes into record 3, padded with spaces to 30 bytes.
  EXPECT_EQ(std::string(file.begin() + 2 * 1852 + 1814, file.begin() + 2 * 1852 + 1844),
            "Tuesday                       ");

  // Another game, then the saved one again.
  DealLocalFirst();
  Move();
  // Stopped here so the check below shows that the restore starts the clock again.
  table.clockRunning = false;
  ASSERT_TRUE(records.saved.RestoreSavedGame(3));
  EXPECT_EQ(Position(game.state), saved);
  EXPECT_TRUE(table.clockRunning);
  EXPECT_FALSE(game.GameOver);
  EXPECT_FALSE(table.dealButton);
  // After the restore, the restart record holds that game's deal, both turn backups hold the
  // restored position, and the undo file starts over.
  EXPECT_EQ(StoredPosition(13), dealt);  // restart goes to that game's own deal
  EXPECT_EQ(StoredPosition(11), saved);
  EXPECT_EQ(StoredPosition(12), saved);
  EXPECT_EQ(game.UndoStep, 1);
  EXPECT_EQ(table.CountLabel(PileKind::Opponent, kWaste), "2");

  Move();
  const int turns = opponent.turns;
  records.saved.Restart(true);
  EXPECT_EQ(Position(game.state), dealt);
  EXPECT_EQ(game.state.Turn, 1);
  EXPECT_EQ(game.state.TurnCount, 1);
  // The opponent did not play, so the local player moves first again.
  EXPECT_EQ(opponent.turns, turns);  // the same first player: the local one
}

TEST_F(SavedGamesTest, RestartWithTheOtherPlayerFirstLetsTheComputerPlayAtOnce) {
  OpenWithPlayer("Anna");
  DealLocalFirst();
  Move();
  records.saved.Restart(false);
  // The opponent plays one turn at once and hands back, which makes this turn 2.
  EXPECT_EQ(opponent.turns, 1);
  EXPECT_EQ(game.state.Turn, 1);  // handed back
  EXPECT_EQ(game.state.TurnCount, 2);
}

TEST_F(SavedGamesTest, ARestoredSampleGameShowsItsLabelAndNumber) {
  OpenWithPlayer("Anna");
  DealLocalFirst();
  records.saved.SaveGame(5, "Sample Game Number 10");
  game.SampleGame = true;
  ASSERT_TRUE(records.saved.RestoreSavedGame(5));
  // With SampleGame set, the number is read back out of the label into SampleNumber, and the label
  // appears after the player's name in panel 1.
  EXPECT_EQ(table.panels[1], "Anna   Sample Game Number 10");
  EXPECT_EQ(records.saved.SampleNumber, 10);
}

TEST_F(SavedGamesTest, DamagedOrEmptyRecordsAreRefusedAndTheGameGoesOn) {
  OpenWithPlayer("Anna");
  DealLocalFirst();
  Move();
  const GameRecBytes before = Position(game.state);
  records.saved.SaveGame(2, "good");
  const GameRecBytes restart = StoredPosition(13);

  struct Case {
    const char* what;
    void (*damage)(GameRec&);
  };
  // Each damage is applied to a good copy of slot 2 and written to slot 4. Every restore must then
  // fail with one box, no table clear, no change to the position and an untouched restart record.
  const Case cases[] = {
      {"a card twice", [](GameRec& r) { r.position.Tableau[1][1] = r.position.Tableau[2][1]; }},
      {"a negative count", [](GameRec& r) { r.position.StockCnt[0] = -3; }},
      {"a count past the pile", [](GameRec& r) { r.position.TableauCnt[4] = 14; }},
      {"nobody on turn", [](GameRec& r) { r.position.Turn = 7; }},
  };
  RecordFile& file = records.saved.file(GameFile::Saved);
  for (const Case& c : cases) {
    GameRec rec = Stored(2);
    c.damage(rec);
    file.Write(4, EncodeGameRec(rec));
    platform.boxes.clear();
    const int clears = table.clears;
    EXPECT_FALSE(records.saved.RestoreSavedGame(4)) << c.what;
    EXPECT_EQ(platform.boxes.size(), 1u) << c.what;
    EXPECT_EQ(table.clears, clears) << c.what;
    EXPECT_EQ(Position(game.state), before) << c.what;
    EXPECT_EQ(StoredPosition(13), restart) << c.what;
  }
  platform.boxes.clear();
  // A record that was never written is refused with its own message.
  EXPECT_FALSE(records.saved.RestoreSavedGame(9));  // never written
  ASSERT_EQ(platform.boxes.size(), 1u);
  EXPECT_NE(platform.boxes[0].find("No game is stored there."), std::string::npos);

  // A short file: the slot's restart position is missing, so the restart record
  // becomes the slot itself rather than an empty position.
  std::vector<uint8_t> bytes = test::FileBytes(home.Data("backup.sav"));
  bytes.resize(21 * 1852 + 100);  // record 22 cut short
  test::SetFileBytes(home.Data("backup.sav"), bytes);
  ASSERT_TRUE(records.saved.RestoreSavedGame(2));
  EXPECT_EQ(StoredPosition(13), StoredPosition(2));
}

TEST_F(SavedGamesTest, WithoutAnUndoFileTheGameGoesOnUnaskedAndOnlyBackspaceIsLost) {
  // A folder where the scratch file would go means the undo file cannot be created.
  std::filesystem::create_directory(home.Data("~tempmoves.sav"));  // the scratch file cannot be made
  OpenWithPlayer("Anna");
  DealLocalFirst();
  const GameRecBytes dealt = Position(game.state);
  Move();
  const GameRecBytes moved = Position(game.state);
  // With no undo file, Backspace does nothing, but Delete still works from record 12, and shutdown
  // shows no box and leaves the folder alone.
  records.saved.UndoMove();
  EXPECT_EQ(Position(game.state), moved);
  records.saved.UndoTurn();  // Delete goes by the turn backup
  EXPECT_EQ(Position(game.state), dealt);
  records.Shutdown(std::nullopt);
  EXPECT_TRUE(platform.boxes.empty());
  EXPECT_TRUE(std::filesystem::is_directory(home.Data("~tempmoves.sav")));
}

TEST_F(SavedGamesTest, TheUndoFileIsDeletedAtShutdown) {
  OpenWithPlayer("Anna");
  DealLocalFirst();
  EXPECT_TRUE(std::filesystem::exists(home.Data("~tempmoves.sav")));
  records.Shutdown(std::nullopt);
  // The scratch undo file is removed at shutdown, while the saved games stay.
  EXPECT_FALSE(std::filesystem::exists(home.Data("~tempmoves.sav")));
  EXPECT_TRUE(std::filesystem::exists(home.Data("backup.sav")));
}

}  // namespace
}  // namespace cv
