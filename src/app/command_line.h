#pragma once
// The program's command line, read without side effects.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net_bot.h"
#include "selfplay.h"

namespace cv {

struct CommandLine {
  enum class Mode { Game, SelfPlay, NetBot, Help, Version, Error };
  Mode mode = Mode::Game;
  std::optional<std::string> home;  // --home DIR
  SelfPlayOptions selfPlay;         // --selfplay N [--seed S] [--no-check]
  // --host [ADDR:]PORT or --connect HOST:PORT with --bot [--name N] [--games N]
  // [--next-game S] [--trace]; its home is left for the caller to choose.
  NetBotOptions netBot;
  // What the game passes on: Qt's own options (-platform NAME) and the inspection switch.
  std::vector<std::string> rest;
  std::string error;  // Mode::Error: what was wrong, for one line on standard error
};

// The arguments after the program's name. Options of the game begin with "--"; one it
// does not know is an error, as is a missing or bad value.
CommandLine ParseCommandLine(const std::vector<std::string_view>& args);

// --help: every option on a line of its own.
std::string HelpText();
// --version.
std::string VersionText(std::string_view version);

// Self-play at least this long shows its progress, when standard error is a terminal.
constexpr int kProgressGames = 1000;
// The progress line, drawn over itself with a carriage return.
std::string ProgressLine(int done, int total, double seconds);

}  // namespace cv
