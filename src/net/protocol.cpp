/*
 * Converts the online game's message lines to and from text. ParseNetLine reads a received line by
 * its two-letter code into a NetLine, and the builders write each kind of line. Deck and position
 * records are runs of "#"-ended number fields. DeckReader reads them back one field at a time, and
 * each record is checked in full before anything is stored. The elapsed-time stamp travels at the
 * end of the position record.
 */
#include "protocol.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

#include "engine/invariants.h"
#include "engine/text.h"

namespace cv {
namespace {

constexpr int kDeckSize = 52;

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Characters from..to of a line, counted from 1 as the line grammar does; clipped.
std::string_view Chars(std::string_view line, size_t from, size_t to = std::string_view::npos) {
  // Positions count from 1, so 0 reads as nothing, and a range past the end is cut there:
  // Chars("IP ab", 4, 30) gives "ab".
  if (from < 1 || from > line.size() || to < from) return {};
  return line.substr(from - 1, to == std::string_view::npos ? std::string_view::npos : to - from + 1);
}

// The single digit at position `at` (from 1); 0 when there is none.
int16_t DigitAt(std::string_view line, size_t at) {
  const std::string_view c = Chars(line, at, at);
  return c.empty() || !IsDigit(c[0]) ? 0 : static_cast<int16_t>(c[0] - '0');
}

void SetNumber(NetLine& l, std::string_view text) {
  const auto n = ReadSpacedNumber(text);
  l.numValid = n.has_value();
  l.num = n.value_or(0);
}

void AppendField(std::string& out, long value) {
  // Every field ends with its "#", so n fields make n "#" signs, which ReadDeckRecord counts.
  out += LeadingSpaceNumber(value);
  out += '#';
}

}  // namespace

std::optional<int16_t> ReadSpacedNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long value = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    value = value * 10 + (text[i] - '0');
    // Stopping just past 32768 keeps the long from overflowing on a long run of digits. 32768
    // itself passes so that "-32768" reads as the lowest int16_t, while "32768" is refused by the
    // check below.
    if (value > 32768) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > 32767) return std::nullopt;
  return static_cast<int16_t>(value);
}

std::string VersionText(int major, int minor, int revision) {
  return LeadingSpaceNumber(major) + "." + LeadingSpaceNumber(minor) + "." + LeadingSpaceNumber(revision);
}

NetLine ParseNetLine(std::string_view line, bool host) {
  NetLine l;
  // The payload starts at position 4, after the code and its separator: "TR 2" has code "TR" and
  // rest "2". An unknown code leaves code kNone.
  const std::string_view code = line.substr(0, std::min<size_t>(2, line.size()));
  const std::string_view rest = Chars(line, 4);
  if (code == "IP") {
    l.code = net_code::kIP;
    // After the "^" at position 23 comes the version text " 1. 0. 0", so positions 25 and 28 hold
    // "1" and "0" and version reads "10": the major and minor digits only.
    l.arg = Trim(Chars(line, 4, 3 + kReservedFieldSize));
    l.version = std::string(Trim(Chars(line, 25, 25))) + std::string(Trim(Chars(line, 28, 28)));
  } else if (code == "NM") {
    l.code = net_code::kNM;
    const size_t caret = line.find('^');
    // The host's name line has "^" and the reserved field after the name, so the remote cuts the
    // name at the "^". The remote's line has no "^", and the host takes the whole rest.
    l.arg = host || caret == std::string_view::npos ? Trim(rest) : Trim(Chars(line, 4, caret));
  } else if (code == "GS") {
    l.code = net_code::kGS;
    if (!host) SetNumber(l, Trim(rest));
  } else if (code == "DK") {
    l.code = net_code::kDK;
    l.arg = Trim(rest);
  } else if (code == "TR") {
    l.code = net_code::kTR;
    SetNumber(l, Chars(line, 4, 5));
  } else if (code == "GO") {
    l.code = net_code::kGO;
  } else if (code == "PC") {
    l.code = net_code::kPC;
    // hasMove is set even when the line has no "#"; the names then stay empty and the indexes 0.
    if (line.size() >= 3) {
      // Fixed positions from the first "#": the pile indexes are single digits.
      l.hasMove = true;
      // For "PC Player#3#Tableau#5" the first "#" is at index 9, so p1 = 10 is its position
      // counted from 1. From is positions 4..9, "Player", and fromIndex is the digit at 11. The to
      // name starts at 13 and runs to the next "#", and toIndex is the digit after it. With no
      // second "#" the name runs to the end and toIndex is 0.
      const size_t hash1 = line.find('#');
      if (hash1 != std::string_view::npos) {
        const size_t p1 = hash1 + 1;
        l.from = Chars(line, 4, p1 - 1);
        l.fromIndex = DigitAt(line, p1 + 1);
        const size_t hash2 = line.find('#', p1 + 2);
        const size_t p2 = hash2 == std::string_view::npos ? line.size() + 1 : hash2 + 1;
        l.to = Chars(line, p1 + 3, p2 - 1);
        l.toIndex = DigitAt(line, p2 + 1);
      }
    }
  } else if (code == "WT") {
    l.code = net_code::kWT;
    l.num = DigitAt(line, 4);
  } else if (code == "OK") {
    l.code = net_code::kOK;
  } else if (code == "RC") {
    l.code = net_code::kRC;
    l.arg = Trim(rest);
  } else if (code == "RS") {
    l.code = net_code::kRS;
  } else if (code == "EG") {
    l.code = net_code::kEG;
  }
  return l;
}

std::string HostIpLine(std::string_view version, int index) {
  return "IP " + std::string(kReservedField) + "^" + std::string(version) + "^" + LeadingSpaceNumber(index);
}
std::string RemoteIpLine(std::string_view version) {
  return "IP " + std::string(kReservedField) + "^" + std::string(version);
}
std::string HostNameLine(std::string_view name) {
  return "NM " + std::string(name) + "^" + std::string(kReservedField);
}
std::string RemoteNameLine(std::string_view name) { return "NM " + std::string(name); }
std::string GameStartLine(int matchPoints) { return "GS" + LeadingSpaceNumber(matchPoints); }
std::string FirstTurnLine(int turn) { return "TR " + LeadingSpaceNumber(turn); }

std::string MoveLine(PileKind from, int fromIndex, PileKind to, int toIndex) {
  // % 10 keeps each index to the one digit the parser reads at a fixed position.
  return "PC " + std::string(PileKindName(from)) + "#" + std::to_string(fromIndex % 10) + "#" +
         std::string(PileKindName(to)) + "#" + std::to_string(toIndex % 10);
}

std::string DeckLine(const GameState& s) {
  // The sender's owner 1 goes first, and ReadDeckRecord loads it into owner 0. After "DK " the
  // record is "#" followed by 104 "#"-ended fields, 105 "#" in all.
  std::string out = "DK #";
  for (int owner : {1, 0})
    for (int i = 1; i <= kDeckSize; ++i) AppendField(out, s.Reserve[owner][i]);
  return out;
}

std::string PositionLine(const GameState& s, std::string_view stamp) {
  // Turn stands before any "#", so a DeckReader over the record skips it. Then come four counts
  // per owner, two per build pile, every pile's cards in that same order, and the stamp.
  std::string out = "RC ";
  AppendField(out, s.Turn);
  for (int o : {0, 1}) {
    AppendField(out, s.ReserveCnt[o]);
    AppendField(out, s.StockCnt[o]);
    AppendField(out, s.WasteCnt[o]);
    AppendField(out, s.ReserveDown[o]);
  }
  for (int p = 1; p <= 8; ++p) {
    AppendField(out, s.TableauCnt[p]);
    AppendField(out, s.CenterCnt[p]);
  }
  auto pile = [&](const auto& slots, int count) {
    for (int i = 1; i <= count; ++i) AppendField(out, slots[i]);
  };
  for (int o : {0, 1}) pile(s.Reserve[o], s.ReserveCnt[o]);
  for (int o : {0, 1}) pile(s.Stock[o], s.StockCnt[o]);
  for (int o : {0, 1}) pile(s.Waste[o], s.WasteCnt[o]);
  for (int p = 1; p <= 8; ++p) pile(s.Tableau[p], s.TableauCnt[p]);
  for (int p = 1; p <= 8; ++p) pile(s.Center[p], s.CenterCnt[p]);
  out += stamp;
  out += '#';
  return out;
}

PileKind PileKindFromName(std::string_view name) {
  for (PileKind k : {PileKind::Player, PileKind::Opponent, PileKind::Tableau, PileKind::Center})
    if (PileKindName(k) == name) return k;
  return PileKind::None;
}

int16_t DeckReader::NextDeckValue() {
  // The first call takes the field after the first "#". ok_ is never set back, so one ok() check
  // after many reads covers all of them.
  const size_t hash = msg_.find('#', pos_);
  if (hash == std::string_view::npos) {
    ok_ = false;
    return 0;
  }
  pos_ = hash + 1;
  const auto n = ReadSpacedNumber(msg_.substr(pos_));
  if (!n) ok_ = false;
  return n.value_or(0);
}

std::string DeckReader::NextText(size_t n) {
  const size_t hash = msg_.find('#', pos_);
  if (hash == std::string_view::npos) {
    ok_ = false;
    return {};
  }
  pos_ = hash + 1;
  return std::string(msg_.substr(pos_, n));
}

std::string ReadDeckRecord(std::string_view record, GameState& s) {
  constexpr std::string_view kRefused = "The opponent's deal could not be used: ";
  const long fields = std::count(record.begin(), record.end(), '#');
  if (record.empty() || record.front() != '#' || record.back() != '#' || fields != 2 * kDeckSize + 1)
    return std::string(kRefused) + "it does not hold 104 cards.";
  DeckReader reader(record);
  // Cards go to a local copy first, so a refusal part-way leaves the caller's state as it was.
  PlayerPiles decks{};
  for (int owner : {0, 1}) {
    // The check is per owner: each deck on its own must hold 1..52 once each.
    std::array<bool, kDeckSize + 1> seen{};
    for (int i = 1; i <= kDeckSize; ++i) {
      const int16_t card = reader.NextDeckValue();
      if (!reader.ok() || card < 1 || card > kDeckSize) return std::string(kRefused) + "a card number is out of range.";
      if (seen[card]) return std::string(kRefused) + "it is not two full decks.";
      seen[card] = true;
      decks[owner][i] = card;
    }
  }
  for (int owner : {0, 1})
    for (int i = 1; i <= kDeckSize; ++i) s.Reserve[owner][i] = decks[owner][i];
  return {};
}

ReceivedPosition ReadPositionRecord(std::string_view record) {
  constexpr std::string_view kRefused = "The opponent's position could not be used: ";
  ReceivedPosition r;
  GameState& s = r.state;
  DeckReader reader(record);
  auto refuse = [&](std::string_view why) {
    r.state = GameState{};
    r.refusal = std::string(kRefused) + std::string(why);
    return r;
  };
  // The first field stands before the first "#"; the reader takes those after it.
  s.Turn = ReadSpacedNumber(record).value_or(0) == 1 ? 2 : 1;
  // The writer's owner 0 is this side's opponent.
  for (int o : {1, 0}) {
    s.ReserveCnt[o] = reader.NextDeckValue();
    s.StockCnt[o] = reader.NextDeckValue();
    s.WasteCnt[o] = reader.NextDeckValue();
    s.ReserveDown[o] = reader.NextDeckValue();
  }
  for (int p = 1; p <= 8; ++p) {
    s.TableauCnt[p] = reader.NextDeckValue();
    s.CenterCnt[p] = reader.NextDeckValue();
  }
  if (!reader.ok()) return refuse("it is incomplete.");
  int total = 0;
  for (int o : {0, 1})
    for (int cnt : {s.ReserveCnt[o], s.StockCnt[o], s.WasteCnt[o]}) {
      // Slots are filled from index 1, so a count must stay below the array size. ReserveDown is
      // not added, so the total counts only the cards in piles.
      if (cnt < 0 || cnt >= kPlayerPileSize) return refuse("a pile count does not fit.");
      total += cnt;
    }
  for (int p = 1; p <= 8; ++p)
    for (int cnt : {s.TableauCnt[p], s.CenterCnt[p]}) {
      if (cnt < 0 || cnt >= kBuildPileSize) return refuse("a pile count does not fit.");
      total += cnt;
    }
  // 104 is two decks of 52, and the cards themselves are read only once the counts add up to it.
  if (total != 2 * kDeckSize) return refuse("it is not two full decks.");
  auto pile = [&](auto& slots, int count) {
    for (int i = 1; i <= count; ++i) slots[i] = reader.NextDeckValue();
  };
  for (int o : {1, 0}) pile(s.Reserve[o], s.ReserveCnt[o]);
  for (int o : {1, 0}) pile(s.Stock[o], s.StockCnt[o]);
  for (int o : {1, 0}) pile(s.Waste[o], s.WasteCnt[o]);
  for (int p = 1; p <= 8; ++p) pile(s.Tableau[p], s.TableauCnt[p]);
  for (int p = 1; p <= 8; ++p) pile(s.Center[p], s.CenterCnt[p]);
  if (!reader.ok()) return refuse("it is incomplete.");
  if (!CheckPosition(s).empty()) return refuse("it is not two full decks.");
  // The stamp follows the last card's "#". Nine characters hold "hh:mm:ss" and the "#" after it,
  // where StampSeconds stops reading.
  r.elapsedSeconds = StampSeconds(reader.NextText(9));
  return r;
}

std::string StampText(long seconds) {
  // Negative times show as 00:00:00, and hours wrap at 100 to fit two digits: 3725 gives
  // "01:02:05".
  seconds = std::max(0L, seconds);
  std::array<char, 32> buf{};
  std::snprintf(buf.data(), buf.size(), "%02ld:%02ld:%02ld", seconds / 3600 % 100, seconds / 60 % 60, seconds % 60);
  return buf.data();
}

long StampSeconds(std::string_view text) {
  long parts[3] = {0, 0, 0};
  int part = 0;
  bool digit = false;
  for (char c : text.substr(0, 9)) {
    if (IsDigit(c)) {
      parts[part] = parts[part] * 10 + (c - '0');
      digit = true;
    } else if (c == ':' && part < 2) {
      ++part;
    } else {
      break;
    }
  }
  // Two digits of hours are all the field holds; anything more is not a clock's.
  if (!digit || part != 2 || parts[0] > 99 || parts[1] > 59 || parts[2] > 59) return 0;
  return parts[0] * 3600 + parts[1] * 60 + parts[2];
}

bool GameIsWon(const GameState& s) {
  for (int o : {0, 1})
    if (s.StockCnt[o] == 0 && s.WasteCnt[o] == 0) return true;
  return false;
}

}  // namespace cv
