#include "turn_starts.h"

#include <algorithm>
#include <array>

namespace cv {
namespace {

// Room for any counts the piles' sizes allow, sound or not.
constexpr size_t kMostKeyBytes = 6 * kPlayerPileSize + 16 * kBuildPileSize + 22 * 2 + 4 + 3;

// Written through a pointer into one buffer: this runs at every turn start.
class KeyWriter {
 public:
  void Put16(int v) {
    *at_++ = static_cast<char>(v & 0xFF);
    *at_++ = static_cast<char>((v >> 8) & 0xFF);
  }
  void Put8(int v) { *at_++ = static_cast<char>(v); }
  // The count, then the cards up to it: the slots above the count are always empty.
  template <size_t N>
  void PutPile(const std::array<Card, N>& slots, int16_t count) {
    Put16(count);
    const int n = std::clamp<int>(count, 0, N - 1);
    for (int i = 1; i <= n; ++i) at_[i - 1] = static_cast<char>(slots[i]);  // cards are 1..52
    at_ += n;
  }
  std::string Key() const { return std::string(buf_.data(), static_cast<size_t>(at_ - buf_.data())); }

 private:
  std::array<char, kMostKeyBytes> buf_;
  char* at_ = buf_.data();
};

}  // namespace

std::string TurnStartKey(const GameState& s) {
  KeyWriter w;
  for (int o = 0; o < 2; ++o) {
    w.PutPile(s.Reserve[o], s.ReserveCnt[o]);
    w.PutPile(s.Stock[o], s.StockCnt[o]);
    w.PutPile(s.Waste[o], s.WasteCnt[o]);
    w.Put16(s.ReserveDown[o]);
  }
  for (int p = 1; p <= 8; ++p) {
    w.PutPile(s.Tableau[p], s.TableauCnt[p]);
    w.PutPile(s.Center[p], s.CenterCnt[p]);
  }
  w.Put8(s.Turn);
  w.Put8(s.StockUp);
  w.Put8(s.TurnCount == 1);
  return w.Key();
}

std::optional<TurnStart> TurnStarts::Repeat(const GameState& s, TurnStart now) {
  const auto [at, added] = seen_.try_emplace(TurnStartKey(s), now);
  if (added) return std::nullopt;
  return at->second;
}

}  // namespace cv
