#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_state.h"

namespace cv {

// Turns a self-play game may last before it is cut as stalled. Some games wander for
// thousands of turns before they fall into a loop, some loops take thousands of turns,
// and a few games are even won after turn 1000: in a million seeded games the latest
// repeat came at turn 7739 and the longest loop took 5003 turns.
inline constexpr int kSelfPlayTurnLimit = 20000;

struct SelfPlayOptions {
  int games = 1;
  uint64_t seed = 1;
  int turnLimit = kSelfPlayTurnLimit;  // a game past this many turns is counted as stalled
  bool checkInvariants = true;
  // A program folder: the games are recorded there as games at the board are, the bot
  // as the last player (or "Player"), the computer as itself. Empty: nothing is kept.
  std::string home;
  // Told the number of games played after each one.
  std::function<void(int done)> progress;
};

// A stalled game stopped because a turn started from a position seen before at the
// start of a turn of the same player. Both sides choose their moves from that position
// alone, so from there they go round the same loop for ever.
struct SelfPlayRepeat {
  int game = 0;             // its number in the run, from 1
  GameState position;       // the turn start seen twice; Turn says whose turn it is
  int firstRound = 0;       // TurnCount when it was first seen
  int repeatRound = 0;      // and when it came back
  uint64_t digestAtFirst = 0;   // the run's moves digest at the two sightings
  uint64_t digestAtRepeat = 0;
};

struct SelfPlayResult {
  int games = 0;
  int localWins = 0;
  int computerWins = 0;
  int stalled = 0;
  int stalledByRepeat = 0;   // of those, the ones stopped at a repeated turn start
  std::vector<int> stalledGames;  // numbers (from 1) of the first kMaxListedStalls stalled games
  std::vector<SelfPlayRepeat> repeats;  // the first kMaxListedStalls repeats
  static constexpr size_t kMaxListedStalls = 20;
  long turns = 0;            // summed over finished games
  long moves = 0;            // summed over all games
  // Every move of every game (its source, card and the pile counts after it) folded
  // into one number: equal digests mean the same games were played.
  uint64_t digest = 0;
  std::string failure;       // a broken invariant, a rules dead end or no player file; "" when none
};

// Plays whole games with no window: the computer against the local bot, both at zero
// delay. A game stalls when a turn start repeats or the turn limit passes. Stops at the
// first failure.
SelfPlayResult RunSelfPlay(const SelfPlayOptions& options);

// Plays on from a turn start, as in a run, with fresh players: the round and the moves
// digest go on from the given ones. The first repeated turn start, or none when the
// game ends, fails or passes the turn limit first. Shows that a repeat is a real loop.
std::optional<SelfPlayRepeat> PlayUntilRepeat(const GameState& start, int round, uint64_t digest,
                                              int turnLimit = kSelfPlayTurnLimit);

std::string FormatSelfPlayReport(const SelfPlayResult& r, double seconds);

}  // namespace cv
