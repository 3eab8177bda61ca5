/*
 * Keeps stored positions in two record files: the saved-game file holds slots, turn backups and
 * the restart position, and the undo file holds the positions of the current turn. Writes encode a
 * GameRec into a fixed-size record and reads decode it. Every restore passes through ReadPosition,
 * which checks the position before RestoreGame clears the board and loads it. The undo methods set
 * UndoMoveRequest, UndoTurnRequest or RestoringBackup around their RestoreGame call, so it skips
 * rewriting backups and the undo file.
 */
#include "saved_games.h"

#include <cstdio>

#include "engine/invariants.h"
#include "engine/text.h"
#include "show_position.h"
#include "slot_labels.h"

namespace cv {
namespace {

constexpr int kPanelPlayer = 1;

// Used only to name the file in the refusal message.
std::string FileName(GameFile f) { return f == GameFile::Saved ? "backup.sav" : "~tempmoves.sav"; }

}  // namespace

void SavedGames::Close() {
  saved_.Close();
  if (undo_.IsOpen()) {
    undo_.Close();
    std::remove(UndoPath().c_str());
  }
}

// The image starts zeroed, so a record shorter than it leaves the rest zero.
GameRec SavedGames::Read(GameFile f, int record) const {
  const auto bytes = (f == GameFile::Saved ? saved_ : undo_).Read(record);
  GameRecBytes image{};
  std::copy(bytes.begin(), bytes.end(), image.begin());
  return DecodeGameRec(image);
}

void SavedGames::WriteRecord(int record, const GameRec& rec) { saved_.Write(record, EncodeGameRec(rec)); }

void SavedGames::WriteUndoRecord(int step, const GameRec& rec) {
  // Without an open undo file, moves are simply not recorded.
  if (undo_.IsOpen()) undo_.Write(step, EncodeGameRec(rec));
}

// Step 1 of the undo file is the position the turn starts from.
void SavedGames::StartUndoFile() {
  g_.UndoStep = 1;
  g_.SaveGameRec();
  WriteUndoRecord(1, g_.gameRec);
}

void SavedGames::SaveTurnBackup() {
  const int16_t n = g_.state.TurnCount;
  // TurnCount 3 writes record 12 and 4 writes 11. The deal (0) writes 12, then also 11 and 13.
  SaveSlot = static_cast<int16_t>(n == 0 || n % 2 != 0 ? kOddTurnBackup : kEvenTurnBackup);
  g_.SaveGameRec();
  WriteRecord(SaveSlot, g_.gameRec);
  WriteRecord(kLatestTurnRecord, g_.gameRec);
  if (n == 0) {
    WriteRecord(kEvenTurnBackup, g_.gameRec);
    WriteRecord(kRestartRecord, g_.gameRec);
  }
}

std::optional<GameRec> SavedGames::ReadPosition(GameFile f, int record) {
  GameRec rec = Read(f, record);
  GameState probe;
  // Decoded into a scratch state, so a refused record leaves the board untouched.
  LoadGameRec(rec, probe);
  std::string problem;
  // Turn 0 with a failing check means an empty record. Turn 0 that passes the check falls to the
  // next branch and is reported as nobody on turn.
  if (probe.Turn == 0 && CheckPosition(probe) != "")
    problem = "No game is stored there.";
  else if (probe.Turn != 1 && probe.Turn != 2)
    problem = "It says nobody is on turn.";
  else
    problem = CheckPosition(probe);
  if (problem.empty()) return rec;
  const std::string br(kCrLf);
  g_.platform().MessageBox("The position in record " + std::to_string(record) + " of " + FileName(f) +
                               " cannot be put on the board." + br + problem,
                           "Restore", MessageIcon::Exclamation);
  return std::nullopt;
}

bool SavedGames::RestoreGame(int record, GameFile f, int tossFlag) {
  const std::optional<GameRec> rec = ReadPosition(f, record);
  if (!rec) return false;
  // Read before the board changes, since the flags tell which caller is restoring.
  const bool undoRunning = UndoMoveRequest || UndoTurnRequest;

  // Clearing the board does not end the turn count: the backups go by its parity.
  const int16_t turnCount = g_.state.TurnCount;
  g_.ClearBoard();
  g_.state.TurnCount = turnCount;
  if (g_.NetworkGame()) g_.table().EnablePiles(false);
  g_.table().ShowDealButton(false);

  g_.gameRec = *rec;
  g_.LoadGameRec();
  g_.ShowCardCounts();
  // The toss flag 99 hands the move to the other player.
  if (tossFlag == kOtherPlayerFirst) g_.state.Turn = g_.state.Turn == 1 ? 2 : 1;
  if (!g_.TutorialOn) ShowPosition(g_);
  g_.GameOver = false;

  // Skipped while undoing, because the undo reads these very backups.
  if (!undoRunning && f == GameFile::Saved) {
    // Both turn backups become the position now on the board, whoever is to move.
    GameRec restored = *rec;
    restored.position.Turn = g_.state.Turn;
    WriteRecord(kEvenTurnBackup, restored);
    WriteRecord(kOddTurnBackup, restored);
  }
  // For a sample game the label goes to the status panel, and its trailing number becomes
  // SampleNumber; "Sample Game Number 7" gives 7.
  if (record != kRestartRecord && !undoRunning && !RestoringBackup && g_.SampleGame) {
    const std::string label = ShownLabel(rec->label);
    g_.table().SetStatusPanel(kPanelPlayer, g_.PlayerName + "   " + label);
    SampleNumber = TrailingNumber(label);
  }
  // A restart begins the count again at 1.
  if (record == kRestartRecord) g_.state.TurnCount = 1;
  // The undo file restarts from the restored position, except during UndoMove, which walks back
  // through its existing records.
  if (!UndoMoveRequest && !g_.NetworkGame()) StartUndoFile();
  if (f == GameFile::Saved && record >= 1 && record <= kSlotCount) {
    // The saved game's own deal becomes the restart position, when it was kept.
    const GameRec restart = Read(GameFile::Saved, record + kSlotRestartOffset);
    GameState probe;
    LoadGameRec(restart, probe);
    // Only a record that passes the same checks as ReadPosition replaces record 13.
    if (CheckPosition(probe).empty() && (probe.Turn == 1 || probe.Turn == 2)) WriteRecord(kRestartRecord, restart);
  }

  if (!g_.TutorialOn) g_.table().RunGameClock(true);
  if (g_.NetworkGame()) return true;
  g_.ShowWhoseTurn();
  // The computer is on turn; in a tutorial the position becomes the restart record first.
  if (g_.state.Turn == 2) {
    if (g_.TutorialOn) {
      WriteRecord(kRestartRecord, g_.gameRec);
      g_.state.TurnCount = 1;
    }
    if (g_.opponent()) g_.opponent()->PlayTurn();
    // A close asked for during the computer's turn is carried out here.
    if (g_.Closing) {
      g_.ComputerBusy = false;
      g_.table().CloseBoard();
    }
  }
  return true;
}

void SavedGames::SaveGame(int slot, std::string_view label) {
  // Slots outside 1..10 are ignored. Slot 3 stores the game in record 3 and its restart position
  // in 23.
  if (slot < 1 || slot > kSlotCount) return;
  SaveSlot = static_cast<int16_t>(slot);
  g_.SaveGameRec();
  // The record pads it with blanks.
  g_.gameRec.label = FirstChars(label, kGameRecLabelSize);
  WriteRecord(slot, g_.gameRec);
  WriteRecord(slot + kSlotRestartOffset, Read(GameFile::Saved, kRestartRecord));
}

bool SavedGames::RestoreSavedGame(int slot) {
  const std::optional<GameRec> rec = ReadPosition(GameFile::Saved, slot);
  if (!rec) return false;
  SaveSlot = static_cast<int16_t>(slot);
  // RestoreGame then replaces record 13 with the slot's own restart record, when that record is
  // valid.
  WriteRecord(kRestartRecord, *rec);
  return RestoreGame(slot, GameFile::Saved, 0);
}

void SavedGames::UndoMove() {
  if (g_.NetworkGame() || g_.state.Turn != 1) return;
  UndoMoveRequest = true;
  // Step 1 is the turn's start, so there is nothing to undo below step 2. UndoStep 4 restores
  // record 3 and, on success, becomes 3.
  if (g_.UndoStep > 1 && undo_.IsOpen()) {
    SaveSlot = static_cast<int16_t>(g_.UndoStep - 1);
    if (RestoreGame(SaveSlot, GameFile::Undo, 0)) --g_.UndoStep;
  }
  UndoMoveRequest = false;
}

void SavedGames::UndoTurn() {
  if (g_.NetworkGame() || g_.state.Turn != 1) return;
  UndoTurnRequest = true;
  // The same parity rule as SaveTurnBackup: this turn's starting position.
  SaveSlot = static_cast<int16_t>(g_.state.TurnCount % 2 != 0 ? kOddTurnBackup : kEvenTurnBackup);
  RestoreGame(SaveSlot, GameFile::Saved, 0);
  UndoTurnRequest = false;
}

void SavedGames::BackupToPreviousTurn(bool inspectMode) {
  // Inspect mode may go back even before any turn was counted.
  if (g_.state.TurnCount == 0 && !inspectMode) {
    g_.platform().MessageBox("No previous turn to backup to.", "Previous Turn", MessageIcon::Information);
    return;
  }
  RestoringBackup = true;
  // The opposite parity: an even count restores 12, the backup of the odd turn before it.
  SaveSlot = static_cast<int16_t>(g_.state.TurnCount % 2 == 0 ? kOddTurnBackup : kEvenTurnBackup);
  RestoreGame(SaveSlot, GameFile::Saved, 0);
  RestoringBackup = false;
}

void SavedGames::Restart(bool sameFirstPlayer) {
  SaveSlot = kRestartRecord;
  RestoreGame(kRestartRecord, GameFile::Saved, sameFirstPlayer ? 0 : kOtherPlayerFirst);
}

}  // namespace cv
