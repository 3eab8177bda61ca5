/*
 * Turns the program's arguments into a CommandLine without touching files or the environment.
 * ParseCommandLine walks the arguments once. It fills the self-play and online-bot options and
 * collects anything not starting with "--" into rest. A bad value returns at once with Mode::Error
 * and a message. After the walk it checks the combinations: any online flag needs both an address
 * option and --bot, with no self-play and no leftovers, and --seed or --no-check need --selfplay.
 * Number and Seconds accept only text that parses whole, and ReadAddress splits at the last colon.
 */
#include "command_line.h"

#include <charconv>
#include <cstdio>

namespace cv {
namespace {

// Upper bounds checked before the narrowing to int below, so a count that fits unsigned long long
// but not int is refused rather than wrapped.
constexpr unsigned long long kMostGames = 100000000;
constexpr unsigned long long kMostOnlineGames = 1000000;
// At most an hour, in seconds, for --next-game.
constexpr double kLongestNextGame = 3600;
constexpr std::string_view kPracticeUsage =
    "online practice needs --host [ADDRESS:]PORT or --connect HOST:PORT, and --bot";

// Only plain decimal digits parse whole: "12" gives 12, while "12a" stops early and "-3" or " 3"
// fail; digits beyond unsigned long long's range give an error code and nothing.
std::optional<unsigned long long> Number(std::string_view text) {
  unsigned long long n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return n;
}

std::optional<double> Seconds(std::string_view text) {
  double s = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), s);
  // The negated range test also refuses NaN, since every comparison with it is false; "90.5"
  // passes, "3601" does not.
  if (ec != std::errc() || end != text.data() + text.size() || !(s >= 0 && s <= kLongestNextGame)) return std::nullopt;
  return s;
}

// "HOST:PORT", or with `portOnly` allowed a bare "PORT" (the address is then kept).
bool ReadAddress(std::string_view text, bool portOnly, std::string& address, int& port) {
  // The last colon splits, so "host:8000" gives host and 8000. With no colon and portOnly, the
  // whole text is the port and `address` keeps whatever it held, so success then depends on it
  // being non-empty.
  const size_t colon = text.rfind(':');
  if (colon == std::string_view::npos && !portOnly) return false;
  const auto n = Number(colon == std::string_view::npos ? text : text.substr(colon + 1));
  // Port 0 passes this check; 65536 and above fail.
  if (!n || *n > 65535) return false;
  port = static_cast<int>(*n);
  if (colon != std::string_view::npos) address = std::string(text.substr(0, colon));
  return !address.empty();
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string_view>& args) {
  CommandLine c;
  // Each failure returns a copy of c marked Error, so the caller sees the options read so far
  // along with the message.
  const auto fail = [&c](std::string message) {
    c.mode = CommandLine::Mode::Error;
    c.error = std::move(message);
    return c;
  };
  bool selfPlayOnly = false;  // an option that means nothing without --selfplay
  bool online = false, bot = false, onlineOnly = false;
  const auto practiceUsage = [&fail] { return fail(std::string(kPracticeUsage)); };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view a = args[i];
    const bool hasValue = i + 1 < args.size();
    // Help and version end the walk where they stand: an error in an earlier argument has already
    // returned, but anything after them is never read.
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
      // The value is consumed with ++i so it is not read as an option of its own.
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
    } else if (a == "--host" || a == "--connect") {
      // A second --host or --connect, of either kind, is refused.
      if (online) return practiceUsage();
      online = true;
      // --host allows a bare port, --connect needs HOST:PORT; the value is consumed even when it
      // fails to parse.
      c.netBot.host = a == "--host";
      if (!hasValue || !ReadAddress(args[++i], c.netBot.host, c.netBot.address, c.netBot.port)) return practiceUsage();
    } else if (a == "--bot") {
      bot = true;
    } else if (a == "--trace") {
      c.netBot.trace = true;
      onlineOnly = true;
    } else if (a == "--name") {
      if (!hasValue || args[i + 1].empty()) return practiceUsage();
      c.netBot.name = std::string(args[++i]);
      onlineOnly = true;
    } else if (a == "--games") {
      const auto n = hasValue ? Number(args[i + 1]) : std::nullopt;
      // Zero games is accepted here, unlike --selfplay.
      if (!n || *n > kMostOnlineGames) return practiceUsage();
      c.netBot.games = static_cast<int>(*n);
      onlineOnly = true;
      ++i;
    } else if (a == "--next-game") {
      const auto s = hasValue ? Seconds(args[i + 1]) : std::nullopt;
      if (!s) return practiceUsage();
      c.netBot.nextGameDelay = *s;
      onlineOnly = true;
      ++i;
    } else if (a.starts_with("--")) {
      return fail("unknown option " + std::string(a));
    } else {
      // Qt's own options and their values land here one by one, for example "-platform" and then
      // "xcb".
      c.rest.emplace_back(a);
    }
  }
  // Checked before the self-play rules, so mixing --bot with --selfplay reports the online usage
  // line.
  if (online || bot || onlineOnly) {
    if (!online || !bot || c.mode == CommandLine::Mode::SelfPlay || selfPlayOnly || !c.rest.empty())
      return practiceUsage();
    c.mode = CommandLine::Mode::NetBot;
    return c;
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
         "  --host [ADDR:]PORT  with --bot: host online games on PORT with no window (0: any free port)\n"
         "  --connect HOST:PORT with --bot: join the host with no window and play its side\n"
         "  --bot            play the online side with the built-in bot\n"
         "  --name NAME      with --bot: the online player's name\n"
         "  --games N        with --host: stop after N games\n"
         "  --next-game S    with --host: deal the next game S seconds after one ends (default 3)\n"
         "  --trace          with --bot: log every protocol line with microseconds since the start,\n"
         "                   and a digest of the board at every turn start and hand-over\n"
         "  --help           show this help and exit\n"
         "  --version        show the version and exit\n"
         "\n"
         "Qt's own options (such as -platform NAME) are passed on to Qt.\n";
}

std::string VersionText(std::string_view version) { return "corvalle " + std::string(version) + "\n"; }

std::string ProgressLine(int done, int total, double seconds) {
  char line[120];
  // Widened to long long because done can reach 100000000, and 100 times that overflows int; 250
  // of 1000 gives 25, and a zero total shows 100.
  const int percent = total > 0 ? static_cast<int>(100LL * done / total) : 100;
  // The leading carriage return puts the cursor back at the line's start so each line overwrites
  // the last; snprintf cuts the text at 119 characters.
  std::snprintf(line, sizeof line, "\rself-play: %d of %d games (%d%%), %.0f games a second", done, total, percent,
                seconds > 0 ? done / seconds : 0.0);
  return line;
}

}  // namespace cv
