#include "invariants.h"

#include <array>
#include <span>

namespace cv {
namespace {

// Runs after every move of a self-play game, so the pile's name is only spelt out
// once something is wrong.
std::string PileName(const char* kind, int index) { return std::string(kind) + "(" + std::to_string(index) + ")"; }

// Counts the cards of one pile and checks its slots; "" when it is sound.
std::string CheckPile(std::span<const Card> slots, int count, int capacity, const char* kind, int index,
                      std::array<int, 53>& seen) {
  if (count < 0 || count > capacity)
    return PileName(kind, index) + " count " + std::to_string(count) + " out of range";
  const size_t filledEnd = static_cast<size_t>(count) + 1;
  // Slots are checked in order, so the first fault found is the lowest slot.
  if (slots[0] != 0) return PileName(kind, index) + " slot 0 above the count holds " + std::to_string(slots[0]);
  for (size_t pos = 1; pos < filledEnd; ++pos) {
    const Card c = slots[pos];
    if (c < 1 || c > 52)
      return PileName(kind, index) + " position " + std::to_string(pos) + " holds " + std::to_string(c);
    ++seen[c];
  }
  Card above = 0;
  for (size_t pos = filledEnd; pos < slots.size(); ++pos) above |= slots[pos];
  if (above != 0)
    for (size_t pos = filledEnd; pos < slots.size(); ++pos)
      if (slots[pos] != 0)
        return PileName(kind, index) + " slot " + std::to_string(pos) + " above the count holds " +
               std::to_string(slots[pos]);
  return {};
}

}  // namespace

std::string CheckPosition(const GameState& s) {
  std::array<int, 53> seen{};
  std::string err;
  for (int o = 0; o < 2 && err.empty(); ++o) {
    err = CheckPile(s.Reserve[o], s.ReserveCnt[o], kPlayerPileSize - 1, "Reserve", o, seen);
    if (err.empty()) err = CheckPile(s.Stock[o], s.StockCnt[o], kPlayerPileSize - 1, "Stock", o, seen);
    if (err.empty()) err = CheckPile(s.Waste[o], s.WasteCnt[o], kPlayerPileSize - 1, "Waste", o, seen);
    if (err.empty()) {
      const bool ok = (s.ReserveDown[o] == 0 && s.ReserveCnt[o] == 0) ||
                      (s.ReserveDown[o] >= 0 && s.ReserveDown[o] < s.ReserveCnt[o]);
      if (!ok)
        err = "ReserveDown(" + std::to_string(o) + ") = " + std::to_string(s.ReserveDown[o]) +
              " with ReserveCnt " + std::to_string(s.ReserveCnt[o]);
    }
  }
  for (int p = 1; p <= 8 && err.empty(); ++p) {
    err = CheckPile(s.Tableau[p], s.TableauCnt[p], 13, "Tableau", p, seen);
    if (err.empty()) err = CheckPile(s.Center[p], s.CenterCnt[p], 13, "Center", p, seen);
  }
  if (err.empty() && (s.TableauCnt[0] != 0 || s.CenterCnt[0] != 0)) err = "pile 0 is not empty";
  for (int c = 1; c <= 52 && err.empty(); ++c)
    if (seen[c] != 2) err = "card " + std::to_string(c) + " appears " + std::to_string(seen[c]) + " times";
  return err;
}

}  // namespace cv
