#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <optional>

#include "display_check.h"
#include "main_window.h"
#include "program_folder.h"
#include "qt_platform.h"
#include "quit_signals.h"
#include "key_codes.h"
#include "net_bot.h"
#include "selfplay.h"

namespace {

void Usage() {
  std::fprintf(stderr,
               "usage: corvalle [--home DIR]\n"
               "         starts the game; its files are kept in DIR (default: CORVALLE_HOME, else\n"
               "         ~/.local/share/corvalle)\n"
               "       corvalle --selfplay N [--seed S] [--no-check] [--home DIR]\n"
               "         plays N games of the computer against a rules-abiding bot with no window;\n"
               "         with --home the results go into the player and score files of program folder DIR\n"
               "       corvalle --host [ADDRESS:]PORT --bot [--home DIR] [--name NAME] [--games N] [--next-game S]\n"
               "             [--trace]\n"
               "         no window: hosts online games on PORT (0: any free port, logged) and plays them with the\n"
               "         bot, a new game S seconds (default 3) after each end; stops after N games or on SIGTERM\n"
               "       corvalle --connect HOST:PORT --bot [--home DIR] [--name NAME] [--trace]\n"
               "         no window: joins the host and plays its side with the bot until the host ends\n"
               "       --trace logs every protocol line sent (>) and received (<) with microseconds since the start\n");
}

std::optional<std::string> EnvText(const char* name) {
  const char* v = std::getenv(name);
  return v && *v ? std::optional<std::string>(v) : std::nullopt;
}

int RunGame(int argc, char** argv) {
  std::optional<std::string> home;
  std::vector<const char*> rest;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--home" && i + 1 < argc) {
      home = argv[++i];
    } else if (a == "--help" || a == "-h") {
      Usage();
      return 0;
    } else {
      rest.push_back(argv[i]);
    }
  }
  const bool inspect = cv::HasInspectSwitch(rest.data(), static_cast<int>(rest.size()));
  const bool platformArgument = std::find(rest.begin(), rest.end(), std::string_view("-platform")) != rest.end();
  if (const auto missing = cv::MissingDisplayMessage(
          [](const char* name) { return EnvText(name); }, platformArgument)) {
    std::fputs(missing->c_str(), stderr);
    return 1;
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName("Corvalle");
  QApplication::setApplicationVersion(CORVALLE_VERSION);
  cv::QtPlatform platform;

  const std::string exeDir = QCoreApplication::applicationDirPath().toStdString();
  const std::string appPath = cv::ChooseAppPath(
      {home, EnvText("CORVALLE_HOME"), exeDir, EnvText("XDG_DATA_HOME"), EnvText("HOME").value_or(".")});
  // A new folder is made from the shipped one; an old one gets what it lacks.
  if (const std::string err = cv::InstallMissingFromTemplate(CORVALLE_TEMPLATE_DIR, appPath); !err.empty() &&
      !QDir(QString::fromStdString(appPath + "/Data")).exists())
    std::fprintf(stderr, "corvalle: %s\n", err.c_str());

  cv::MainWindow window(platform, QDir(QString::fromStdString(appPath)).absolutePath().toStdString(), inspect);
  cv::QuitSignals quit;
  QObject::connect(&quit, &cv::QuitSignals::quitRequested, &window, &cv::MainWindow::RequestClose);
  if (!window.Start()) return window.Exited() ? 0 : 1;
  return QApplication::exec();
}

bool ParseNumber(const char* text, unsigned long long& out) {
  char* end = nullptr;
  out = std::strtoull(text, &end, 10);
  return end && *end == '\0' && end != text;
}

int RunSelfPlayCommand(int argc, char** argv) {
  cv::SelfPlayOptions opt;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    unsigned long long n = 0;
    if (a == "--selfplay" && i + 1 < argc && ParseNumber(argv[i + 1], n) && n > 0 && n <= 100000000) {
      opt.games = static_cast<int>(n);
      ++i;
    } else if (a == "--seed" && i + 1 < argc && ParseNumber(argv[i + 1], n)) {
      opt.seed = n;
      ++i;
    } else if (a == "--home" && i + 1 < argc && argv[i + 1][0] != '\0') {
      opt.home = argv[++i];
    } else if (a == "--no-check") {
      opt.checkInvariants = false;
    } else {
      Usage();
      return 2;
    }
  }
  const auto start = std::chrono::steady_clock::now();
  const cv::SelfPlayResult r = cv::RunSelfPlay(opt);
  const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::fputs(cv::FormatSelfPlayReport(r, secs).c_str(), stdout);
  if (!r.failure.empty()) {
    if (r.games == 0)
      std::fprintf(stderr, "self-play failed: %s", r.failure.c_str());
    else
      std::fprintf(stderr, "self-play failed in game %d: %s", r.games, r.failure.c_str());
    return 1;
  }
  return 0;
}

// "HOST:PORT", or with `portOnly` allowed a bare "PORT".
bool ParseAddress(std::string_view text, bool portOnly, std::string& address, int& port) {
  const size_t colon = text.rfind(':');
  if (colon == std::string_view::npos && !portOnly) return false;
  const std::string portText(colon == std::string_view::npos ? text : text.substr(colon + 1));
  unsigned long long n = 0;
  if (!ParseNumber(portText.c_str(), n) || n > 65535) return false;
  port = static_cast<int>(n);
  if (colon != std::string_view::npos) address = std::string(text.substr(0, colon));
  return !address.empty();
}

int RunNetBotCommand(int argc, char** argv) {
  cv::NetBotOptions opt;
  std::optional<std::string> home;
  bool bot = false, role = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    const bool more = i + 1 < argc;
    unsigned long long n = 0;
    if ((a == "--host" || a == "--connect") && more && !role) {
      opt.host = a == "--host";
      role = ParseAddress(argv[++i], opt.host, opt.address, opt.port);
      if (!role) break;
    } else if (a == "--bot") {
      bot = true;
    } else if (a == "--home" && more && argv[i + 1][0] != '\0') {
      home = argv[++i];
    } else if (a == "--name" && more && argv[i + 1][0] != '\0') {
      opt.name = argv[++i];
    } else if (a == "--games" && more && ParseNumber(argv[i + 1], n) && n <= 1000000) {
      opt.games = static_cast<int>(n);
      ++i;
    } else if (a == "--trace") {
      opt.trace = true;
    } else if (a == "--next-game" && more) {
      char* end = nullptr;
      opt.nextGameDelay = std::strtod(argv[++i], &end);
      if (!end || *end != '\0' || opt.nextGameDelay < 0 || opt.nextGameDelay > 3600) {
        role = false;
        break;
      }
    } else {
      role = false;
      break;
    }
  }
  if (!role || !bot) {
    Usage();
    return 2;
  }
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName("Corvalle");
  const std::string exeDir = QCoreApplication::applicationDirPath().toStdString();
  opt.home = cv::ChooseAppPath(
      {home, EnvText("CORVALLE_HOME"), exeDir, EnvText("XDG_DATA_HOME"), EnvText("HOME").value_or(".")});
  if (const std::string err = cv::InstallMissingFromTemplate(CORVALLE_TEMPLATE_DIR, opt.home); !err.empty())
    std::fprintf(stderr, "corvalle: %s\n", err.c_str());
  return cv::RunNetBot(opt);
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--selfplay") return RunSelfPlayCommand(argc, argv);
    if (a == "--host" || a == "--connect") return RunNetBotCommand(argc, argv);
  }
  return RunGame(argc, argv);
}
