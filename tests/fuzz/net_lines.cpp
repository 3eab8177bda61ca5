// The peer's lines as the parsers read them: numbers, message codes and moves, the
// deck and position records and chat lines. Whatever they are given, what they accept
// is sound, reads back the same when written again, and a refusal changes nothing.
#include <string>
#include <string_view>

#include "check.h"
#include "engine/invariants.h"
#include "engine/text.h"
#include "net/chat_line.h"
#include "net/protocol.h"

namespace {

using namespace cv;

void CheckNumber(std::string_view text) {
  // Any number accepted must read back equal after LeadingSpaceNumber writes it out again.
  if (const auto n = ReadSpacedNumber(text))
    fuzz::Require(ReadSpacedNumber(LeadingSpaceNumber(*n)) == n, "a number read differs when written again");
}

void CheckMessage(std::string_view line, bool host) {
  // CheckMessage runs once with host true and once with host false, so both readings of the line
  // are checked.
  const NetLine l = ParseNetLine(line, host);
  fuzz::Require(l.code == net_code::kNone || line.size() >= 2, "a code read from less than two characters");
  // Each pile index must be a single digit, 0 to 9.
  fuzz::Require(l.fromIndex >= 0 && l.fromIndex <= 9 && l.toIndex >= 0 && l.toIndex <= 9, "a pile index of two digits");
  fuzz::Require(Trim(l.arg) == l.arg, "an argument with blanks around it");
  // Only a PC code that carries a move is written back and read again.
  if (l.code != net_code::kPC || !l.hasMove) return;
  const PileKind from = PileKindFromName(l.from), to = PileKindFromName(l.to);
  // A pile name that maps to no kind cannot be written, so that move skips the round trip.
  if (from == PileKind::None || to == PileKind::None) return;
  const NetLine again = ParseNetLine(MoveLine(from, l.fromIndex, to, l.toIndex), host);
  fuzz::Require(again.from == l.from && again.to == l.to && again.fromIndex == l.fromIndex && again.toIndex == l.toIndex,
                "a move read differs when written again");
}

void CheckDeck(std::string_view record) {
  GameState s;
  // Marker value: a refusal must leave it at 7 and leave the other owner's first card at 0, so a
  // partly applied deck shows up.
  s.Reserve[0][1] = 7;
  const std::string refusal = ReadDeckRecord(record, s);
  if (!refusal.empty()) {
    fuzz::Require(s.Reserve[0][1] == 7 && s.Reserve[1][1] == 0, "a refused deck changed the position");
    return;
  }
  for (int o : {0, 1}) {
    // The array is indexed by card value 1 to 52, hence 53 entries; a repeat trips the check.
    std::array<bool, 53> seen{};
    for (int i = 1; i <= 52; ++i) {
      const Card c = s.Reserve[o][i];
      fuzz::Require(c >= 1 && c <= 52 && !seen[c], "a deck that is not a full deck");
      seen[c] = true;
    }
  }
  GameState back;
  // The first three characters of DeckLine are cut before reading the deck back.
  fuzz::Require(ReadDeckRecord(std::string_view(DeckLine(s)).substr(3), back).empty(), "a written deck refused");
  // Reading the written deck swaps the owners: the reader's deck 0 is the writer's deck 1.
  fuzz::Require(back.Reserve[0] == s.Reserve[1] && back.Reserve[1] == s.Reserve[0], "a deck read differs when written again");
}

void CheckPositionRecord(std::string_view record) {
  const ReceivedPosition r = ReadPositionRecord(record);
  if (!r.refusal.empty()) return;
  fuzz::Require(CheckPosition(r.state).empty(), "an accepted position is not two full decks");
  // The elapsed time must lie below 100 hours, that is, under 360000 seconds.
  fuzz::Require(r.elapsedSeconds >= 0 && r.elapsedSeconds < 100L * 3600, "an elapsed time out of its field");
  // Read twice, owners and turn are swapped back.
  const std::string stamp = StampText(r.elapsedSeconds);
  const std::string written = PositionLine(r.state, stamp);
  // The first three characters are cut and the blanks trimmed before the record is read again.
  const ReceivedPosition once = ReadPositionRecord(Trim(std::string_view(written).substr(3)));
  fuzz::Require(once.refusal.empty(), "a written position refused");
  // One read swaps owners and turn, so a second write and read is needed to compare like with
  // like.
  const ReceivedPosition twice = ReadPositionRecord(Trim(std::string_view(PositionLine(once.state, stamp)).substr(3)));
  fuzz::Require(twice.refusal.empty() && PositionLine(twice.state, stamp) == written && twice.elapsedSeconds == r.elapsedSeconds,
                "a position read differs when written again");
}

void CheckChat(std::string_view line) {
  const ChatLine c = RecognizeChatLine(line);
  fuzz::Require(c.text.find(kLineEnd) == std::string::npos && c.prefix.find(kLineEnd) == std::string::npos,
                "a line end inside a chat text");
  // The parts together may be at most one byte longer than the line they came from.
  fuzz::Require(c.prefix.size() + c.text.size() + c.icon.size() <= line.size() + 1, "a chat text grew");
  fuzz::Require(!c.quit || c.kind == ChatLine::Kind::Shown, "a quit that is not shown");
  // Only a prefixed line without an icon is rebuilt from its number and text.
  if (c.prefix.empty() || !c.icon.empty()) return;
  // Written again with its number, the line is recognised the same.
  const ChatLine again = RecognizeChatLine(ChatLineText(c.seq, c.prefix + c.text));
  fuzz::Require(again.seq == c.seq && again.kind == c.kind, "a chat line read differs when written again");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Every check is given the same bytes, each read as its own kind of line.
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckNumber(text);
  CheckMessage(text, true);
  CheckMessage(text, false);
  CheckDeck(text);
  CheckPositionRecord(text);
  CheckChat(text);
  return 0;
}
