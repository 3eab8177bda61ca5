/*
 * Entry point: it parses the arguments, prints help, version or an error at once, and otherwise
 * runs self-play, the windowless online bot, or the game. The game path checks for a display
 * before QApplication exists, chooses the home folder and fills it from the shipped template, then
 * hands control to MainWindow and the Qt event loop. Self-play shows progress on a terminal and
 * writes its results to standard output.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <optional>

#include "command_line.h"
#include "display_check.h"
#include "main_window.h"
#include "program_folder.h"
#include "qt_platform.h"
#include "quit_signals.h"
#include "key_codes.h"
#include "net_bot.h"
#include "selfplay.h"

namespace {

std::optional<std::string> EnvText(const char* name) {
  const char* v = std::getenv(name);
  // An empty variable counts as unset, as EnvLookup requires.
  return v && *v ? std::optional<std::string>(v) : std::nullopt;
}

// The shipped program folder new homes are made from: beside the installed program,
// else where the build made it.
std::string TemplateDir(const std::string& exeDir) {
  return cv::FirstFolderWith({exeDir + "/" CORVALLE_INSTALLED_TEMPLATE, CORVALLE_TEMPLATE_DIR}, "Data/players.sav");
}

int RunGame(int argc, char** argv, const cv::CommandLine& line) {
  std::vector<const char*> rest;
  for (const std::string& a : line.rest) rest.push_back(a.c_str());
  const bool inspect = cv::HasInspectSwitch(rest.data(), static_cast<int>(rest.size()));
  // Looks for the exact word -platform among the passed-on arguments; with it, Qt is left to find
  // its own platform even without a display variable.
  const bool platformArgument = std::find(rest.begin(), rest.end(), std::string_view("-platform")) != rest.end();
  if (const auto missing = cv::MissingDisplayMessage(
          [](const char* name) { return EnvText(name); }, platformArgument)) {
    std::fputs(missing->c_str(), stderr);
    return 1;
  }

  // Constructed only after the display check, so a missing session prints the message above
  // instead of Qt's abort.
  QApplication app(argc, argv);
  QApplication::setApplicationName("Corvalle");
  QApplication::setApplicationVersion(CORVALLE_VERSION);
  cv::QtPlatform platform;

  const std::string exeDir = QCoreApplication::applicationDirPath().toStdString();
  // Candidates in order: --home, $CORVALLE_HOME, the program's folder, $XDG_DATA_HOME, and $HOME,
  // or "." when it is unset.
  const std::string appPath = cv::ChooseAppPath(
      {line.home, EnvText("CORVALLE_HOME"), exeDir, EnvText("XDG_DATA_HOME"), EnvText("HOME").value_or(".")});
  // Installed, the template and the card-art library stand at fixed places beside the
  // program's folder; in the build tree they are where the build made them.
  const std::string templateDir = TemplateDir(exeDir);
  // A new folder is made from the shipped one; an old one gets what it lacks.
  if (const std::string err = cv::InstallMissingFromTemplate(templateDir, appPath); !err.empty() &&
      !QDir(QString::fromStdString(appPath + "/Data")).exists())
    std::fprintf(stderr, "corvalle: %s\n", err.c_str());
  // A failed refresh is printed but does not stop the start; an install failure above is printed
  // only when the home still has no Data folder.
  if (const std::string err = cv::RefreshShippedFiles(templateDir, appPath, CORVALLE_VERSION); !err.empty())
    std::fprintf(stderr, "corvalle: %s\n", err.c_str());

  // The home is made absolute here, so later paths do not depend on the working directory.
  cv::MainWindow window(platform, QDir(QString::fromStdString(appPath)).absolutePath().toStdString(), inspect);
  window.cardArtDir =
      QString::fromStdString(cv::FirstFolderWith({exeDir, exeDir + "/" CORVALLE_INSTALLED_LIBDIR}, "libcvdata.so"));
  cv::QuitSignals quit;
  // A quit signal goes through RequestClose, which also handles a request that arrives during
  // Start.
  QObject::connect(&quit, &cv::QuitSignals::quitRequested, &window, &cv::MainWindow::RequestClose);
  // When Start fails, Exited() picks the exit status: 0 if it reports true, else 1.
  if (!window.Start()) return window.Exited() ? 0 : 1;
  return QApplication::exec();
}

int RunSelfPlayCommand(cv::SelfPlayOptions opt) {
  // A long run shows how far it is, where someone watches the terminal.
  const auto start = std::chrono::steady_clock::now();
  auto shown = start;
  // Progress is shown only for runs of at least kProgressGames and only when standard error is a
  // terminal, so logs and pipes get no carriage returns.
  const bool showProgress = opt.games >= cv::kProgressGames && isatty(STDERR_FILENO);
  if (showProgress)
    opt.progress = [&](int done) {
      const auto now = std::chrono::steady_clock::now();
      // Redrawn at most every 250 ms, except for the last game, which always shows so the line
      // ends at the total.
      if (now - shown < std::chrono::milliseconds(250) && done < opt.games) return;
      shown = now;
      const std::string progress =
          cv::ProgressLine(done, opt.games, std::chrono::duration<double>(now - start).count());
      std::fputs(progress.c_str(), stderr);
      if (done == opt.games) std::fputc('\n', stderr);
    };
  const cv::SelfPlayResult r = cv::RunSelfPlay(opt);
  const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::fputs(cv::FormatSelfPlayReport(r, secs).c_str(), stdout);
  if (!r.failure.empty()) {
    // With no game counted, the message names no game number.
    if (r.games == 0)
      std::fprintf(stderr, "self-play failed: %s", r.failure.c_str());
    else
      std::fprintf(stderr, "self-play failed in game %d: %s", r.games, r.failure.c_str());
    return 1;
  }
  return 0;
}

int RunNetBotCommand(int argc, char** argv, const cv::CommandLine& line) {
  cv::NetBotOptions opt = line.netBot;
  // A QCoreApplication: the bot opens no window, so the display check is skipped.
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName("Corvalle");
  const std::string exeDir = QCoreApplication::applicationDirPath().toStdString();
  opt.home = cv::ChooseAppPath(
      {line.home, EnvText("CORVALLE_HOME"), exeDir, EnvText("XDG_DATA_HOME"), EnvText("HOME").value_or(".")});
  if (const std::string err = cv::InstallMissingFromTemplate(TemplateDir(exeDir), opt.home); !err.empty())
    std::fprintf(stderr, "corvalle: %s\n", err.c_str());
  return cv::RunNetBot(opt);
}

}  // namespace

int main(int argc, char** argv) {
  // argv[0], the program's name, is left out.
  const cv::CommandLine line = cv::ParseCommandLine(std::vector<std::string_view>(argv + 1, argv + argc));
  switch (line.mode) {
    case cv::CommandLine::Mode::Help: std::fputs(cv::HelpText().c_str(), stdout); return 0;
    case cv::CommandLine::Mode::Version: std::fputs(cv::VersionText(CORVALLE_VERSION).c_str(), stdout); return 0;
    case cv::CommandLine::Mode::Error:
      std::fprintf(stderr, "corvalle: %s\nTry 'corvalle --help' for the options.\n", line.error.c_str());
      // Usage errors exit with 2, unlike run failures.
      return 2;
    case cv::CommandLine::Mode::SelfPlay: return RunSelfPlayCommand(line.selfPlay);
    case cv::CommandLine::Mode::NetBot: return RunNetBotCommand(argc, argv, line);
    case cv::CommandLine::Mode::Game: break;
  }
  return RunGame(argc, argv, line);
}
