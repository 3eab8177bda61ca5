#include "selfplay.h"

#include <cstdio>
#include <cstring>
#include <optional>

#include "engine/invariants.h"
#include "headless.h"
#include "local_bot.h"
#include "opponent/computer.h"
#include "records/records.h"
#include "turn_starts.h"

namespace cv {
namespace {

std::string DescribePosition(const GameState& s) {
  std::string out;
  auto pile = [&](const char* name, const auto& slots, int count) {
    out += name;
    out += ":";
    for (int i = 1; i <= count && i < static_cast<int>(slots.size()); ++i) out += " " + std::to_string(slots[i]);
    out += "\n";
  };
  for (int o = 0; o < 2; ++o) {
    const std::string who = o == 0 ? "local " : "computer ";
    pile((who + "Reserve (down " + std::to_string(s.ReserveDown[o]) + ")").c_str(), s.Reserve[o], s.ReserveCnt[o]);
    pile((who + "Stock").c_str(), s.Stock[o], s.StockCnt[o]);
    pile((who + "Waste").c_str(), s.Waste[o], s.WasteCnt[o]);
  }
  for (int p = 1; p <= 8; ++p) pile(("Tableau " + std::to_string(p)).c_str(), s.Tableau[p], s.TableauCnt[p]);
  for (int p = 1; p <= 8; ++p) pile(("Center " + std::to_string(p)).c_str(), s.Center[p], s.CenterCnt[p]);
  out += "Turn " + std::to_string(s.Turn) + ", TurnCount " + std::to_string(s.TurnCount) + "\n";
  return out;
}

// Folds one 64-bit word into the digest (a multiply-xorshift step).
uint64_t Fold(uint64_t h, uint64_t w) {
  h = (h ^ w) * 0x9E3779B97F4A7C15ULL;
  return h ^ (h >> 29);
}

// The move just made and the pile counts it left behind.
uint64_t FoldMove(uint64_t h, const Game& g) {
  const GameState& s = g.state;
  h = Fold(h, static_cast<uint64_t>(g.SelPile) | uint64_t(uint16_t(g.SelIndex)) << 16 |
                  uint64_t(uint16_t(g.SelCard)) << 32 | uint64_t(uint16_t(s.Turn)) << 48);
  int16_t counts[28] = {};
  std::memcpy(counts, s.TableauCnt.data() + 1, 8 * sizeof(int16_t));
  std::memcpy(counts + 8, s.CenterCnt.data() + 1, 8 * sizeof(int16_t));
  for (int o = 0; o < 2; ++o) {
    counts[16 + o] = s.ReserveCnt[o];
    counts[18 + o] = s.StockCnt[o];
    counts[20 + o] = s.WasteCnt[o];
    counts[22 + o] = s.ReserveDown[o];
  }
  for (int i = 0; i < 28; i += 4) {
    uint64_t w;
    std::memcpy(&w, counts + i, sizeof w);
    h = Fold(h, w);
  }
  return h;
}

// Counts moves, checks every position and keeps the result of each game; the record
// keeping (when there is any) goes on behind it.
class SelfPlayHooks : public GameHooks {
 public:
  explicit SelfPlayHooks(bool check) : check_(check) {}
  void SetRecords(GameHooks* records) { inner_ = records ? records : &plain_; }

  void MoveDone(Game& g) override {
    ++moves;
    digest = FoldMove(digest, g);
    inner_->MoveDone(g);
    if (!check_ || !failure.empty()) return;
    if (const std::string err = CheckPosition(g.state); !err.empty())
      failure = "after a move from " + std::string(PileKindName(g.SelPile)) + " " + std::to_string(g.SelIndex) +
                " (card " + std::to_string(g.SelCard) + "): " + err + "\n" + DescribePosition(g.state);
  }
  void FinishGame(Game& g, int w) override {
    winner = w;
    turns = g.state.TurnCount;
    inner_->FinishGame(g, w);
  }
  void SaveTurnBackup(Game& g) override { inner_->SaveTurnBackup(g); }
  void WriteUndoRecord(Game& g, int step, const GameRec& rec) override { inner_->WriteUndoRecord(g, step, rec); }

  long moves = 0;
  uint64_t digest = 0;
  int winner = -1;
  int turns = 0;
  std::string failure;

 private:
  bool check_;
  GameHooks plain_;
  GameHooks* inner_ = &plain_;
};

// Notes the position at the start of every turn of one game and catches the first
// that was seen before.
class RepeatWatch {
 public:
  RepeatWatch(const Game& game, const SelfPlayHooks& hooks) : g_(game), hooks_(hooks) {}

  void Reset() {
    starts_.Clear();
    repeat.reset();
  }
  // The turn starting now: true when its position came back.
  bool Repeated() {
    const GameState& s = g_.state;
    const auto earlier = starts_.Repeat(s, {s.TurnCount, hooks_.digest});
    if (!earlier) return false;
    repeat = SelfPlayRepeat{0, s, earlier->round, s.TurnCount, earlier->digest, hooks_.digest};
    return true;
  }

  std::optional<SelfPlayRepeat> repeat;

 private:
  const Game& g_;
  const SelfPlayHooks& hooks_;
  TurnStarts starts_;
};

// The computer's side: a turn whose starting position came back is not played, which
// leaves the game to stop as stalled.
class WatchedComputer : public OpponentPlayer {
 public:
  WatchedComputer(Game& game, RepeatWatch& watch) : computer_(game), watch_(watch) {}
  void PlayTurn() override {
    if (!watch_.Repeated()) computer_.PlayTurn();
  }

 private:
  Computer computer_;
  RepeatWatch& watch_;
};

// One table with no window: the game, both players and what watches them.
class Board {
 public:
  Board(uint64_t seed, bool check) : platform(seed), game(table, platform), hooks(check), watch(game, hooks),
                                     computer(game, watch), bot(game) {
    game.SpeedDelay = 0;
    // Nothing is heard here: spares naming a sound file for every card shown. A
    // program folder's player brings his own setting (and keeps it).
    game.prefs.SoundMode = 2;
    game.rng.Seed(seed);
    game.SetHooks(&hooks);
    game.SetOpponent(&computer);
  }

  // Records built on the game took its hooks; the counting goes in front of them.
  void KeepRecords(GameHooks* records) {
    hooks.SetRecords(records);
    game.SetHooks(&hooks);
  }

  // Plays on until the game is over, a turn start repeats, the turn limit passes or
  // something fails.
  void PlayOn(int turnLimit) {
    while (!game.GameOver && hooks.failure.empty() && !watch.repeat) {
      if (game.state.TurnCount > turnLimit) break;
      if (game.state.Turn != 1) {
        hooks.failure = "the game is not over but nobody is on turn\n" + DescribePosition(game.state);
        break;
      }
      if (watch.Repeated()) break;
      if (!bot.PlayTurn()) {
        hooks.failure = "the local player found no allowed way on\n" + DescribePosition(game.state);
        break;
      }
    }
  }

  NullTable table;
  HeadlessPlatform platform;
  Game game;
  SelfPlayHooks hooks;
  RepeatWatch watch;
  WatchedComputer computer;
  LocalBot bot;
};

}  // namespace

SelfPlayResult RunSelfPlay(const SelfPlayOptions& opt) {
  SelfPlayResult r;
  Board board(opt.seed, opt.checkInvariants);
  Game& game = board.game;
  std::optional<Records> records;
  if (!opt.home.empty()) {
    game.AppPath = opt.home;
    records.emplace(game);
    if (records->Open() == Records::OpenResult::PlayersMissing) {
      r.failure = opt.home + " is not a program folder: " + records->players.Path() + " is missing\n";
      return r;
    }
    if (records->players.PlayerRecord == 0) records->players.ChoosePlayer("Player");
    game.SpeedDelay = 0;  // the player's speed would only stretch the virtual clock
    board.KeepRecords(&*records);
  }
  SelfPlayHooks& hooks = board.hooks;

  for (int i = 0; i < opt.games; ++i) {
    hooks.winner = -1;
    board.watch.Reset();
    game.NewGame();
    board.PlayOn(opt.turnLimit);
    ++r.games;
    if (opt.progress) opt.progress(r.games);
    if (!hooks.failure.empty()) break;
    if (hooks.winner == 0) ++r.localWins;
    else if (hooks.winner == 1) ++r.computerWins;
    else {
      ++r.stalled;
      if (r.stalledGames.size() < SelfPlayResult::kMaxListedStalls) r.stalledGames.push_back(r.games);
      if (std::optional<SelfPlayRepeat>& repeat = board.watch.repeat) {
        ++r.stalledByRepeat;
        repeat->game = r.games;
        if (r.repeats.size() < SelfPlayResult::kMaxListedStalls) r.repeats.push_back(*repeat);
      }
    }
    if (hooks.winner >= 0) r.turns += hooks.turns;
  }
  if (records) records->Shutdown(std::nullopt);
  r.moves = hooks.moves;
  r.digest = hooks.digest;
  r.failure = hooks.failure;
  return r;
}

std::optional<SelfPlayRepeat> PlayUntilRepeat(const GameState& start, int round, uint64_t digest, int turnLimit) {
  Board board(0, true);
  board.hooks.digest = digest;
  Game& game = board.game;
  game.state = start;
  game.state.TurnCount = static_cast<int16_t>(round);
  game.GameOver = false;
  if (game.state.Turn == 2) board.computer.PlayTurn();
  board.PlayOn(turnLimit);
  return board.watch.repeat;
}

std::string FormatSelfPlayReport(const SelfPlayResult& r, double seconds) {
  const int finished = r.localWins + r.computerWins;
  std::string listed;
  for (int n : r.stalledGames) listed += (listed.empty() ? " (games " : " ") + std::to_string(n);
  if (r.stalled > static_cast<int>(r.stalledGames.size())) listed += " ...";
  if (!listed.empty()) listed += ")";
  char buf[1024];
  std::snprintf(buf, sizeof buf,
                "games: %d\nwins: local %d, computer %d\nstalled: %d%s\n"
                "stalls proven by a repeated turn start: %d, cut at the turn limit: %d\n"
                "average turns per finished game: %.1f\naverage moves per game: %.1f\nmoves digest: %016llx\n"
                "games per second: %.0f\n",
                r.games, r.localWins, r.computerWins, r.stalled, listed.c_str(), r.stalledByRepeat,
                r.stalled - r.stalledByRepeat, finished ? double(r.turns) / finished : 0.0,
                r.games ? double(r.moves) / r.games : 0.0, static_cast<unsigned long long>(r.digest),
                seconds > 0 ? r.games / seconds : 0.0);
  return buf;
}

}  // namespace cv
