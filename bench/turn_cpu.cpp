// CPU time of one computer turn at each computer speed, on the real board window: the
// same deal and the same toss every time, the local side played by the rules-abiding bot
// of self-play, and the computer's first turns, each whole (pauses, flights, sounds),
// timed; the mean is printed with a digest of the moves, which is the same at every
// speed when the same turns were timed. Prints figures; asserts nothing.
//   corvalle_turn_cpu HOME [TURNS [X_SERVER_PID]]
// HOME is made from the shipped program folder if it is new; TURNS computer turns are
// timed at each speed (default 5). With the pid of the X server the board draws on,
// that server's CPU time over the same turns is shown too.
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "app/local_bot.h"
#include "app/main_window.h"
#include "app/program_folder.h"
#include "app/qt_platform.h"
#include "opponent/speed.h"

namespace {


double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// User and system time of another process from /proc, or a negative value.
double OtherCpuSeconds(const std::string& pid) {
  std::ifstream in("/proc/" + pid + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t close = text.rfind(')');
  if (pid.empty() || close == std::string::npos) return -1;
  std::istringstream fields(text.substr(close + 2));
  std::string skip;
  for (int i = 3; i < 14; ++i) fields >> skip;  // state .. cstime: fields 3 to 13
  long long utime = 0, stime = 0;
  fields >> utime >> stime;
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The real desktop, but the coin toss is drawn from a fixed seed rather than the clock:
// otherwise the first player changes run to run and each speed times other turns.
class FixedTossPlatform : public cv::QtPlatform {
 public:
  uint64_t ClockSeed() override { return 7; }
};

// The program's own record keeping, with the moves counted and folded on the way.
class CountingHooks : public cv::GameHooks {
 public:
  explicit CountingHooks(cv::GameHooks& inner) : inner_(inner) {}
  void FinishGame(cv::Game& game, int winner) override { inner_.FinishGame(game, winner); }
  void SaveTurnBackup(cv::Game& game) override { inner_.SaveTurnBackup(game); }
  void WriteUndoRecord(cv::Game& game, int step, const cv::GameRec& rec) override {
    inner_.WriteUndoRecord(game, step, rec);
  }
  void MoveDone(cv::Game& game) override {
    ++moves;
    const uint64_t move = static_cast<uint64_t>(game.SelPile) << 32 |
                          uint64_t{static_cast<uint16_t>(game.SelIndex)} << 16 | static_cast<uint16_t>(game.SelCard);
    digest = (digest ^ move) * 0x100000001B3ULL;  // FNV-1a over whole moves
    inner_.MoveDone(game);
  }
  static constexpr uint64_t kDigestStart = 0xCBF29CE484222325ULL;
  int moves = 0;
  uint64_t digest = kDigestStart;

 private:
  cv::GameHooks& inner_;
};

// The computer's turns, timed: wall clock, this program's CPU and the X server's.
class TimedOpponent : public cv::OpponentPlayer {
 public:
  TimedOpponent(cv::OpponentPlayer& inner, const CountingHooks& hooks, std::string xPid)
      : inner_(inner), hooks_(hooks), xPid_(std::move(xPid)) {}
  void PlayTurn() override {
    const auto wall0 = std::chrono::steady_clock::now();
    const double cpu0 = ProcessCpuSeconds(), x0 = OtherCpuSeconds(xPid_);
    const int moves0 = hooks_.moves;
    inner_.PlayTurn();
    cpu += ProcessCpuSeconds() - cpu0;
    x += OtherCpuSeconds(xPid_) - x0;
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    moves += hooks_.moves - moves0;
    ++turns;
  }
  void Clear() { turns = moves = 0, wall = cpu = x = 0; }
  int turns = 0, moves = 0;
  double wall = 0, cpu = 0, x = 0;

 private:
  cv::OpponentPlayer& inner_;
  const CountingHooks& hooks_;
  std::string xPid_;
};

// A player in the folder, so that the start asks for no name and opens no tutorial.
bool EnsurePlayer(cv::QtPlatform& platform, const std::string& home) {
  cv::MainWindow w(platform, home, false);
  if (w.records().Open() != cv::Records::OpenResult::Ready) return false;
  w.records().players.ChoosePlayer("Bench");
  w.records().Shutdown(std::nullopt);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: corvalle_turn_cpu HOME [TURNS [X_SERVER_PID]]\n", stderr);
    return 2;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("Corvalle");
  const std::string home = QDir(argv[1]).absolutePath().toStdString();
  const int turnsWanted = argc > 2 ? std::clamp(std::atoi(argv[2]), 1, 100) : 5;
  const std::string xPid = argc > 3 ? argv[3] : "";
  if (const std::string err = cv::InstallMissingFromTemplate(CORVALLE_TEMPLATE_DIR, home); !err.empty()) {
    std::fprintf(stderr, "corvalle_turn_cpu: %s\n", err.c_str());
    return 1;
  }
  FixedTossPlatform platform;
  if (!EnsurePlayer(platform, home)) {
    std::fputs("corvalle_turn_cpu: the player file cannot be opened\n", stderr);
    return 1;
  }
  cv::MainWindow w(platform, home, false);
  w.cardArtDir = CVDATA_DIR;
  if (!w.Start()) return 1;
  w.show();
  cv::Game& game = w.game();
  cv::GameHooks& records = game.hooks();
  CountingHooks hooks(records);
  game.SetHooks(&hooks);
  game.Pause(1.0);  // the first paint is not part of any turn

  cv::OpponentPlayer* computer = game.opponent();
  TimedOpponent timed(*computer, hooks, xPid);
  game.SetOpponent(&timed);
  cv::LocalBot bot(game);
  std::printf("speed    pause (s)  flight steps  turns  moves a turn  wall (s)  CPU (s)  CPU / wall  X server CPU (s)"
              "  moves digest\n");
  for (int speed = 1; speed <= 6; ++speed) {
    game.prefs.SpeedIndex = static_cast<int16_t>(speed);
    game.SpeedDelay = cv::SpeedSeconds(speed);
    game.rng.Reset();
    game.rng.Seed(7);
    timed.Clear();
    hooks.digest = CountingHooks::kDigestStart;
    game.NewGame();  // the deal, and the computer's first turn should it win the toss
    while (timed.turns < turnsWanted && game.state.Turn == 1 && !game.GameOver)
      if (!bot.PlayTurn()) break;
    const int turns = std::max(timed.turns, 1);
    char xText[32] = "-";
    if (!xPid.empty()) std::snprintf(xText, sizeof xText, "%.3f", timed.x / turns);
    std::printf("%-7s  %9.2f  %12d  %5d  %12.1f  %8.2f  %7.3f  %9.1f%%  %16s  %016llx\n",
                std::string(cv::SpeedName(speed)).c_str(), cv::SpeedSeconds(speed),
                game.prefs.AnimSteps ? game.prefs.AnimSteps : cv::kDefaultAnimSteps, timed.turns,
                static_cast<double>(timed.moves) / turns, timed.wall / turns, timed.cpu / turns,
                timed.wall > 0 ? 100 * timed.cpu / timed.wall : 0.0, xText,
                static_cast<unsigned long long>(hooks.digest));
    std::fflush(stdout);
  }
  game.SetOpponent(computer);
  game.SetHooks(&records);
  w.close();
  return 0;
}
