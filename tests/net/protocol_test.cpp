/*
 * Tests the text side of the online protocol: reading space-padded numbers, splitting received
 * lines into code, argument, version, number and move fields, and reading the deck and position
 * records a peer sends. The tests check that deck and position records arrive with the two
 * players' seats swapped, while Tableau and Center stay as sent. They also check that malformed
 * records are refused with a non-empty reason, and that a refused deck record leaves the target
 * tables untouched. The elapsed-time stamp is checked in both directions. Dealt and Field are
 * helpers that build dealt positions and pick fields out of a record.
 */
#include "net/protocol.h"

#include <gtest/gtest.h>

#include <numeric>

#include "engine/deal.h"
#include "engine/invariants.h"
#include "engine/rng.h"
#include "support/positions.h"

namespace cv {
namespace {

TEST(SpacedNumber, ReadsTheLongestNumeralAndRefusesWhatDoesNotFit16Bits) {
  // Reading stops at the first non-numeral, so " 12#34" gives 12. Text with no numeral gives 0,
  // not nullopt. Only values past the int16_t range of -32768..32767 give nullopt.
  const struct { const char* text; std::optional<int16_t> value; } cases[] = {
      {" 31", 31}, {"  2", 2}, {" 0", 0}, {"-7#", -7}, {" 12#34", 12}, {"abc", 0}, {"", 0},
      {" 32767", 32767}, {"-32768", -32768}, {" 32768", std::nullopt}, {" 99999999999999999999", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadSpacedNumber(c.text), c.value) << c.text;
}

TEST(NetLineParse, FieldsSitAtTheirCharacterPositions) {
  const std::string version = VersionText(1, 2, 3);
  const NetLine ip = ParseNetLine(HostIpLine(version, 1), false);
  EXPECT_EQ(ip.code, net_code::kIP);
  EXPECT_EQ(ip.arg, kReservedField);
  // The version field keeps two characters, so for 1.2.3 it holds "12" and the third part never
  // reaches it.
  EXPECT_EQ(ip.version, "12");
  // A two-digit major version: the tag takes its first digit and a trimmed character.
  EXPECT_EQ(ParseNetLine(RemoteIpLine(VersionText(10, 2, 0)), true).version, "1");

  EXPECT_EQ(ParseNetLine(HostNameLine("Ann^Lee"), false).arg, "Ann");  // "^" in a name cuts it
  // Parsed as the remote (true), a name keeps both "^" and the space.
  EXPECT_EQ(ParseNetLine(RemoteNameLine("Bo ^x"), true).arg, "Bo ^x");
  EXPECT_EQ(ParseNetLine(GameStartLine(31), false).num, 31);
  // The same game-start line carries its number only when parsed as the host (false).
  EXPECT_EQ(ParseNetLine(GameStartLine(31), true).num, 0);
  // 70000 is past 16 bits, so the number is flagged invalid rather than cut down.
  EXPECT_FALSE(ParseNetLine("GS 70000", false).numValid);
  EXPECT_EQ(ParseNetLine(FirstTurnLine(2), false).num, 2);
  EXPECT_EQ(ParseNetLine("WT", false).num, 0);
  EXPECT_EQ(ParseNetLine("XY 1", false).code, net_code::kNone);
  // Codes match only in capitals.
  EXPECT_EQ(ParseNetLine("gs", false).code, net_code::kNone);
}

TEST(NetLineParse, MoveLinesRoundTripAndTwoDigitIndexesMisread) {
  const NetLine m = ParseNetLine(MoveLine(PileKind::Player, 2, PileKind::Opponent, 3), false);
  EXPECT_TRUE(m.hasMove);
  EXPECT_EQ(m.from, "picPlayer");
  EXPECT_EQ(m.fromIndex, 2);
  EXPECT_EQ(m.to, "picOpponent");
  EXPECT_EQ(m.toIndex, 3);

  // An index takes one character: "10" reads as 1, and the leftover "0" shifts the later fields,
  // so to comes out empty and toIndex 0.
  const NetLine two = ParseNetLine("PC picTableau#10#picCenter#1", false);
  EXPECT_EQ(two.from, "picTableau");
  EXPECT_EQ(two.fromIndex, 1);
  EXPECT_EQ(two.to, "");
  EXPECT_EQ(two.toIndex, 0);

  EXPECT_FALSE(ParseNetLine("PC", false).hasMove);  // the bare acknowledge
  // Separators alone still count as a move, but the empty names map to no pile kind.
  const NetLine junk = ParseNetLine("PC ###", false);
  EXPECT_TRUE(junk.hasMove);
  EXPECT_EQ(PileKindFromName(junk.from), PileKind::None);
}

using test::Shuffled;

TEST(DeckRecord, ArrivesWithOwnersSwapped) {
  const GameState host = Shuffled(5);
  const std::string line = DeckLine(host);
  ASSERT_EQ(line.substr(0, 4), "DK #");
  GameState remote;
  // The record starts after the three-character code "DK ", at its first '#'.
  const std::string record = line.substr(3);
  DeckReader first(record);
  // The first value read is the host's seat-1 card, which shows the seats are swapped on arrival.
  EXPECT_EQ(first.NextDeckValue(), host.Reserve[1][1]);
  // An empty reason means the record was accepted.
  ASSERT_EQ(ReadDeckRecord(line.substr(3), remote), "");
  for (int i = 1; i <= 52; ++i) {
    EXPECT_EQ(remote.Reserve[0][i], host.Reserve[1][i]);
    EXPECT_EQ(remote.Reserve[1][i], host.Reserve[0][i]);
  }
}

TEST(DeckRecord, RefusesWhatIsNotTwoFullDecks) {
  const std::string good = DeckLine(Shuffled(6)).substr(3);
  auto replaceFirst = [&](const std::string& from, const std::string& to) {
    std::string s = good;
    s.replace(s.find(from), from.size(), to);
    return s;
  };
  // From position 1, the length up to the next '#' takes the first number and its closing '#'. For
  // example, "# 17#..." gives " 17#".
  const std::string first = good.substr(1, good.find('#', 1));  // " n#"
  const struct { std::string record; const char* why; } cases[] = {
      {good.substr(0, good.size() - first.size()), "103 numbers"},
      {good + first, "105 numbers"},
      {replaceFirst(first, " 53#"), "card above 52"},
      {replaceFirst(first, " 0#"), "card 0"},
      {replaceFirst(first, " 99999#"), "outside 16 bits"},
      {replaceFirst(first, first == " 1#" ? " 2#" : " 1#"), "a card twice"},
      {"", "empty"},
  };
  for (const auto& c : cases) {
    GameState s;
    // A known value at Reserve[0][1] shows whether a refused record wrote anything.
    s.Reserve[0][1] = 7;
    EXPECT_NE(ReadDeckRecord(c.record, s), "") << c.why;
    EXPECT_EQ(s.Reserve[0][1], 7) << c.why << ": the tables are left alone";
  }
}

GameState Dealt(uint64_t seed) {
  GameState s = Shuffled(seed);
  DealDecks(s, false);
  // For each player, ReserveDown is set one below that player's ReserveCnt.
  for (int p = 0; p < 2; ++p) s.ReserveDown[p] = static_cast<int16_t>(s.ReserveCnt[p] - 1);
  s.Turn = 1;
  return s;
}

TEST(PositionRecord, ReadsBackMirrored) {
  GameState host = Dealt(8);
  // Some cards moved so that every pile kind holds something.
  host.Waste[1][1] = host.Stock[1][host.StockCnt[1]];
  host.Stock[1][host.StockCnt[1]--] = 0;
  host.WasteCnt[1] = 1;
  ASSERT_EQ(CheckPosition(host), "");
  // 3725 seconds is 1 h 2 min 5 s.
  const std::string line = PositionLine(host, StampText(3725));
  const ReceivedPosition got = ReadPositionRecord(line.substr(3));
  ASSERT_EQ(got.refusal, "");
  EXPECT_EQ(got.elapsedSeconds, 3725);
  // Turn 1 on the host reads back as 2, mirrored like the seats.
  EXPECT_EQ(got.state.Turn, 2);
  for (int o = 0; o < 2; ++o) {
    EXPECT_EQ(got.state.Reserve[o], host.Reserve[1 - o]);
    EXPECT_EQ(got.state.Stock[o], host.Stock[1 - o]);
    EXPECT_EQ(got.state.Waste[o], host.Waste[1 - o]);
    EXPECT_EQ(got.state.ReserveDown[o], host.ReserveDown[1 - o]);
  }
  EXPECT_EQ(got.state.Tableau, host.Tableau);
  EXPECT_EQ(got.state.Center, host.Center);
}

// Returns the n-th '#'-separated field, counting from 1 at the record's start. For "#a#b#", field
// 2 is "a".
std::string Field(const std::string& record, int n) {
  size_t at = 0;
  for (int i = 1; i < n; ++i) at = record.find('#', at) + 1;
  return record.substr(at, record.find('#', at) - at);
}

TEST(PositionRecord, RefusesCountsThatDoNotFitAndCardsThatAreNotTwoDecks) {
  const std::string good = PositionLine(Dealt(9), "00:01:00").substr(3);
  auto field = [&](int n, const std::string& value) {  // replaces the n-th field (from 1)
    size_t at = 0;
    for (int i = 1; i < n; ++i) at = good.find('#', at) + 1;
    std::string s = good;
    s.replace(at, good.find('#', at) - at, value);
    return s;
  };
  const struct { std::string record; const char* why; } cases[] = {
      {field(2, " 200"), "Reserve count beyond the table"},
      {field(2, "-1"), "negative count"},
      {field(10, " 14"), "Tableau count beyond 13"},
      {field(2, " 12"), "counts short of 104 cards"},
      {field(27, " 53"), "card above 52"},
      {field(27, Field(good, 28)), "a card twice, another missing"},
      {good.substr(0, 60), "cut short"},
      {field(4, " 40"), "ReserveDown above the count"},
  };
  for (const auto& c : cases) EXPECT_NE(ReadPositionRecord(c.record).refusal, "") << c.why;
}

TEST(Stamp, ElapsedTimeRoundTrips) {
  // 36061 seconds is 10:01:01.
  for (long s : {0L, 59L, 3600L, 36000L + 61}) EXPECT_EQ(StampSeconds(StampText(s)), s);
  // A peer's field the clock could not have written reads as no time.
  for (const char* text : {"garbage", "00:99:00", "00:00:60", "100:0:0", "12345:0:0", "1:2"})
    EXPECT_EQ(StampSeconds(text), 0) << text;
  // 99:59:59, which is 359999 seconds, is still accepted.
  EXPECT_EQ(StampSeconds("99:59:59"), 99L * 3600 + 59 * 60 + 59);
}

}  // namespace
}  // namespace cv
