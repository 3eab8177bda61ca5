/*
 * Hashes with FNV-1a the turn-start key of a copy of the state, with the two players' piles and
 * the turn swapped when remoteSide is set, and with the round and turned-up flag cleared.
 */
#include "position_digest.h"

#include <utility>

#include "turn_starts.h"

namespace cv {

uint64_t HostViewDigest(const GameState& s, bool remoteSide) {
  GameState v = s;
  if (remoteSide) {
    std::swap(v.Reserve[0], v.Reserve[1]);
    std::swap(v.Stock[0], v.Stock[1]);
    std::swap(v.Waste[0], v.Waste[1]);
    std::swap(v.ReserveCnt[0], v.ReserveCnt[1]);
    std::swap(v.ReserveDown[0], v.ReserveDown[1]);
    std::swap(v.StockCnt[0], v.StockCnt[1]);
    std::swap(v.WasteCnt[0], v.WasteCnt[1]);
    // Turn 1 becomes 2 and 2 becomes 1 (3 - Turn), while 0 stays.
    if (v.Turn != 0) v.Turn = static_cast<int16_t>(3 - v.Turn);
  }
  v.StockUp = false;
  v.TurnCount = 0;
  uint64_t h = 0xCBF29CE484222325ULL;  // FNV-1a
  for (const char c : TurnStartKey(v)) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
  return h;
}

}  // namespace cv
