#include "invariants.h"

#include <array>
#include <cstdint>
#include <cstring>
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

// The verdict alone, without a message: how often each card number occurs, with every
// number that is not a card counted at 0, where none may be; compared in one go at the end.
using CardTally = std::array<uint16_t, 53>;

// The nonzero slots of a whole table of piles, counted over its bytes eight slots at a
// time: one pass over every pile instead of one short loop per pile.
template <typename Table>
int Occupied(const Table& piles) {
  static_assert(sizeof(Table) % sizeof(Card) == 0, "a table of piles is its slots and nothing else");
  constexpr size_t kLanes = 8;
  const auto* bytes = reinterpret_cast<const unsigned char*>(&piles);
  std::array<uint16_t, kLanes> lanes{};
  size_t at = 0;
  for (; at + sizeof(Card) * kLanes <= sizeof(Table); at += sizeof(Card) * kLanes) {
    std::array<Card, kLanes> slots;
    std::memcpy(slots.data(), bytes + at, sizeof slots);
    for (size_t k = 0; k < kLanes; ++k) lanes[k] += slots[k] != 0;
  }
  int occupied = 0;
  for (uint16_t n : lanes) occupied += n;
  for (; at < sizeof(Table); at += sizeof(Card)) {
    Card c;
    std::memcpy(&c, bytes + at, sizeof c);
    occupied += c != 0;
  }
  return occupied;
}

// A pile is sound when its count is in range (the cards up to it are tallied); the
// counts are added up for the occupied-slot comparison below.
template <size_t N>
bool PileSound(const std::array<Card, N>& slots, int count, int capacity, CardTally& tally, int& counted) {
  if (count < 0 || count > capacity) return false;
  for (int pos = 1; pos <= count; ++pos) {
    const Card c = slots[pos];
    ++tally[static_cast<uint16_t>(c - 1) < 52 ? c : 0];
  }
  counted += count;
  return true;
}

bool PositionSound(const GameState& s) {
  CardTally tally{};
  int counted = 0;
  bool ok = s.TableauCnt[0] == 0 && s.CenterCnt[0] == 0;
  for (int o = 0; o < 2; ++o) {
    ok &= PileSound(s.Reserve[o], s.ReserveCnt[o], kPlayerPileSize - 1, tally, counted);
    ok &= PileSound(s.Stock[o], s.StockCnt[o], kPlayerPileSize - 1, tally, counted);
    ok &= PileSound(s.Waste[o], s.WasteCnt[o], kPlayerPileSize - 1, tally, counted);
    ok &= ReserveDownSound(s, o);
  }
  for (int p = 1; p <= 8; ++p) {
    ok &= PileSound(s.Tableau[p], s.TableauCnt[p], 13, tally, counted);
    ok &= PileSound(s.Center[p], s.CenterCnt[p], 13, tally, counted);
  }
  // Every slot up to a count holds a card, so the piles hold nothing else (not in
  // position 0, not above a count, not in pile 0) exactly when no more slots are
  // occupied than the counts add up to.
  const int occupied =
      Occupied(s.Reserve) + Occupied(s.Stock) + Occupied(s.Waste) + Occupied(s.Tableau) + Occupied(s.Center);
  static constexpr CardTally kTwoOfEach = [] {
    CardTally t{};
    for (int c = 1; c <= 52; ++c) t[c] = 2;
    return t;
  }();
  return ok && occupied == counted && tally == kTwoOfEach;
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
