#include "net_bot.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>

#include "engine/text.h"
#include "event_pause.h"
#include "headless.h"
#include "local_bot.h"
#include "net/net_game.h"
#include "net/net_sockets.h"
#include "net/qt_net_link.h"
#include "position_digest.h"
#include "quit_signals.h"
#include "records/records.h"

namespace cv {
namespace {

void Log(const std::string& line) {
  std::string one = line;
  for (size_t at; (at = one.find_first_of("\r\n")) != std::string::npos;) one.replace(at, 1, " ");
  std::fprintf(stdout, "%s %s\n", QDateTime::currentDateTime().toString("hh:mm:ss.zzz").toUtf8().constData(),
               one.c_str());
  std::fflush(stdout);
}

// The desktop of a program nobody sits at: waits run the event loop, messages go to the
// log, questions are answered No (nothing to save, nothing to end).
class BotPlatform : public HeadlessPlatform {
 public:
  // Every run deals other games: the seeds start from the clock and the process.
  BotPlatform()
      : HeadlessPlatform(static_cast<uint64_t>(QDateTime::currentMSecsSinceEpoch()) * 1000003u ^
                         static_cast<uint64_t>(QCoreApplication::applicationPid())) {}
  // Nobody watches the cards move: the game's pauses are kept short.
  void Pause(double seconds) override { pause_.Pause(std::min(seconds, 0.02)); }
  // The bot's own waits, at their full length.
  void Wait(double seconds) { pause_.Pause(seconds); }
  void ProcessEvents() override { QCoreApplication::processEvents(); }
  void WaitForEvents() override { EventPause::WaitForEvents(); }
  void MessageBox(std::string_view text, std::string_view title, MessageIcon) override {
    Log("message: " + std::string(title) + (title.empty() ? "" : ": ") + std::string(text));
  }
  bool AskYesNo(std::string_view text, std::string_view, MessageIcon) override {
    Log("question answered No: " + std::string(text));
    return false;
  }
  double Now() override {
    const QDateTime now = QDateTime::currentDateTime();
    return static_cast<double>(QDate(1899, 12, 30).daysTo(now.date())) + now.time().msecsSinceStartOfDay() / 86400000.0;
  }
  void Interrupt() { pause_.Interrupt(); }

 private:
  EventPause pause_;
};

// The board's texts that tell what happens, as log lines.
class LogTable : public NullTable {
 public:
  void SetTurnLabel(std::string_view text) override {
    if (!text.empty() && text != last_) Log("board: " + std::string(text));
    last_ = text;
  }
  // A turn marker shown: a turn starts here, or this side has handed its turn over.
  void ShowTurnMarker(int, bool visible) override {
    if (visible && turnShown) turnShown();
  }
  std::function<void()> turnShown;

 private:
  std::string last_;
};

class LogView : public NetView {
 public:
  void ShowStatusMsg(std::string_view text) override { Log("status: " + std::string(text)); }
  void HideStatusMsg() override {}
  void ShowNotice(std::string_view) override {}
  void HideNotice() override {}
  void EnableChatSend(bool) override {}
  void ReplaceTranscript(std::string_view text) override { Log("chat: " + std::string(text)); }
  void AppendTranscript(std::string_view text) override { Log("chat: " + std::string(text)); }
  void ChatReceive(const ChatLine& line) override {
    Log("chat: " + FromLatin1(line.prefix) + FromLatin1(line.text));
  }
  void ShowAvatar(const std::string&) override {}
  void HideIconPicture() override {}
  void CloseChat() override { Log("offline"); }
  void RunNetSaveDialog() override {}
  bool RunRestoreDialog(bool&) override { return false; }
};

// The sockets, each protocol line in and out logged with the microseconds since the
// start when tracing: the figures the network benchmark reads.
class TracedLink : public QtNetLink {
 public:
  explicit TracedLink(bool trace) : trace_(trace) {
    clock_.start();
    if (trace_)
      connect(this, &QtNetLink::dataArrived, this, [this](int element, const QByteArray& bytes) {
        Trace(element, "<", std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
      });
  }
  void Send(int element, std::string_view bytes) override {
    if (trace_) Trace(element, ">", bytes);
    QtNetLink::Send(element, bytes);
  }
  // Microseconds since the program started.
  long long Micros() const { return clock_.nsecsElapsed() / 1000; }

 private:
  void Trace(int element, const char* way, std::string_view bytes) const {
    const std::string us = std::to_string(Micros());
    for (size_t at = 0; at < bytes.size();) {
      const size_t end = std::min(bytes.find('\n', at), bytes.size());
      Log("trace " + us + " " + std::to_string(element) + way + " " + std::string(bytes.substr(at, end - at)));
      at = end + 1;
    }
  }
  bool trace_;
  QElapsedTimer clock_;
};

// Two bots can deal each other a game neither can finish, turning their Stocks over for
// ever; past this many turns (ten times a usual game) the host deals a new one, as a
// player would.
constexpr int kStalledTurns = 200;

int Winner(const GameState& s) {
  for (int owner = 0; owner < 2; ++owner)
    if (s.StockCnt[owner] == 0 && s.WasteCnt[owner] == 0) return owner;
  for (int owner = 0; owner < 2; ++owner)
    if (s.StockCnt[owner] + s.WasteCnt[owner] + s.ReserveCnt[owner] == 0) return owner;
  return -1;
}

class NetBot {
 public:
  explicit NetBot(const NetBotOptions& o)
      : opt_(o), game_(table_, platform_), records_(game_), link_(o.trace), net_(game_, records_, link_, view_),
        sockets_(game_, platform_, link_, net_, view_), bot_(game_) {}

  int Run();
  void Stop() {
    stopping_ = true;
    game_.Closing = true;
    platform_.Interrupt();
  }

 private:
  bool Open();
  // Waits a little in the event loop; false once the program is stopping.
  bool Idle(double seconds = 0.05) {
    if (!stopping_) platform_.Wait(seconds);
    return !stopping_;
  }
  bool GoOnline();
  void PlayOnline();
  bool GameEnded() const { return game_.GameOver && Winner(game_.state) >= 0; }
  void LogGameEnd();
  // The remote's Deal button is up because the host started or resumed a game.
  bool DealAsked() const {
    const int last = net_.LastCode[0];
    return table_.DealButtonVisible() && (last == net_code::kGS || last == net_code::kRC);
  }
  // Traced: the board at every turn start and hand-over, as the host sees it, so that
  // the two sides' logs can be compared.
  void LogPosition();

  NetBotOptions opt_;
  LogTable table_;
  BotPlatform platform_;
  Game game_;
  Records records_;
  TracedLink link_;
  LogView view_;
  NetGame net_;
  NetSockets sockets_;
  LocalBot bot_;
  bool stopping_ = false;
  int finished_ = 0;
  uint64_t lastPosition_ = 0;
};

void NetBot::LogPosition() {
  if (!game_.NetworkGame()) return;
  const uint64_t d = HostViewDigest(game_.state, game_.RemoteSide());
  if (d == lastPosition_) return;  // both markers of one hand-over
  lastPosition_ = d;
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(d));
  Log(std::string("position ") + hex);
}

bool NetBot::Open() {
  game_.AppPath = opt_.home;
  if (records_.Open() == Records::OpenResult::PlayersMissing) {
    Log("error: " + opt_.home + " is not a program folder (Data/players.sav is missing)");
    return false;
  }
  records_.players.ChoosePlayer(opt_.name);
  game_.PlayerName = opt_.name;
  game_.rng.Seed(platform_.ClockSeed());
  if (opt_.trace) table_.turnShown = [this] { LogPosition(); };
  return true;
}

// One SetupInternet without the dialog: listen or connect, then the handshake.
bool NetBot::GoOnline() {
  lastPosition_ = 0;  // a new peer has seen nothing yet
  net_.LastChatSeq = 0;
  net_.ChatSeq = 0;
  game_.OpponentName.clear();
  game_.netState = 99;
  game_.netRole = opt_.host ? 1 : 0;
  game_.SpeedDelay = 0;
  net_.MyVersion = VersionText(1, 0, 0);
  sockets_.NetPort = opt_.port;
  sockets_.PeerWaitDone = 0;
  if (opt_.host) {
    sockets_.listenAddress = QHostAddress(QString::fromStdString(opt_.address));
    sockets_.StartListening();
    if (game_.netState != 0 && game_.netRole == 1) Log("listening on port " + std::to_string(sockets_.ListeningPort()));
  } else {
    sockets_.HostIP = opt_.address;
    if (opt_.trace) Log("trace " + std::to_string(link_.Micros()) + " 0 connecting");
    sockets_.ConnectToHost();
  }
  if (game_.netRole == 9) {
    net_.NetCleanUp();
    return false;
  }
  // Until the other side has told its name.
  while (game_.netState != 0 && Idle())
    if (!game_.OpponentName.empty()) break;
  sockets_.PeerWaitDone = 1;
  return game_.netState != 0 && !stopping_;
}

void NetBot::LogGameEnd() {
  const int w = Winner(game_.state);
  Log("game over: " + (w == 0 ? opt_.name : w == 1 ? game_.OpponentName : std::string("nobody")) + " won");
  ++finished_;
}

void NetBot::PlayOnline() {
  bool deal = opt_.host;
  bool counted = true;  // nothing to count before the first deal
  while (game_.netState != 0 && !stopping_) {
    // First the game that ended: the host's next game start can come before this side
    // is back here from its own end of the game.
    if (!counted && GameEnded()) {
      counted = true;
      LogGameEnd();
      if (opt_.host) {
        if (opt_.games > 0 && finished_ >= opt_.games) {
          Stop();
          break;
        }
        if (!Idle(opt_.nextGameDelay)) break;
        if (game_.netState != 0) deal = true;
        continue;
      }
    }
    if (!opt_.host && DealAsked()) {
      table_.ShowDealButton(false);
      deal = true;
    }
    if (deal) {
      deal = false;
      counted = false;
      Log(opt_.host ? "new game against " + game_.OpponentName : "dealing");
      game_.NewGame();
      continue;
    }
    if (game_.state.Turn == 1 && !game_.GameOver) {
      if (opt_.host && game_.state.TurnCount > kStalledTurns) {
        Log("game stalled after " + std::to_string(game_.state.TurnCount) + " turns: dealing anew");
        deal = true;
        continue;
      }
      if (!bot_.PlayTurn()) Log("the bot found no allowed move");
      continue;
    }
    Idle();
  }
  // The last move can end the game and the online game together (the host leaves
  // right after it): the game still counts.
  if (!counted && GameEnded()) LogGameEnd();
}

int NetBot::Run() {
  if (!Open()) return 1;
  Log(opt_.host ? "host " + opt_.name : "remote " + opt_.name + " joining " + opt_.address + ":" + std::to_string(opt_.port));
  int code = 0;
  while (!stopping_) {
    if (!GoOnline()) {
      if (stopping_) break;
      if (!opt_.host) {
        code = 1;
        break;
      }
      // The host tries again after a pause (an address in use frees itself).
      Idle(1.0);
      continue;
    }
    Log(opt_.host ? game_.OpponentName + " joined" : "connected to " + game_.OpponentName);
    PlayOnline();
    if (!opt_.host) break;  // the remote leaves with the host
    if (!stopping_) Log("the remote left; listening again");
  }
  if (game_.netState != 0) {
    game_.Closing = false;  // the goodbye needs its half second
    sockets_.SayGoodbye();
    link_.CloseAll();
    net_.NetCleanUp();
  }
  records_.Shutdown(std::nullopt);
  Log("stopped");
  return code;
}

}  // namespace

int RunNetBot(const NetBotOptions& options) {
  NetBot bot(options);
  QuitSignals quit;
  QObject::connect(&quit, &QuitSignals::quitRequested, [&bot] { bot.Stop(); });
  return bot.Run();
}

}  // namespace cv
