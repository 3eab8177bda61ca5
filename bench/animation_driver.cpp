// Plays one deal and one computer turn in the real board window and prints the CPU
// time each took, of this process and, given its process id, of the display server.
// Usage: corvalle_animation_bench [SERVER_PID] [RUNS]
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QGraphicsView>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "app/headless.h"
#include "app/local_bot.h"
#include "app/main_window.h"
#include "app/program_folder.h"
#include "app/qt_platform.h"
#include "records/records.h"

namespace {

double OwnCpu() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// User and system time of another process, from /proc; 0 when it cannot be read.
double ProcessCpu(long pid) {
  if (pid <= 0) return 0;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string field;
  double ticks = 0;
  // Fields 14 and 15; the name (field 2) holds no blanks for the servers measured here.
  for (int i = 1; i <= 15 && stat >> field; ++i)
    if (i >= 14) ticks += std::strtod(field.c_str(), nullptr);
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Mark {
  double own = 0, server = 0, wall = 0, megapixels = 0;
};

// Counts the pixels the board repaints, in device pixels.
class PaintCounter : public QObject {
 public:
  double megapixels = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      double pixels = 0;
      for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) pixels += double(r.width()) * r.height();
      megapixels += pixels / 1e6;
    }
    return false;
  }
};

// A fresh program folder with one player, so the start asks for no name.
bool PrepareHome(const std::string& home) {
  if (!cv::InstallMissingFromTemplate(CORVALLE_TEMPLATE_DIR, home).empty()) return false;
  cv::NullTable table;
  cv::HeadlessPlatform platform;
  cv::Game game(table, platform);
  game.AppPath = home;
  cv::Records records(game);
  if (records.Open() != cv::Records::OpenResult::Ready) return false;
  records.players.ChoosePlayer("Bench");
  records.Shutdown(std::nullopt);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const long serverPid = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 0;
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  QApplication app(argc, argv);
  QTemporaryDir dir;
  const std::string home = dir.path().toStdString();
  if (!dir.isValid() || !PrepareHome(home)) {
    std::fputs("could not make a program folder\n", stderr);
    return 1;
  }
  cv::QtPlatform platform;
  cv::MainWindow window(platform, home, false);
  window.cardArtDir = CVDATA_DIR;
  if (!window.Start()) return 1;
  cv::Game& game = window.game();
  game.prefs.SoundMode = 2;  // the animation alone; sound playing has its own cost
  cv::LocalBot bot(game);
  platform.Pause(1.0);  // the first paint and the card pictures drawn

  PaintCounter painted;
  if (auto* board = window.findChild<QGraphicsView*>("picBoard")) board->viewport()->installEventFilter(&painted);
  auto now = [&] {
    return Mark{OwnCpu(), ProcessCpu(serverPid), platform.Now() * 86400.0, painted.megapixels};
  };
  // Phases are told apart by the game's own flags, looked at every 50 ms from inside its
  // waits: often enough for the marks, rarely enough not to add to what is measured.
  Mark dealStart, dealEnd, turnStart, turnEnd, tenSeconds;
  bool dealing = false, computerOn = false, turnDone = false;
  QTimer watch;
  watch.setInterval(50);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (game.Dealing && !dealing) dealing = true;
    if (!game.Dealing && dealing) {
      dealing = false;
      dealEnd = now();
    }
    const bool on = game.state.Turn == 2 && !game.Dealing;
    if (on && !computerOn && !turnDone) turnStart = now();
    if (!on && computerOn) {
      turnEnd = now();
      turnDone = true;
    }
    computerOn = on;
  });

  const Mark idleStart = now();
  platform.Pause(5.0);
  const Mark idleEnd = now();
  std::printf("idle board, %.1f s: own CPU %.2f s, server CPU %.2f s\n", idleEnd.wall - idleStart.wall,
              idleEnd.own - idleStart.own, idleEnd.server - idleStart.server);
  std::printf(
      "run  deal: own CPU  server CPU  seconds   computer turn: own CPU  server CPU  seconds   "
      "first 10 s: own CPU  server CPU  Mpixel painted\n");
  for (int run = 1; run <= runs; ++run) {
    dealing = computerOn = turnDone = false;
    watch.start();
    dealStart = now();
    // The first ten seconds from the deal's start, as a player watches them after F2.
    QTimer ten;
    ten.setSingleShot(true);
    QObject::connect(&ten, &QTimer::timeout, [&] { tenSeconds = now(); });
    ten.start(10000);
    game.NewGame();
    // The player won the toss: he plays his turn (without flights, as by mouse), and
    // hands over to the computer.
    if (game.state.Turn == 1 && !game.GameOver) bot.PlayTurn();
    platform.Pause(0.1);
    if (ten.isActive()) platform.Pause(ten.remainingTime() / 1000.0 + 0.05);
    watch.stop();
    if (!turnDone) {
      std::printf("%3d  the computer played no turn\n", run);
      continue;
    }
    std::printf("%3d  %14.2f  %10.2f  %7.2f   %22.2f  %10.2f  %7.2f   %19.2f  %10.2f  %14.1f\n", run,
                dealEnd.own - dealStart.own, dealEnd.server - dealStart.server, dealEnd.wall - dealStart.wall,
                turnEnd.own - turnStart.own, turnEnd.server - turnStart.server, turnEnd.wall - turnStart.wall,
                tenSeconds.own - dealStart.own, tenSeconds.server - dealStart.server,
                tenSeconds.megapixels - dealStart.megapixels);
    game.GameOver = true;
  }
  window.close();
  return 0;
}
