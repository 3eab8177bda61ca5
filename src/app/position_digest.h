#pragma once
#include <cstdint>

#include "engine/game_state.h"

namespace cv {

// A digest of the board as the host of an online game sees it, so that the two sides
// of one game print the same number for the same position: on the remote side the two
// players' piles and the turn are swapped back (the Tableau and Center piles already
// have the same numbers on both sides). The round and the turned-up flag are left out.
uint64_t HostViewDigest(const GameState& s, bool remoteSide);

}  // namespace cv
