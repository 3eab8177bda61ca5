/*
 * Converts position snapshots to and from a fixed 1852-byte little-endian layout, copies the live
 * state into a record and back, and turns the game clock's "hh:mm:ss" text into a date-serial
 * fraction. EncodeGameRec writes every slot, but DecodeGameRec reads only positions 1.. and piles
 * 1..8. The first two Tableau slots of pile 0 carry ReserveDown instead. SaveGameRec zeroes the
 * parts the layout does not keep, and LoadGameRec keeps the live StockUp and TurnCount across the
 * copy.
 */
#include "game_rec.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "text.h"

namespace cv {
namespace {

// Byte offsets: Turn at 0, then two int16 per owner for each player count and nine per build pile
// (14..31, 32..49). The cards follow: 2×105×2 = 420 bytes per player pile kind and 9×14×2 = 252
// per build kind. Then come the 30-byte label and the 8-byte elapsed double, ending at 1852.
constexpr int kTurnAt = 0, kReserveCntAt = 2, kStockCntAt = 6, kWasteCntAt = 10;
constexpr int kTableauCntAt = 14, kCenterCntAt = 32;
constexpr int kReserveAt = 50, kStockAt = 470, kWasteAt = 890;
constexpr int kTableauAt = 1310, kCenterAt = 1562, kLabelAt = 1814, kElapsedAt = 1844;

// Low byte first; -2 becomes 0xFFFE and is stored as FE FF.
void Put16(GameRecBytes& b, int at, int16_t v) {
  const auto u = static_cast<uint16_t>(v);
  b[at] = static_cast<uint8_t>(u & 0xFF);
  b[at + 1] = static_cast<uint8_t>(u >> 8);
}

// Reassembles the two bytes and reinterprets them as signed, so FE FF reads back as -2.
int16_t Get16(const GameRecBytes& b, int at) {
  return static_cast<int16_t>(static_cast<uint16_t>(b[at] | (b[at + 1] << 8)));
}

// Player piles: element (owner, pos) at base + (owner + 2 * pos) * 2.
constexpr int PlayerAt(int base, int owner, int pos) { return base + (owner + 2 * pos) * 2; }
// Tableau and Center: element (pile, pos) at base + (pile + 9 * pos) * 2.
constexpr int BuildAt(int base, int pile, int pos) { return base + (pile + 9 * pos) * 2; }

}  // namespace

GameRecBytes EncodeGameRec(const GameRec& rec) {
  GameRecBytes b{};
  const GameState& s = rec.position;
  Put16(b, kTurnAt, s.Turn);
  for (int o = 0; o < 2; ++o) {
    Put16(b, kReserveCntAt + 2 * o, s.ReserveCnt[o]);
    Put16(b, kStockCntAt + 2 * o, s.StockCnt[o]);
    Put16(b, kWasteCntAt + 2 * o, s.WasteCnt[o]);
    for (int pos = 0; pos < kPlayerPileSize; ++pos) {
      Put16(b, PlayerAt(kReserveAt, o, pos), s.Reserve[o][pos]);
      Put16(b, PlayerAt(kStockAt, o, pos), s.Stock[o][pos]);
      Put16(b, PlayerAt(kWasteAt, o, pos), s.Waste[o][pos]);
    }
  }
  for (int p = 0; p < 9; ++p) {
    Put16(b, kTableauCntAt + 2 * p, s.TableauCnt[p]);
    Put16(b, kCenterCntAt + 2 * p, s.CenterCnt[p]);
    for (int pos = 0; pos < kBuildPileSize; ++pos) {
      Put16(b, BuildAt(kTableauAt, p, pos), s.Tableau[p][pos]);
      Put16(b, BuildAt(kCenterAt, p, pos), s.Center[p][pos]);
    }
  }
  // The two unused Tableau slots of pile 0 carry ReserveDown.
  Put16(b, BuildAt(kTableauAt, 0, 0), s.ReserveDown[0]);
  Put16(b, BuildAt(kTableauAt, 0, 1), s.ReserveDown[1]);

  // memcpy takes exactly 30 bytes, so a converted label longer than that is cut off.
  const std::string label = PadRight(ToLatin1(rec.label), kGameRecLabelSize);
  std::memcpy(b.data() + kLabelAt, label.data(), kGameRecLabelSize);

  // The double's bit pattern is written byte by byte, low byte first, so the file layout does not
  // depend on the host's byte order.
  const auto bits = std::bit_cast<uint64_t>(rec.elapsed);
  for (int i = 0; i < 8; ++i) b[kElapsedAt + i] = static_cast<uint8_t>(bits >> (8 * i));
  return b;
}

GameRec DecodeGameRec(const GameRecBytes& b) {
  GameRec rec;
  GameState& s = rec.position;
  s.Turn = Get16(b, kTurnAt);
  for (int o = 0; o < 2; ++o) {
    s.ReserveCnt[o] = Get16(b, kReserveCntAt + 2 * o);
    s.StockCnt[o] = Get16(b, kStockCntAt + 2 * o);
    s.WasteCnt[o] = Get16(b, kWasteCntAt + 2 * o);
    // Position 0 is skipped and keeps the zero of a fresh GameRec, matching what SaveGameRec
    // stores.
    for (int pos = 1; pos < kPlayerPileSize; ++pos) {
      s.Reserve[o][pos] = Get16(b, PlayerAt(kReserveAt, o, pos));
      s.Stock[o][pos] = Get16(b, PlayerAt(kStockAt, o, pos));
      s.Waste[o][pos] = Get16(b, PlayerAt(kWasteAt, o, pos));
    }
  }
  // Pile 0 is skipped because its slots hold ReserveDown, read below.
  for (int p = 1; p < 9; ++p) {
    s.TableauCnt[p] = Get16(b, kTableauCntAt + 2 * p);
    s.CenterCnt[p] = Get16(b, kCenterCntAt + 2 * p);
    for (int pos = 1; pos < kBuildPileSize; ++pos) {
      s.Tableau[p][pos] = Get16(b, BuildAt(kTableauAt, p, pos));
      s.Center[p][pos] = Get16(b, BuildAt(kCenterAt, p, pos));
    }
  }
  s.ReserveDown[0] = Get16(b, BuildAt(kTableauAt, 0, 0));
  s.ReserveDown[1] = Get16(b, BuildAt(kTableauAt, 0, 1));

  rec.label = FromLatin1({reinterpret_cast<const char*>(b.data() + kLabelAt), kGameRecLabelSize});
  uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(b[kElapsedAt + i]) << (8 * i);
  rec.elapsed = std::bit_cast<double>(bits);
  // Corrupt bytes can decode to NaN or infinity; such a value restarts the clock at zero.
  if (!std::isfinite(rec.elapsed)) rec.elapsed = 0.0;
  return rec;
}

void SaveGameRec(GameRec& rec, const GameState& state, std::string_view elapsedText) {
  GameState& s = rec.position;
  // The whole position in one copy (this runs after every move) less the flags a
  // record does not keep, then the unused position 0 of every pile and pile 0 back to
  // 0, as only positions 1.. and piles 1..8 are kept.
  s = state;
  s.StockUp = false;
  s.TurnCount = 0;
  for (int o = 0; o < 2; ++o) s.Reserve[o][0] = s.Stock[o][0] = s.Waste[o][0] = 0;
  s.TableauCnt[0] = s.CenterCnt[0] = 0;
  s.Tableau[0].fill(0);
  s.Center[0].fill(0);
  for (int p = 1; p < 9; ++p) s.Tableau[p][0] = s.Center[p][0] = 0;
  // For example, "00:05:07" gives 307/86400 of a day, while unparsable text gives 0.0.
  rec.elapsed = ParseTimeOfDay(Trim(elapsedText)).value_or(0.0);
}

LoadedGameRec LoadGameRec(const GameRec& rec, GameState& state) {
  // These two flags survive the whole-state copy because records never carry them.
  const bool stockUp = state.StockUp;
  const int16_t turnCount = state.TurnCount;
  state = rec.position;
  state.StockUp = stockUp;
  state.TurnCount = turnCount;
  // For example, ReserveCnt 13 with a stored 0 gives ReserveDown 12.
  for (int o = 0; o < 2; ++o)
    // A stored 0 means "all but the top face down"; an empty Reserve stays at 0, not -1.
    if (state.ReserveDown[o] == 0 && state.ReserveCnt[o] > 0)
      state.ReserveDown[o] = static_cast<int16_t>(state.ReserveCnt[o] - 1);
  std::string msg = rec.label;
  // Only the returned msg loses the network-save marker; rec.label keeps it.
  if (msg.starts_with("^^")) msg.erase(0, 2);
  return {rec.elapsed, msg};
}

// Accepts two or three colon-separated groups of one to three digits. "5:07" gives 5 h 7 min.
// "1234:00", a trailing colon and a fourth group are all refused, and ranges are checked only
// after parsing.
std::optional<double> ParseTimeOfDay(std::string_view text) {
  int parts[3] = {0, 0, 0};
  int n = 0;
  size_t i = 0;
  while (n < 3) {
    size_t start = i;
    int v = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - start < 3) v = v * 10 + (text[i++] - '0');
    if (i == start) return std::nullopt;
    parts[n++] = v;
    if (i == text.size()) break;
    if (text[i] != ':' || n == 3) return std::nullopt;
    ++i;
  }
  if (i != text.size() || n < 2) return std::nullopt;
  if (parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return std::nullopt;
  return (parts[0] * 3600 + parts[1] * 60 + parts[2]) / 86400.0;
}

int TimeOfDaySeconds(double serial) {
  // floor keeps the fraction in [0,1) even for negative serials. The final % turns a fraction that
  // rounds up to 86400 seconds into 0.
  double frac = serial - std::floor(serial);
  return static_cast<int>(std::lround(frac * 86400.0)) % 86400;
}

}  // namespace cv
