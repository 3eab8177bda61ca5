/*
 * Reads the short codes in the tutorial script's step notes and names cards the way the script's
 * text does. ReadStepNotes splits a note line into words. It sends move= and try= values through
 * ReadMove and treats every other word as a pile=card claim read by ReadPile and ReadCard.
 * CardName and NamedCards turn cards into their spelled-out names and back, and PileCode writes a
 * pile back as its code.
 */
#include "step_notes.h"

#include <array>
#include <regex>
#include <sstream>

namespace cv::tutorial {
namespace {

// Indexed by card value 1..13, with slot 0 empty so a value indexes directly.
constexpr std::array<const char*, 14> kValueCodes = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
constexpr std::array<const char*, 14> kValueNames = {"",  "Ace", "2", "3",  "4",    "5",     "6",
                                                      "7", "8",   "9", "10", "Jack", "Queen", "King"};
constexpr std::array<const char*, 5> kSuitNames = {"", "Clubs", "Diamonds", "Hearts", "Spades"};
// Its positions match kSuitNames' suit numbers; position 0 is a space, so ReadCard rejects a find
// result of 0.
constexpr std::string_view kSuitCodes = " CDHS";

// A try must end in ':' and a rule code, and a move must not have one; e.g. "P2>T5:13" as a try
// gives from P2, to T5, refusal 13. Without '>' the whole text is the source, and only a move of
// P1 reads, leaving to at its default.
std::optional<NoteMove> ReadMove(std::string_view text, bool attempt) {
  NoteMove m;
  const size_t colon = text.find(':');
  if (attempt) {
    if (colon == std::string_view::npos) return std::nullopt;
    try { m.refusal = std::stoi(std::string(text.substr(colon + 1))); } catch (...) { return std::nullopt; }
    text = text.substr(0, colon);
  } else if (colon != std::string_view::npos) {
    return std::nullopt;
  }
  const size_t arrow = text.find('>');
  const auto from = ReadPile(text.substr(0, arrow));
  if (!from) return std::nullopt;
  m.from = *from;
  if (arrow == std::string_view::npos) {
    if (attempt || !(m.from == PileRef{PileKind::Player, kStock})) return std::nullopt;
    return m;
  }
  const auto to = ReadPile(text.substr(arrow + 1));
  if (!to) return std::nullopt;
  m.to = *to;
  return m;
}

}  // namespace

std::optional<PileRef> ReadPile(std::string_view code) {
  // P and O piles only reach 3, T and C reach 8: "T8" reads, "P4" does not.
  if (code.size() != 2 || code[1] < '1' || code[1] > '8') return std::nullopt;
  const int i = code[1] - '0';
  switch (code[0]) {
    case 'P': return i <= 3 ? std::optional<PileRef>({PileKind::Player, i}) : std::nullopt;
    case 'O': return i <= 3 ? std::optional<PileRef>({PileKind::Opponent, i}) : std::nullopt;
    case 'T': return PileRef{PileKind::Tableau, i};
    case 'C': return PileRef{PileKind::Center, i};
    default: return std::nullopt;
  }
}

// The last character is the suit and the rest the value code, so "10H" splits into "10" and 'H'; 0
// means the code did not read.
Card ReadCard(std::string_view code) {
  if (code.size() < 2) return 0;
  const size_t suit = kSuitCodes.find(code.back());
  if (suit == std::string_view::npos || suit == 0) return 0;
  const std::string_view value = code.substr(0, code.size() - 1);
  for (int v = 1; v <= 13; ++v)
    if (value == kValueCodes[v]) return MakeCard(static_cast<int>(suit), v);
  return 0;
}

std::string CardName(Card card) {
  if (card < 1 || card > 52) return "no card";
  return std::string(kValueNames[CardValue(card)]) + " of " + kSuitNames[CardSuit(card)];
}

std::string PileCode(PileRef pile) {
  const char kind = pile.kind == PileKind::Player     ? 'P'
                    : pile.kind == PileKind::Opponent ? 'O'
                    : pile.kind == PileKind::Tableau  ? 'T'
                    : pile.kind == PileKind::Center   ? 'C'
                                                      : '?';
  return std::string(1, kind) + std::to_string(pile.index);
}

// A later move= or try= replaces an earlier one. At the first word that does not read, what was
// read so far is returned with error set.
StepNotes ReadStepNotes(std::string_view notes) {
  StepNotes n;
  std::istringstream words{std::string(notes)};
  for (std::string word; words >> word;) {
    const size_t eq = word.find('=');
    if (eq == std::string::npos) {
      n.error = "a note without '=': " + word;
      return n;
    }
    const std::string key = word.substr(0, eq), value = word.substr(eq + 1);
    if (key == "move" || key == "try") {
      const auto m = ReadMove(value, key == "try");
      if (!m) {
        n.error = "a move that does not read: " + word;
        return n;
      }
      (key == "move" ? n.move : n.attempt) = m;
    } else {
      const auto pile = ReadPile(key);
      const Card card = ReadCard(value);
      if (!pile || card == 0) {
        n.error = "a card place that does not read: " + word;
        return n;
      }
      n.claims.push_back({*pile, card});
    }
  }
  return n;
}

std::vector<Card> NamedCards(std::string_view text) {
  static const std::regex name(R"(\b(Ace|King|Queen|Jack|10|[2-9]) of (Clubs|Diamonds|Hearts|Spades)\b)");
  std::vector<Card> cards;
  const std::string s(text);
  // Each match's groups are looked up in the same name tables CardName uses, so names it writes
  // read back to the same card.
  for (auto it = std::sregex_iterator(s.begin(), s.end(), name); it != std::sregex_iterator(); ++it) {
    int value = 0, suit = 0;
    for (int v = 1; v <= 13; ++v)
      if ((*it)[1] == kValueNames[v]) value = v;
    for (int u = 1; u <= 4; ++u)
      if ((*it)[2] == kSuitNames[u]) suit = u;
    cards.push_back(MakeCard(suit, value));
  }
  return cards;
}

}  // namespace cv::tutorial
