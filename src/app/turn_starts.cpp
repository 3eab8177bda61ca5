#include "turn_starts.h"

#include <algorithm>

namespace cv {
namespace {

void Put16(std::string& out, int v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}

// The count, then the cards up to it: the slots above the count are always empty.
template <size_t N>
void PutPile(std::string& out, const std::array<Card, N>& slots, int16_t count) {
  Put16(out, count);
  const int n = std::clamp<int>(count, 0, N - 1);
  for (int i = 1; i <= n; ++i) out += static_cast<char>(slots[i]);  // cards are 1..52
}

}  // namespace

std::string TurnStartKey(const GameState& s) {
  std::string key;
  key.reserve(208 + 22 * 2 + 4 + 3);  // the cards, the counts, ReserveDown, the flags
  for (int o = 0; o < 2; ++o) {
    PutPile(key, s.Reserve[o], s.ReserveCnt[o]);
    PutPile(key, s.Stock[o], s.StockCnt[o]);
    PutPile(key, s.Waste[o], s.WasteCnt[o]);
    Put16(key, s.ReserveDown[o]);
  }
  for (int p = 1; p <= 8; ++p) {
    PutPile(key, s.Tableau[p], s.TableauCnt[p]);
    PutPile(key, s.Center[p], s.CenterCnt[p]);
  }
  key += static_cast<char>(s.Turn);
  key += static_cast<char>(s.StockUp);
  key += static_cast<char>(s.TurnCount == 1);
  return key;
}

std::optional<TurnStart> TurnStarts::Repeat(const GameState& s, TurnStart now) {
  const auto [at, added] = seen_.try_emplace(TurnStartKey(s), now);
  if (added) return std::nullopt;
  return at->second;
}

}  // namespace cv
