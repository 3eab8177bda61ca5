#include "invariants.h"

#include <array>
#include <cstdint>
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

bool ReserveDownSound(const GameState& s, int o) {
  return (s.ReserveDown[o] == 0 && s.ReserveCnt[o] == 0) || (s.ReserveDown[o] >= 0 && s.ReserveDown[o] < s.ReserveCnt[o]);
}

// The verdict alone, without a message: how often each card number occurs (out of
// range numbers fold into slots that must stay 0), compared in one go at the end.
using CardTally = std::array<uint16_t, 64>;

// A pile is sound when its count is in range, every card up to the count is a card,
// and no other slot holds anything: the filled slots are all the occupied ones.
template <size_t N>
bool PileSound(const std::array<Card, N>& slots, int count, int capacity, CardTally& tally) {
  if (count < 0 || count > capacity) return false;
  bool inRange = true;
  for (int pos = 1; pos <= count; ++pos) {
    const Card c = slots[pos];
    inRange &= static_cast<uint16_t>(c - 1) < 52;
    ++tally[c & 63];
  }
  int occupied = 0;
  for (Card c : slots) occupied += c != 0;
  return inRange && occupied == count;
}

bool PositionSound(const GameState& s) {
  CardTally tally{};
  bool ok = s.TableauCnt[0] == 0 && s.CenterCnt[0] == 0;
  for (int o = 0; o < 2; ++o) {
    ok &= PileSound(s.Reserve[o], s.ReserveCnt[o], kPlayerPileSize - 1, tally);
    ok &= PileSound(s.Stock[o], s.StockCnt[o], kPlayerPileSize - 1, tally);
    ok &= PileSound(s.Waste[o], s.WasteCnt[o], kPlayerPileSize - 1, tally);
    ok &= ReserveDownSound(s, o);
  }
  for (int p = 1; p <= 8; ++p) {
    ok &= PileSound(s.Tableau[p], s.TableauCnt[p], 13, tally);
    ok &= PileSound(s.Center[p], s.CenterCnt[p], 13, tally);
  }
  static constexpr CardTally kTwoOfEach = [] {
    CardTally t{};
    for (int c = 1; c <= 52; ++c) t[c] = 2;
    return t;
  }();
  return ok && tally == kTwoOfEach;
}

}  // namespace

std::string CheckPosition(const GameState& s) {
  // Checked after every move of every self-play game: the quick verdict first, the
  // slot-by-slot search for what is wrong only when something is.
  if (PositionSound(s)) return {};
  std::array<int, 53> seen{};
  std::string err;
  for (int o = 0; o < 2 && err.empty(); ++o) {
    err = CheckPile(s.Reserve[o], s.ReserveCnt[o], kPlayerPileSize - 1, "Reserve", o, seen);
    if (err.empty()) err = CheckPile(s.Stock[o], s.StockCnt[o], kPlayerPileSize - 1, "Stock", o, seen);
    if (err.empty()) err = CheckPile(s.Waste[o], s.WasteCnt[o], kPlayerPileSize - 1, "Waste", o, seen);
    if (err.empty()) {
      if (!ReserveDownSound(s, o))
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
