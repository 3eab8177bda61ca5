#pragma once
#include <cstdint>
#include <string>

namespace cv {

// A practice opponent with no window: hosts (or joins) an online game and plays its
// side with the self-play bot, logging one line per event on standard output.
struct NetBotOptions {
  bool host = true;
  std::string address = "0.0.0.0";  // host: where to listen; remote: the host to join
  int port = 1001;
  std::string home;                  // the program folder
  std::string name = "Practice Bot";
  double nextGameDelay = 3.0;        // host: seconds between one game's end and the next deal
  int games = 0;                     // host: stop after this many finished games (0: no limit)
  // Log every protocol line sent and received, timed in microseconds, and the board's
  // digest at every turn start and hand-over (the same on both sides when in step).
  bool trace = false;
};

// Needs a running QCoreApplication. Returns the process's exit code.
int RunNetBot(const NetBotOptions& options);

}  // namespace cv
