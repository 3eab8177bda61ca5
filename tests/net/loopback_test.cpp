// Two games in one process, each on its own thread as two programs would be, joined
// by an in-memory connection whose bytes go through the framing of each side.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <random>
#include <thread>

#include "app/local_bot.h"
#include "engine/deal.h"
#include "home.h"
#include "net/net_game.h"
#include "records/net_rec.h"
#include "records/slot_labels.h"
#include "support/fakes.h"

namespace cv {
namespace {

using Clock = std::chrono::steady_clock;

// The wire between the two sides; it can be cut at a given send.
struct Wire {
  std::mutex m;
  std::condition_variable cv;
  std::array<std::deque<std::string>, 2> inbox;
  bool cut = false;
  int sends = 0;
  int cutAtSend = -1;  // -1: never
  std::mt19937 split{1};
};

class LoopLink : public NetLink {
 public:
  LoopLink(Wire& w, int side) : w_(w), side_(side) {}
  // As a socket does, a peer's close shows only once the bytes it sent before have been read.
  SocketState State(int) const override {
    std::lock_guard lock(w_.m);
    if (closedHere_) return SocketState::Closed;
    return w_.cut && w_.inbox[side_].empty() ? SocketState::Closing : SocketState::Connected;
  }
  void Send(int, std::string_view bytes) override {
    std::lock_guard lock(w_.m);
    if (w_.cut) return;
    if (++w_.sends == w_.cutAtSend) {
      w_.cut = true;
    } else {
      // Sent in two reads at a random place: the receiver must join them.
      const size_t at = std::uniform_int_distribution<size_t>(0, bytes.size())(w_.split);
      w_.inbox[1 - side_].emplace_back(bytes.substr(0, at));
      w_.inbox[1 - side_].emplace_back(bytes.substr(at));
    }
    w_.cv.notify_all();
  }
  void Close(int) override { CloseAll(); }
  void CloseAll() override {
    std::lock_guard lock(w_.m);
    closedHere_ = true;
    w_.cut = true;
    w_.cv.notify_all();
  }
  int SockCnt() const override { return side_ == 0 ? 1 : 0; }

 private:
  Wire& w_;
  int side_;
  bool closedHere_ = false;
};

class RecordingView : public NetView {
 public:
  void ShowStatusMsg(std::string_view t) override { status = t; }
  void HideStatusMsg() override { status.clear(); }
  void ShowNotice(std::string_view t) override { notice = t; }
  void HideNotice() override { notice.clear(); }
  void EnableChatSend(bool e) override { sendEnabled = e; }
  void ReplaceTranscript(std::string_view t) override { transcript = t; }
  void AppendTranscript(std::string_view t) override { transcript += "\n" + std::string(t); }
  void ChatReceive(const ChatLine& l) override { chat.push_back(l.prefix + l.text); }
  void ShowAvatar(const std::string& f) override { avatar = f; }
  void HideIconPicture() override {}
  void CloseChat() override { ++closed; }
  void RunNetSaveDialog() override {}
  bool RunRestoreDialog(bool& secure) override {
    secure = false;
    return restore && restore(secure);
  }
  std::string status, notice, transcript, avatar;
  std::vector<std::string> chat;
  bool sendEnabled = false;
  int closed = 0;
  std::function<bool(bool& secure)> restore;
};

struct Side;

// Pauses are instant; every wait delivers what has arrived.
class LoopPlatform : public test::RecordingPlatform {
 public:
  Side* side = nullptr;
  void Pause(double seconds) override;
  void ProcessEvents() override;
  void WaitForEvents() override;
  // A message box or question lets the window's events run while it is open: what
  // arrives meanwhile is handed on here, once.
  std::function<void()> whileOpen;
  void MessageBox(std::string_view text, std::string_view title, MessageIcon icon) override {
    RecordingPlatform::MessageBox(text, title, icon);
    Opened();
  }
  bool AskYesNo(std::string_view text, std::string_view title, MessageIcon icon) override {
    Opened();
    return RecordingPlatform::AskYesNo(text, title, icon);
  }

 private:
  void Opened() {
    if (auto f = std::exchange(whileOpen, nullptr)) f();
  }
};

// Checks after every local move that the peer shows the same position, owners swapped.
class CheckHooks : public GameHooks {
 public:
  CheckHooks(GameHooks& inner, Side& me) : inner_(inner), me_(me) {}
  void FinishGame(Game& g, int w) override;
  void SaveTurnBackup(Game& g) override { inner_.SaveTurnBackup(g); }
  void WriteUndoRecord(Game& g, int step, const GameRec& r) override { inner_.WriteUndoRecord(g, step, r); }
  void MoveDone(Game& g) override;

 private:
  GameHooks& inner_;
  Side& me_;
};

struct Side {
  Side(Wire& w, int index, const std::string& name)
      : wire(w), link(w, index), game(table, platform), records(game), net(game, records, link, view),
        hooks(records, *this), bot(game) {
    platform.side = this;
    game.AppPath = home.path;
    EXPECT_EQ(records.Open(), Records::OpenResult::Ready);
    records.players.ChoosePlayer(name);
    game.SpeedDelay = 0;
    game.SetHooks(&hooks);
    game.netRole = index == 0 ? 1 : 0;
    game.netState = 99;
    net.MyVersion = VersionText(1, 0, 0);
    table.dealButton = false;  // the board as the connection finds it: no game
  }
  bool Host() const { return game.netRole == 1; }
  int Element() const { return Host() ? 1 : 0; }

  void Deliver(bool wait) {
    std::unique_lock lock(wire.m);
    const int me = Host() ? 0 : 1;
    if (wait && wire.inbox[me].empty() && !(wire.cut && !lostReported))
      wire.cv.wait_for(lock, std::chrono::milliseconds(20));
    if (Clock::now() > deadline) game.Closing = true;  // a hang: every wait gives up
    while (!wire.inbox[me].empty()) {
      std::string bytes = std::move(wire.inbox[me].front());
      wire.inbox[me].pop_front();
      lock.unlock();
      net.DataArrival(Element(), bytes);
      lock.lock();
    }
    if (wire.cut && !lostReported && game.netState != 0) {
      lostReported = true;
      lock.unlock();
      net.ConnectionLost();
    }
  }

  Wire& wire;
  test::TempHome home;
  test::RecordingTable table;
  LoopPlatform platform;
  LoopLink link;
  RecordingView view;
  Game game;
  Records records;
  NetGame net;
  CheckHooks hooks;
  LocalBot bot;
  Side* peer = nullptr;
  Clock::time_point deadline = Clock::now() + std::chrono::seconds(60);
  bool lostReported = false;
  std::atomic<int> finished{0};
  int winsHere = 0;
  std::string failure;
  std::function<void(Side&)> atTurnStart;  // host: recovery experiments
  std::function<void(Side&)> newGame;      // host: how the next game is started
  std::function<void(Side&)> beforeDeal;   // remote: just before the Deal click
};

void LoopPlatform::Pause(double seconds) {
  test::RecordingPlatform::Pause(seconds);
  side->Deliver(false);
}
void LoopPlatform::ProcessEvents() { side->Deliver(false); }
void LoopPlatform::WaitForEvents() { side->Deliver(true); }

std::string Mismatch(const GameState& a, const GameState& b) {
  for (int o = 0; o < 2; ++o) {
    if (a.ReserveCnt[o] != b.ReserveCnt[1 - o] || a.Reserve[o] != b.Reserve[1 - o]) return "Reserve";
    if (a.StockCnt[o] != b.StockCnt[1 - o] || a.Stock[o] != b.Stock[1 - o]) return "Stock";
    if (a.WasteCnt[o] != b.WasteCnt[1 - o] || a.Waste[o] != b.Waste[1 - o]) return "Waste";
    if (a.ReserveDown[o] != b.ReserveDown[1 - o]) return "ReserveDown";
  }
  if (a.TableauCnt != b.TableauCnt || a.Tableau != b.Tableau) return "Tableau";
  if (a.CenterCnt != b.CenterCnt || a.Center != b.Center) return "Center";
  return "";
}

void CheckHooks::MoveDone(Game& g) {
  inner_.MoveDone(g);
  // After the exchange the peer has replayed the move and waits for the next one (a
  // turn-ending move lets it play on at once; the winning move is sent after this).
  if (g.NetworkGame() && g.state.Turn == 1 && !g.TurnOver && !GameIsWon(g.state) && me_.failure.empty())
    if (const std::string m = Mismatch(g.state, me_.peer->game.state); !m.empty())
      me_.failure = "positions differ in " + m + " after a move of " + (me_.Host() ? "the host" : "the remote");
}

void CheckHooks::FinishGame(Game& g, int w) {
  inner_.FinishGame(g, w);
  ++me_.finished;
  if (w == 0) ++me_.winsHere;
}

// One side's person at the board.
void Drive(Side& s, int games) {
  for (int step = 0; step < 100000 && s.game.netState != 0 && !s.game.Closing; ++step) {
    if (s.Host() && s.game.GameOver && s.game.netState == 1 && !s.game.OpponentName.empty()) {
      if (s.finished >= games) {
        s.net.SendChat(s.game.PlayerName + " Quit!^");
        s.net.SendNetMessage("GO", 1);
        s.net.NetCleanUp();
        break;
      }
      if (s.newGame)
        s.newGame(s);
      else
        s.game.NewGame();
    } else if (!s.Host() && s.table.DealButtonVisible()) {
      if (s.beforeDeal) s.beforeDeal(s);
      s.table.ShowDealButton(false);
      s.game.NewGame();
    } else if (s.game.state.Turn == 1 && !s.game.GameOver) {
      if (s.atTurnStart) s.atTurnStart(s);
      // A cut connection ends the turn under the bot's hands: only a stop while online is a fault.
      if (s.game.state.Turn == 1 && !s.bot.PlayTurn() && s.game.netState != 0 && s.failure.empty())
        s.failure = "the bot found no way on";
    } else {
      s.platform.WaitForEvents();
    }
  }
}

struct Match2 {
  Wire wire;
  Side host{wire, 0, "Ann"};
  Side remote{wire, 1, "Bob"};
  Match2() {
    host.peer = &remote;
    remote.peer = &host;
  }
  void Play(int games) {
    host.net.ConnectionAccepted(1);
    std::thread r([&] { Drive(remote, games); });
    Drive(host, games);
    r.join();
  }
};

NetScoreRec OnlyRecord(const Side& s, const std::string& file) {
  const auto bytes = test::FileBytes(s.home.path + "/user/" + file);
  EXPECT_EQ(bytes.size(), kNetRecSize) << file;
  if (bytes.size() < kNetRecSize) return {};
  return DecodeNetScoreRec(std::span(bytes).first(kNetRecSize));
}

TEST(OnlineLoopback, WholeGamesStayInStepAndAreScoredOnBothSides) {
  Match2 m;
  m.host.game.rng.Seed(11);
  m.Play(3);
  EXPECT_EQ(m.host.failure, "");
  EXPECT_EQ(m.remote.failure, "");
  EXPECT_FALSE(m.host.game.Closing) << "a wait hung";
  EXPECT_EQ(m.host.finished, 3);
  EXPECT_EQ(m.remote.finished, 3);
  EXPECT_EQ(m.host.game.netState, 0);
  EXPECT_EQ(m.remote.game.netState, 0);

  const NetScoreRec atHost = OnlyRecord(m.host, "Ann.net");
  const NetScoreRec atRemote = OnlyRecord(m.remote, "Bob.net");
  EXPECT_EQ(atHost.name, "Bob");
  EXPECT_EQ(atRemote.name, "Ann");
  EXPECT_EQ(m.host.winsHere + m.remote.winsHere, 3);
  EXPECT_EQ(atHost.entries[0].Won, m.host.winsHere);
  EXPECT_EQ(atHost.entries[3].Won, m.remote.winsHere);
  EXPECT_EQ(atRemote.entries[0].Won, m.remote.winsHere);
  EXPECT_EQ(atRemote.entries[3].Won, m.host.winsHere);
}

// The position a stored record puts on the host's board.
GameState StoredPosition(Side& host, int record) {
  GameState s;
  LoadGameRec(host.records.saved.Read(GameFile::Saved, record), s);
  return s;
}

// The host backs up a turn, restarts and sends a saved network game in the middle of a
// game; each time the remote shows the host's position with owners swapped and the
// turn reversed, and the game runs on in step to its end.
TEST(OnlineLoopback, RecoveriesMidwayKeepBothSidesInStep) {
  Match2 m;
  m.host.game.rng.Seed(12);
  int turnStarts = 0, recovered = 0;
  GameState expected;  // the host's position the next recovery sends
  m.host.view.restore = [&](bool& secure) {
    secure = IsNetworkSave(m.host.records.saved.Read(GameFile::Saved, 1).label);
    return m.host.records.saved.RestoreSavedGame(1);
  };
  m.host.atTurnStart = [&](Side& s) {
    if (s.game.state.TurnCount < 2) return;
    SavedGames& saved = s.records.saved;
    switch (++turnStarts) {
      case 1: saved.SaveGame(1, "^^NET Bob"); return;  // as "NET Save" stores it
      case 2:
        saved.RestoringBackup = true;
        saved.SaveSlot = static_cast<int16_t>(s.game.state.TurnCount % 2 != 0 ? kEvenTurnBackup : kOddTurnBackup);
        break;
      case 3:
        s.net.NetRestart = true;
        saved.SaveSlot = kRestartRecord;
        break;
      case 4: saved.SaveSlot = 1; break;
      default: return;
    }
    expected = StoredPosition(s, saved.SaveSlot);
    s.net.NetRecoverGame();
    EXPECT_FALSE(saved.RestoringBackup);
    EXPECT_FALSE(s.net.NetRestart);
  };
  m.remote.beforeDeal = [&](Side& r) {
    if (!r.net.BoardPrepared()) return;
    ++recovered;
    // The host waits for the remote's "RC": its board is still the one it sent.
    EXPECT_EQ(Mismatch(expected, r.game.state), "") << "recovery " << recovered;
    EXPECT_EQ(Mismatch(m.host.game.state, r.game.state), "") << "recovery " << recovered;
    EXPECT_EQ(r.game.state.Turn, expected.Turn == 1 ? 2 : 1) << "recovery " << recovered;
    EXPECT_TRUE(r.game.GameOver) << "no move before the Deal click";
  };
  m.Play(1);
  EXPECT_EQ(m.host.failure, "");
  EXPECT_EQ(m.remote.failure, "");
  EXPECT_FALSE(m.host.game.Closing || m.remote.game.Closing) << "a wait hung";
  EXPECT_EQ(recovered, 3);
  EXPECT_EQ(m.host.finished, 1);
  EXPECT_EQ(m.remote.finished, 1);
  const std::vector<std::string> notices = {"QZ: Host has backed up to the previous turn.",
                                            "QZ: Host has restarted this game.",
                                            "QZ: This is a secure saved game, saved as: NET Bob"};
  ASSERT_GE(m.remote.view.chat.size(), notices.size());
  EXPECT_EQ(std::vector(m.remote.view.chat.begin(), m.remote.view.chat.begin() + 3), notices);
  EXPECT_EQ(OnlyRecord(m.host, "Ann.net").entries[0].Played, 1);
  EXPECT_EQ(OnlyRecord(m.remote, "Bob.net").entries[0].Played, 1);
}

// A match the host starts reaches the remote with the game start: both network score
// files count the game as a match game of 31 points. The remote wins this deal and
// the host leaves at once, so the win must be scored however early the host's "GO" comes.
TEST(OnlineLoopback, AMatchStartedByTheHostIsPlayedOnBothSides) {
  Match2 m;
  m.host.game.rng.Seed(13);
  m.host.newGame = [](Side& s) { s.records.StartMatch(31); };
  int16_t matchAtDeal = 0;
  m.remote.beforeDeal = [&](Side& r) { matchAtDeal = r.records.match.MatchOn ? r.records.match.MatchPoints : -1; };
  m.Play(1);
  EXPECT_EQ(m.host.failure, "");
  EXPECT_EQ(m.remote.failure, "");
  ASSERT_EQ(m.remote.finished, 1);
  EXPECT_EQ(matchAtDeal, 31);
  EXPECT_EQ(m.remote.table.panels[4], "Match Game:  31 points");  // the status bar's goal panel
  const NetScoreRec atHost = OnlyRecord(m.host, "Ann.net");
  const NetScoreRec atRemote = OnlyRecord(m.remote, "Bob.net");
  for (int own : {1, 2}) {
    const ScoreEntry& here = atHost.entries[own];
    const ScoreEntry& there = atRemote.entries[3 - own];
    EXPECT_EQ(here.Played, 1) << own;
    EXPECT_EQ(std::tie(here.Played, here.Won, here.Points), std::tie(there.Played, there.Won, there.Points)) << own;
  }
  EXPECT_EQ(atHost.entries[1].Won + atHost.entries[2].Won, 1);
  EXPECT_EQ(atRemote.entries[1].Won, 1);
}

// A game nobody can finish is dealt anew by the host on its turn: the remote, waiting
// for the host's move, takes the new game start instead, and the new game is played in
// step to its end and is the only one scored.
TEST(OnlineLoopback, AHostDealingAnewMidGameStartsTheNextGameOnBothSides) {
  Match2 m;
  m.host.game.rng.Seed(14);
  int dealtAnew = 0;
  m.host.atTurnStart = [&](Side& s) {
    if (dealtAnew == 0 && s.game.state.TurnCount >= 3) {
      ++dealtAnew;
      s.game.NewGame();
    }
  };
  m.Play(1);
  EXPECT_EQ(dealtAnew, 1);
  EXPECT_EQ(m.host.failure, "");
  EXPECT_EQ(m.remote.failure, "");
  EXPECT_FALSE(m.host.game.Closing || m.remote.game.Closing) << "a wait hung";
  EXPECT_EQ(m.host.finished, 1);
  EXPECT_EQ(m.remote.finished, 1);
  EXPECT_EQ(OnlyRecord(m.host, "Ann.net").entries[0].Played, 1);
  EXPECT_EQ(OnlyRecord(m.remote, "Bob.net").entries[0].Played, 1);
}

// A remote on its own, fed the host's lines after the handshake.
struct LoneRemote {
  Wire wire;
  Side r{wire, 1, "Bob"};
  LoneRemote() {
    Feed(HostIpLine(VersionText(1, 0, 0), 1));
    Feed(HostNameLine("Ann"));
  }
  void Feed(const std::string& line) { r.net.DataArrival(0, line + "\n"); }
  // Everything the remote sent, as one text.
  std::string Sent() {
    std::string all;
    for (const std::string& part : wire.inbox[0]) all += part;
    return all;
  }
};

TEST(OnlineRemote, TheHostsGameStartBringsItsMatchOnlyWhenNoneIsOn) {
  const struct {
    std::string line;
    int16_t matchBefore;  // 0: none
    bool matchOn;
    int16_t points;
  } cases[] = {
      {"GS 31", 0, true, 31},
      {"GS 0", 0, false, 0},
      {"GS 5", 0, false, 0},  // less than one game is worth: no host asks for it
      {"GS 31", 60, true, 60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line + " with a match of " + std::to_string(c.matchBefore));
    LoneRemote lr;
    Match& match = lr.r.records.match;
    if (c.matchBefore != 0) {
      match.MatchOn = true;
      match.MatchPoints = c.matchBefore;
    }
    lr.Feed(c.line);
    EXPECT_EQ(match.MatchOn, c.matchOn);
    if (c.matchOn) {
      EXPECT_EQ(match.MatchPoints, c.points);
    }
    EXPECT_EQ(OnlyRecord(lr.r, "Bob.net").entries[1].MatchGoal, c.matchBefore == 0 ? c.points : 0);
    // The game itself waits for the Deal click.
    EXPECT_TRUE(lr.r.table.DealButtonVisible());
    EXPECT_EQ(lr.r.view.status, "Click the DEAL button to begin.");
    EXPECT_EQ(lr.r.game.netState, 1);
  }
}

// A line that cannot be used is refused with a message; the online game ends and the
// board takes nothing from it.
TEST(OnlineRemote, RefusedLinesEndTheOnlineGameCleanly) {
  const struct {
    std::string line, message;
  } cases[] = {
      {"GS 99999", "The host asked for a match game of an impossible number of points."},
      {"TR  7", "The host sent an impossible first turn."},
      {"RC  1# 48# 0# 0# 47#", "The opponent's position could not be used: it is incomplete."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    LoneRemote lr;
    lr.Feed(c.line);
    EXPECT_EQ(lr.r.platform.boxes, std::vector<std::string>{"Corvalle|" + c.message});
    EXPECT_TRUE(lr.Sent().ends_with("GO\n")) << lr.Sent();
    EXPECT_EQ(lr.r.game.netState, 0);
    EXPECT_EQ(lr.r.view.closed, 1);
    EXPECT_EQ(lr.r.records.match.MatchOn, false);
    EXPECT_EQ(lr.r.game.state.Turn, 0);
    EXPECT_EQ(lr.r.game.state.ReserveCnt[0] + lr.r.game.state.ReserveCnt[1], 0);
  }
}

// A side dealt a game by a peer that is played line by line: the lines it waits for
// are ready on the wire, and it is on turn when the deal is done.
struct OneSideInGame {
  Wire wire;
  Side s;
  explicit OneSideInGame(bool host) : s(wire, host ? 0 : 1, host ? "Ann" : "Bob") {
    if (host) {
      s.net.ConnectionAccepted(1);
      Feed(RemoteIpLine(VersionText(1, 0, 0)));
      Feed(RemoteNameLine("Bob"));
      // The toss, seeded from the clock, goes to the host.
      auto toss = [](uint64_t seed) {
        Rng r;
        r.Seed(seed);
        return TossTurn(r.Next());
      };
      while (toss(s.platform.clockSeed) != 1) ++s.platform.clockSeed;
      Queue({"GS", "DK", "TR"});
    } else {
      Feed(HostIpLine(VersionText(1, 0, 0), 1));
      Feed(HostNameLine("Ann"));
      Feed(GameStartLine(0));
      GameState decks;
      Rng rng;
      ShuffleDecks(decks, rng);
      Queue({DeckLine(decks), FirstTurnLine(1)});
      s.table.ShowDealButton(false);
    }
    s.game.NewGame();
  }
  void Feed(const std::string& line) { s.net.DataArrival(s.Element(), line + "\n"); }
  void Queue(const std::vector<std::string>& lines) {
    for (const std::string& l : lines) wire.inbox[s.Host() ? 0 : 1].push_back(l + "\n");
  }
};

// The peer ends the online game in the middle of a game. Its goodbye comes in parts (its
// quit line, its "GO", the closed socket); the parts that arrive while this side's
// message or save question is open are the same goodbye, told and asked once.
TEST(OnlineLoopback, APeerLeavingMidGameIsToldOnceAndTheGameOfferedForSavingOnce) {
  const std::string save = "This game has ended. Would you like to save this game?";
  const struct {
    bool host;
    std::vector<std::string> first;  // the peer's lines, before any question
    std::vector<std::string> thenWhileOpen;
    std::vector<std::string> boxes;
  } cases[] = {
      {false, {"GO"}, {}, {"Corvalle|Dealer has terminated game."}},
      {false, {ChatLineText(3, "Ann Quit!^")}, {"GO"}, {"Corvalle|Dealer has terminated game."}},
      {false, {ChatLineText(3, "Ann Quit!^"), "GO"}, {}, {"Corvalle|Dealer has terminated game."}},
      {true, {"GO"}, {}, {}},
      {true, {ChatLineText(3, "Bob Quit!^"), "GO"}, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.host ? "host" : "remote") + ", first " + c.first.front());
    OneSideInGame one(c.host);
    Side& s = one.s;
    ASSERT_EQ(s.game.state.Turn, 1);
    s.platform.whileOpen = [&] {
      for (const std::string& line : c.thenWhileOpen) one.Feed(line);
      s.net.ConnectionLost();  // the peer's socket has closed
    };
    for (const std::string& line : c.first) one.Feed(line);
    EXPECT_EQ(s.platform.boxes, c.boxes);
    EXPECT_EQ(s.platform.questions, std::vector<std::string>{save});
    EXPECT_EQ(s.game.netState, 0);
    EXPECT_EQ(s.view.closed, 1);
    EXPECT_EQ(s.game.state.Turn, 0);
  }
}

// Sending a saved game needs a peer: offline nothing is asked and nothing restored.
TEST(OnlineHost, SendingASavedGameNeedsAnOpponent) {
  for (int netState : {0, 99}) {
    Wire wire;
    Side host{wire, 0, "Ann"};
    host.game.netState = netState;
    int dialogs = 0;
    host.view.restore = [&](bool&) { return ++dialogs, true; };
    host.net.NetRecoverGame();
    EXPECT_EQ(host.platform.boxes,
              std::vector<std::string>{"Corvalle Not Online|You have to connect to another player first!"});
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(host.net.RecoverPending, 0);
    EXPECT_TRUE(wire.inbox[1].empty());
  }
}

TEST(OnlineLoopback, ACutConnectionAnywhereLeavesBothSidesOfflineWithTheirFilesIntact) {
  for (int run = 0; run < 100; ++run) {
    Match2 m;
    m.host.game.rng.Seed(100 + run);
    m.wire.cutAtSend = 1 + run * 7 % 400;
    m.Play(1);
    SCOPED_TRACE("run " + std::to_string(run));
    EXPECT_EQ(m.host.failure, "");
    EXPECT_EQ(m.remote.failure, "");
    EXPECT_FALSE(m.host.game.Closing || m.remote.game.Closing) << "a wait hung";
    for (Side* s : {&m.host, &m.remote}) {
      EXPECT_EQ(s->game.netState, 0);
      EXPECT_EQ(s->game.state.Turn, 0) << (s->Host() ? "host" : "remote");
      EXPECT_EQ(std::filesystem::file_size(s->home.Data("players.sav")) % 154, 0u);
      const std::string net = s->home.path + "/user/" + s->game.PlayerName + ".net";
      if (std::filesystem::exists(net)) {
        EXPECT_EQ(std::filesystem::file_size(net) % kNetRecSize, 0u);
      }
    }
    if (::testing::Test::HasFailure()) break;
  }
}

}  // namespace
}  // namespace cv
