#include "command_line.h"

#include <charconv>
#include <cstdio>

namespace cv {
namespace {

constexpr unsigned long long kMostGames = 100000000;

std::optional<unsigned long long> Number(std::string_view text) {
  unsigned long long n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return n;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string_view>& args) {
  CommandLine c;
  const auto fail = [&c](std::string message) {
    c.mode = CommandLine::Mode::Error;
    c.error = std::move(message);
    return c;
  };
  bool selfPlayOnly = false;  // an option that means nothing without --selfplay
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--help" || a == "-h") {
      c.mode = CommandLine::Mode::Help;
      return c;
    }
    if (a == "--version") {
      c.mode = CommandLine::Mode::Version;
      return c;
    }
    if (a == "--home") {
      if (!hasValue || args[i + 1].empty()) return fail("--home needs a folder");
      c.home = std::string(args[++i]);
    } else if (a == "--selfplay") {
      const auto n = hasValue ? Number(args[i + 1]) : std::nullopt;
      if (!n || *n == 0 || *n > kMostGames) return fail("--selfplay needs a number of games from 1 to 100000000");
      c.mode = CommandLine::Mode::SelfPlay;
      c.selfPlay.games = static_cast<int>(*n);
      ++i;
    } else if (a == "--seed") {
      const auto n = hasValue ? Number(args[i + 1]) : std::nullopt;
      if (!n) return fail("--seed needs a whole number");
      c.selfPlay.seed = *n;
      selfPlayOnly = true;
      ++i;
    } else if (a == "--no-check") {
      c.selfPlay.checkInvariants = false;
      selfPlayOnly = true;
    } else if (a.starts_with("--")) {
      return fail("unknown option " + std::string(a));
    } else {
      c.rest.emplace_back(a);
    }
  }
  if (c.mode == CommandLine::Mode::SelfPlay) {
    if (!c.rest.empty()) return fail("--selfplay takes no other arguments: " + c.rest.front());
    c.selfPlay.home = c.home.value_or("");
  } else if (selfPlayOnly) {
    return fail("--seed and --no-check go with --selfplay");
  }
  return c;
}

std::string HelpText() {
  return "usage: corvalle [OPTION]...\n"
         "Corvalle, double solitaire for two players.\n"
         "\n"
         "  --home DIR       keep the game's files in DIR (default: $CORVALLE_HOME, else\n"
         "                   $XDG_DATA_HOME/corvalle or ~/.local/share/corvalle)\n"
         "  --selfplay N     play N games of the computer against a bot with no window\n"
         "                   and print the results (with --home: recorded in DIR)\n"
         "  --seed S         with --selfplay: the first game's seed, to repeat a run\n"
         "  --no-check       with --selfplay: skip the rules check after every move\n"
         "  --help           show this help and exit\n"
         "  --version        show the version and exit\n"
         "\n"
         "Qt's own options (such as -platform NAME) are passed on to Qt.\n";
}

std::string VersionText(std::string_view version) { return "corvalle " + std::string(version) + "\n"; }

std::string ProgressLine(int done, int total, double seconds) {
  char line[120];
  const int percent = total > 0 ? static_cast<int>(100LL * done / total) : 100;
  std::snprintf(line, sizeof line, "\rself-play: %d of %d games (%d%%), %.0f games a second", done, total, percent,
                seconds > 0 ? done / seconds : 0.0);
  return line;
}

}  // namespace cv
