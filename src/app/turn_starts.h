#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/game_state.h"

namespace cv {

// Everything the computer and the bot choose their moves from at the start of a turn:
// every pile's cards in order, the face-down Reserve counts, who is on turn, the
// turned-up flag and whether this is the first round (the computer's first turn plays
// differently). The later TurnCount is left out: nothing chooses by it. Their other
// state (Tableau shuttle tables, pass flags) is cleared at every turn's start.
std::string TurnStartKey(const GameState& s);

// When a turn start was seen: its round (TurnCount) and the run's move digest then.
struct TurnStart {
  int round = 0;
  uint64_t digest = 0;
};

// The turn starts of one game. Keys are kept whole and compared in full, so a hash
// collision costs a comparison and can never report a repeat that is not one.
class TurnStarts {
 public:
  void Clear() { seen_.clear(); }
  // Notes this start; when the same position was seen before, returns that sighting
  // (and keeps the first one).
  std::optional<TurnStart> Repeat(const GameState& s, TurnStart now);

 private:
  std::unordered_map<std::string, TurnStart> seen_;
};

}  // namespace cv
