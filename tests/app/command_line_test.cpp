/*
 * Checks ParseCommandLine against a table of argument lists and their expected modes. It then
 * checks the parsed values for a few lines, and the layout of the help, version and self-play
 * progress texts.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace cv {
namespace {

using Mode = CommandLine::Mode;

CommandLine Parse(std::vector<std::string_view> args) { return ParseCommandLine(args); }

}  // namespace

// Each case names only the mode. Every error case must also carry an error text, and every other
// case none.
TEST(CommandLine, ModesAndValues) {
  struct Case {
    std::vector<std::string_view> args;
    Mode mode;
  } cases[] = {
      {{}, Mode::Game},
      {{"--home", "/tmp/x", "-platform", "offscreen"}, Mode::Game},
      {{"/kumvo"}, Mode::Game},
      {{"--selfplay", "10", "--seed", "7", "--no-check", "--home", "/h"}, Mode::SelfPlay},
      {{"--home", "/h", "--help"}, Mode::Help},
      {{"-h"}, Mode::Help},
      {{"--version"}, Mode::Version},
      {{"--host", "1001", "--bot"}, Mode::NetBot},
      {{"--bot", "--connect", "example.org:1001", "--name", "Kim", "--home", "/h"}, Mode::NetBot},
      {{"--host", "127.0.0.1:0", "--bot", "--games", "3", "--next-game", "0.5", "--trace"}, Mode::NetBot},
      {{"--host", "1001", "--bot", "--help"}, Mode::Help},
      // Errors: unknown, missing or bad values, options that belong to self-play alone.
      {{"--hoem", "/h"}, Mode::Error},
      {{"--home"}, Mode::Error},
      {{"--selfplay"}, Mode::Error},
      {{"--selfplay", "0"}, Mode::Error},
      {{"--selfplay", "ten"}, Mode::Error},
      {{"--selfplay", "100000001"}, Mode::Error},
      {{"--selfplay", "5", "stray"}, Mode::Error},
      {{"--seed", "7"}, Mode::Error},
      {{"--selfplay", "5", "--seed", "-1"}, Mode::Error},
      // Online practice: a role with its address, the bot, and nothing of another mode.
      {{"--host", "1001"}, Mode::Error},
      {{"--bot"}, Mode::Error},
      {{"--trace"}, Mode::Error},
      {{"--host"}, Mode::Error},
      {{"--host", ":1001", "--bot"}, Mode::Error},
      {{"--host", "65536", "--bot"}, Mode::Error},
      {{"--connect", "1001", "--bot"}, Mode::Error},
      {{"--host", "1001", "--connect", "h:1001", "--bot"}, Mode::Error},
      {{"--host", "1001", "--host", "1002", "--bot"}, Mode::Error},
      {{"--host", "1001", "--bot", "--name", ""}, Mode::Error},
      {{"--host", "1001", "--bot", "--games", "1000001"}, Mode::Error},
      {{"--host", "1001", "--bot", "--games", "-1"}, Mode::Error},
      {{"--host", "1001", "--bot", "--next-game", "3601"}, Mode::Error},
      {{"--host", "1001", "--bot", "--next-game", "nan"}, Mode::Error},
      {{"--host", "1001", "--bot", "--next-game", "-1"}, Mode::Error},
      {{"--host", "1001", "--bot", "--selfplay", "5"}, Mode::Error},
      {{"--host", "1001", "--bot", "-platform", "offscreen"}, Mode::Error},
  };
  for (const Case& c : cases) {
    const CommandLine line = Parse(c.args);
    std::string shown;
    // The arguments are joined so a failing case can be told apart in the output.
    for (auto a : c.args) shown += std::string(a) + " ";
    EXPECT_EQ(line.mode, c.mode) << shown;
    EXPECT_EQ(line.error.empty(), c.mode != Mode::Error) << shown;
  }

  // In game mode, arguments the parser does not know, such as Qt's -platform, are passed on in
  // rest.
  const CommandLine game = Parse({"--home", "/tmp/x", "-platform", "offscreen"});
  EXPECT_EQ(game.home, "/tmp/x");
  EXPECT_EQ(game.rest, (std::vector<std::string>{"-platform", "offscreen"}));
  const CommandLine self = Parse({"--selfplay", "10", "--seed", "7", "--no-check", "--home", "/h"});
  EXPECT_EQ(self.selfPlay.games, 10);
  EXPECT_EQ(self.selfPlay.seed, 7u);
  EXPECT_FALSE(self.selfPlay.checkInvariants);
  EXPECT_EQ(self.selfPlay.home, "/h");
  // The error text names the unknown option.
  EXPECT_NE(Parse({"--hoem"}).error.find("--hoem"), std::string::npos);

  const CommandLine host = Parse({"--host", "1001", "--bot"});
  EXPECT_TRUE(host.netBot.host);
  // A host given only a port listens on 0.0.0.0. Games default to 0 and the next-game delay to 3
  // seconds.
  EXPECT_EQ(host.netBot.address, "0.0.0.0");
  EXPECT_EQ(host.netBot.port, 1001);
  EXPECT_EQ(host.netBot.games, 0);
  EXPECT_EQ(host.netBot.nextGameDelay, 3.0);
  const CommandLine join = Parse({"--bot", "--connect", "example.org:1001", "--name", "Kim", "--home", "/h"});
  EXPECT_FALSE(join.netBot.host);
  EXPECT_EQ(join.netBot.address, "example.org");
  EXPECT_EQ(join.netBot.name, "Kim");
  EXPECT_EQ(join.home, "/h");
  // Port 0 is accepted together with an address.
  const CommandLine traced = Parse({"--host", "127.0.0.1:0", "--bot", "--games", "3", "--next-game", "0.5", "--trace"});
  EXPECT_EQ(traced.netBot.address, "127.0.0.1");
  EXPECT_EQ(traced.netBot.port, 0);
  EXPECT_EQ(traced.netBot.games, 3);
  EXPECT_EQ(traced.netBot.nextGameDelay, 0.5);
  EXPECT_TRUE(traced.netBot.trace);
  EXPECT_EQ(Parse({"--bot"}).error,
            "online practice needs --host [ADDRESS:]PORT or --connect HOST:PORT, and --bot");
}

TEST(CommandLine, HelpNamesEveryOptionOnALineOfItsOwn) {
  const std::string help = HelpText();
  // Each option must appear at the start of a help line, after two spaces and followed by a space.
  for (const char* option : {"--home", "--selfplay", "--seed", "--no-check", "--host", "--connect", "--bot", "--name",
                             "--games", "--next-game", "--trace", "--help", "--version"})
    EXPECT_NE(help.find("\n  " + std::string(option) + " "), std::string::npos) << option;
  EXPECT_EQ(VersionText("1.2.3"), "corvalle 1.2.3\n");
}

TEST(CommandLine, ProgressLineCountsAndRates) {
  // 2500 games in 0.5 seconds is 5000 a second and 25% of 10000. Zero elapsed time must give a
  // rate of 0.
  EXPECT_EQ(ProgressLine(2500, 10000, 0.5), "\rself-play: 2500 of 10000 games (25%), 5000 games a second");
  EXPECT_EQ(ProgressLine(0, 10000, 0.0), "\rself-play: 0 of 10000 games (0%), 0 games a second");
}

}  // namespace cv
