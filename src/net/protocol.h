#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/game_state.h"
#include "engine/piles.h"

namespace cv {

// Code numbers of the message lines, as the parser reports them.
namespace net_code {
constexpr int kNone = 0, kIP = 1, kNM = 2, kGS = 3, kDK = 4, kTR = 5, kGO = 6, kPC = 7, kWT = 8, kOK = 9;
constexpr int kNothing = 10;  // nothing recorded; never comes from a line
constexpr int kRC = 12, kRS = 13, kEG = 15;
}  // namespace net_code

inline constexpr char kLineEnd = '\n';
inline constexpr size_t kReservedFieldSize = 19;
// Fills the reserved field of the "IP" and "NM" lines.
inline constexpr std::string_view kReservedField = "QZ-CORVALLE-ONLINE-";

// Reads a number in spaced-number form: leading blanks skipped, the longest numeral
// taken, no numeral reads as 0. Empty when the numeral is outside 16 bits.
std::optional<int16_t> ReadSpacedNumber(std::string_view text);

// This program's version for the "IP" line: " 1. 0. 0".
std::string VersionText(int major, int minor, int revision);

// One parsed message line (the line before its line end); Latin-1 text.
struct NetLine {
  int code = net_code::kNone;
  std::string arg;           // NetArg
  int16_t num = 0;           // NetNum
  bool numValid = true;      // false: the number does not fit 16 bits
  std::string version;       // "IP": the peer's version tag
  bool hasMove = false;      // "PC" with a move
  std::string from, to;      // "PC": pile names
  int16_t fromIndex = 0, toIndex = 0;
};
// `host`: parsed on the host side (the "NM" and "GS" lines read differently there).
NetLine ParseNetLine(std::string_view line, bool host);

// The line builders (no line end).
std::string HostIpLine(std::string_view version, int index);
std::string RemoteIpLine(std::string_view version);
std::string HostNameLine(std::string_view name);
std::string RemoteNameLine(std::string_view name);
std::string GameStartLine(int matchPoints);
std::string FirstTurnLine(int turn);
std::string MoveLine(PileKind from, int fromIndex, PileKind to, int toIndex);
std::string DeckLine(const GameState& s);
std::string PositionLine(const GameState& s, std::string_view stamp);

// The pile kind a move line names; None for any other name.
PileKind PileKindFromName(std::string_view name);

// Reads the "#"-separated numbers of a deck or position record in turn.
class DeckReader {
 public:
  explicit DeckReader(std::string_view msg) : msg_(msg) {}
  // The number after the next "#"; 0 (and ok() false) past the end or outside 16 bits.
  int16_t NextDeckValue();
  bool ok() const { return ok_; }
  // The text after the next "#", at most `n` characters.
  std::string NextText(size_t n);

 private:
  std::string_view msg_;
  size_t pos_ = 0;  // DeckPos: 0 before the first field
  bool ok_ = true;
};

// Fills Reserve(owner, 1..52) of both owners from a deck record (the sender's owner 1
// first, into owner 0 here). On a refusal the state is untouched and the message says why.
std::string ReadDeckRecord(std::string_view record, GameState& s);

// A position record read back: owners swapped, Turn reversed.
struct ReceivedPosition {
  GameState state;
  long elapsedSeconds = 0;
  std::string refusal;  // "" when the record is sound
};
ReceivedPosition ReadPositionRecord(std::string_view record);

// The elapsed time field of a position record, "hh:mm:ss", and back (0 when unreadable).
std::string StampText(long seconds);
long StampSeconds(std::string_view text);

// Someone has played his last Stock card with an empty Waste.
bool GameIsWon(const GameState& s);

}  // namespace cv
