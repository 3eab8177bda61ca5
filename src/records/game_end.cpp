/*
 * Ends a game. GameEnd::FinishGame fixes the playing time, lets an online game settle its last
 * move, scores the game, and then records the result and the high-score line. Offline results go
 * to the computer's and the chosen player's records, and online ones to the opponent's record.
 * Each score added goes through the member AddGameResult, which shows a message when the update
 * produced one, and AddMatchWin also decides whether the match is won.
 */
#include "game_end.h"

#include <algorithm>
#include <cmath>

#include "engine/text.h"
#include "high_scores.h"
#include "record_file.h"
#include "score_text.h"

namespace cv {
namespace {

constexpr int kWinStructure = 1002;
constexpr std::string_view kProgramName = "Corvalle";
constexpr long kSecondsPerDay = 86400;

}  // namespace

ScoreUpdate GameEnd::AddGameResult(ScoreEntry& e, bool won) {
  // This uses the current GameScore and match target, so GameScore must already hold this game's
  // score; FinishGame sets it before recording.
  const ScoreUpdate update = cv::AddGameResult(e, won, GameScore, match_.MatchPoints);
  if (const ScoreMessage m = ScoreUpdateMessage(update); !m.text.empty())
    g_.platform().MessageBox(m.text, m.title, MessageIcon::Information);
  return update;
}

// The match is won once Points reaches MatchPoints, for example 5 points against a target of 5.
void GameEnd::AddMatchWin(ScoreEntry& e) {
  // Only a match entry decides the match, and only when the win was counted.
  if (AddGameResult(e, true) == ScoreUpdate::Added) match_.MatchWon = e.Points >= match_.MatchPoints;
}

void GameEnd::RecordOffline(bool localWon) {
  // The computer's first entry records the opposite of the local player's result.
  PlayerRec computer = players_.Read(kComputerRecord);
  AddGameResult(computer.entries[0], !localWon);
  players_.Write(kComputerRecord, computer);

  const int r = players_.PlayerRecord;
  // With no valid player chosen, only the computer record is updated.
  if (r < kFirstPlayer || r > kLastPlayer) return;
  PlayerRec player = players_.Read(r);
  AddGameResult(player.entries[0], localWon);
  if (match_.MatchOn) {
    // Entry 1 stands for the local side and entry 2 for the other side. Whichever side won gets
    // the match win, and the other gets a counted loss.
    ScoreEntry& winner = player.entries[localWon ? 1 : 2];
    ScoreEntry& loser = player.entries[localWon ? 2 : 1];
    AddMatchWin(winner);
    AddGameResult(loser, false);
    Match::ShowProgress(g_.table(), player.entries[1], player.entries[2]);
  }
  players_.Write(r, player);
}

void GameEnd::RecordOnline(bool localWon) {
  // With NetRecord 0 nothing is stored.
  if (net_.NetRecord == 0) return;
  NetScoreRec rec = net_.Read(net_.NetRecord);
  // Entries 0 and 3 stand for the two sides: 0 takes the win when the local player won, 3 when the
  // opponent did, and the other side takes a loss.
  AddGameResult(rec.entries[localWon ? 3 : 0], false);
  AddGameResult(rec.entries[localWon ? 0 : 3], true);
  if (match_.MatchOn) {
    AddMatchWin(rec.entries[localWon ? 1 : 2]);
    AddGameResult(rec.entries[localWon ? 2 : 1], false);
    Match::ShowProgress(g_.table(), rec.entries[1], rec.entries[2]);
  }
  net_.Write(net_.NetRecord, rec);
}

void GameEnd::AddHighScore(bool localWon, double playingTime) {
  RecordFile file(kHighScoreRecSize);
  file.SetReporter(players_.file().reporter());
  // The reporter is taken from the players file so failures are reported the same way. A table
  // that cannot be opened leaves scores unrecorded.
  if (!file.Open(HighScorePath(), true)) return;
  std::vector<HighScoreRec> table;
  for (int i = 1; i <= kHighScoreCount; ++i) table.push_back(DecodeHighScoreRec(file.Read(i)));
  HighScoreRec entry;
  entry.time = playingTime;
  entry.date = std::floor(g_.platform().Now());
  // The name is the local player on a win; otherwise it is the opponent online, or the program's
  // name offline.
  entry.name = localWon ? g_.PlayerName : g_.NetworkGame() ? g_.OpponentName : std::string(kProgramName);
  entry.score = GameScore;
  // When InsertHighScore returns 0, nothing is written.
  if (InsertHighScore(table, entry) == 0) return;
  // The file is closed before ReplaceFileWith puts a new file in its place.
  file.Close();
  // The lines below the new one all move: the table is written whole, so a program
  // killed meanwhile leaves the old table or the new one, never a line lost.
  std::vector<uint8_t> bytes;
  for (const HighScoreRec& r : table) {
    const std::vector<uint8_t> rec = EncodeHighScoreRec(r);
    bytes.insert(bytes.end(), rec.begin(), rec.end());
  }
  if (!ReplaceFileWith(HighScorePath(), bytes) && players_.file().reporter())
    players_.file().reporter()("Corvalle cannot write to the file\r\n" + HighScorePath() + ".");
}

void GameEnd::FinishGame(int winner) {
  // The game clock stops with the game; its time is the game's playing time. Counted
  // in seconds, so a game of an hour or more keeps its length too.
  const long seconds = std::clamp(g_.ElapsedSeconds(), 0L, kSecondsPerDay - 1);
  const double playingTime = static_cast<double>(seconds) / kSecondsPerDay;
  g_.ShowCardCounts();
  const bool network = g_.NetworkGame();
  // Online, when the last move cannot be settled, the game is not finished here: nothing is scored
  // or recorded.
  if (network && online_ && !online_->SettleLastMove(g_, winner)) return;

  Table& table = g_.table();
  GameState& s = g_.state;
  s.Turn = 0;
  g_.Pause(1.0);
  s.TurnCount = 0;

  const bool localWon = winner == 0;
  const std::string winnerText = WinnerText(localWon, network, g_.OpponentName);
  table.SetTurnLabel(winnerText);
  if (localWon) {
    if (!g_.prefs.SoundsOff()) g_.platform().PlaySoundFile(g_.AppPath + "/Data/win.wav");
    table.SetStructure(kWinStructure);
  } else {
    g_.PlayGameSound(9);
  }
  g_.EndSelected();

  const int loser = localWon ? 1 : 0;
  // The score is computed for the losing side. The text shows that side's stock and waste cards
  // together and its reserve cards apart.
  GameScore = static_cast<int16_t>(cv::GameScore(s, loser));
  g_.Msg = ScoreText(localWon, s.StockCnt[loser] + s.WasteCnt[loser], s.ReserveCnt[loser], GameScore);
  table.SetMessage(g_.Msg);

  // Recording must follow the GameScore assignment above, since every AddGameResult call uses it.
  if (network) {
    if (online_) online_->ShowInChat(g_.Msg);
    RecordOnline(localWon);
  } else {
    RecordOffline(localWon);
  }
  // MatchWon is set by AddMatchWin during recording, so this check must come after it.
  if (match_.MatchOn && match_.MatchWon) {
    table.SetTurnLabel("Match Complete!!!" + std::string(kCrLf) + winnerText);
    match_.End();
  }

  // The high-score table is updated for every finished game, online or offline, whoever won.
  AddHighScore(localWon, playingTime);

  // A win shows the win structure for three seconds before the player's chosen structure is
  // restored.
  if (localWon) {
    g_.Pause(3.0);
    table.SetStructure(g_.prefs.Structure);
  }
  table.ShowLogo();
  table.EnablePiles(false);
  // The deal button comes back only in an offline game.
  if (!network) table.ShowDealButton(true);
  g_.ComputerBusy = false;
  g_.GameOver = true;
  g_.SampleGame = false;
}

}  // namespace cv
