/*
 * Wires the record keeping together and runs it at program start and end. Members are built in
 * declaration order, match first, because net, players and gameEnd hold references to it. The
 * constructor gives the four record files one reporter and registers the object as the game's
 * hooks, which the destructor withdraws. Open gathers repair notes from the three files it checks
 * and from the net file opened while the last player is applied, and shows them all in one
 * message.
 */
#include "records.h"

#include <algorithm>
#include <utility>

#include "file_check.h"

namespace cv {

Records::Records(Game& game)
    : net(game, match), players(game, match, net), saved(game), gameEnd(game, match, players, net), g_(game) {
  // The platform is captured by reference, and each message adds that play goes on.
  const RecordFile::Reporter report = [&platform = game.platform()](const std::string& message) {
    platform.MessageBox(message + "\r\n\r\nThe game goes on, but what it should have kept there is lost.",
                        "Corvalle", MessageIcon::Exclamation);
  };
  for (RecordFile* f : {&players.file(), &net.file(), &saved.file(GameFile::Saved), &saved.file(GameFile::Undo)})
    f->SetReporter(report);
  g_.SetHooks(this);
}

Records::~Records() { g_.SetHooks(nullptr); }

Records::OpenResult Records::Open() {
  std::vector<std::string> repairs{RepairRecordFile(players.Path(), "Data/players.sav", CheckPlayersFile),
                                   RepairRecordFile(gameEnd.HighScorePath(), "Data/highscore.ran", CheckHighScoresFile),
                                   RepairRecordFile(saved.SavedPath(), "Data/backup.sav", CheckSavedGamesFile)};
  // The player file is opened only after the repair pass above has checked it.
  if (!players.Open()) return OpenResult::PlayersMissing;
  saved.OpenSavedFile();
  saved.OpenUndoFile();
  players.PlayerRecord = players.LastPlayer();
  // While the note is held, the net file's repair note is stored rather than shown, so it joins
  // the other notes in the single message below.
  net.holdRepairNote = true;
  if (players.PlayerRecord != 0)
    players.ApplyPlayerRecord(players.PlayerRecord);
  else
    players.LoadDefaultPreferences();
  net.holdRepairNote = false;
  repairs.push_back(std::exchange(net.repairNote, ""));
  if (std::any_of(repairs.begin(), repairs.end(), [](const std::string& r) { return !r.empty(); }))
    g_.platform().MessageBox(RepairMessage(repairs), "Corvalle", MessageIcon::Exclamation);
  return OpenResult::Ready;
}

void Records::Shutdown(std::optional<WindowGeometry> window) {
  players.StorePlayerSettings();
  players.SaveProgramRecord(window);
  Close();
}

void Records::Close() {
  players.Close();
  saved.Close();
  net.Close();
}

void Records::ResetMatchEntries() {
  // A network game keeps its match entries in the opponent's record; a local game keeps them in
  // the player's record.
  if (g_.NetworkGame())
    net.ResetNetMatch();
  else
    players.ResetPlayerMatch();
}

void Records::StartMatch(int16_t points) {
  match.MatchOn = true;
  match.MatchPoints = points;
  match.MatchWon = false;
  match.ShowMatchStart(g_.table());
  // The entries are reset after MatchPoints is set, since the player's entry 1 takes the target
  // while a match is on.
  ResetMatchEntries();
  g_.table().ShowMatchPanels(true);
  g_.NewGame();
}

void Records::EndMatch() {
  match.End();
  g_.table().ShowMatchPanels(false);
  ResetMatchEntries();
}

void Records::FinishGame(Game&, int winner) { gameEnd.FinishGame(winner); }

void Records::SaveTurnBackup(Game& g) {
  // A new deal: the match panels follow the match again (a finished match left its
  // final score showing until now).
  if (g.state.TurnCount == 0) g.table().ShowMatchPanels(match.MatchOn);
  saved.SaveTurnBackup();
}

void Records::WriteUndoRecord(Game&, int step, const GameRec& rec) { saved.WriteUndoRecord(step, rec); }

}  // namespace cv
