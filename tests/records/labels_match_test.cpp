/*
 * Checks the plain text rules behind saved-game slot labels, match targets and player names, with
 * no dialog involved. It covers how a stored label is shown and how it is built from what was
 * typed, then cut to its field. It also covers how a typed match target is parsed or refused, when
 * a kept match may resume, what the match panels show, and which names are refused as file names.
 */
#include <gtest/gtest.h>

#include "records/match.h"
#include "records/player_names.h"
#include "records/slot_labels.h"
#include "support/fakes.h"

namespace cv {
namespace {

TEST(SlotLabels, ShownWithoutTheNetworkMarker) {
  // A label of NULs counts as unused, so the slot shows its number instead, with the same two
  // blanks for one digit or two.
  EXPECT_EQ(SaveModeSlotText(std::string(30, '\0'), 3), "game  3");
  EXPECT_EQ(SaveModeSlotText("", 10), "game  10");
  // The leading ^^ marks a network save; it is dropped and trailing blanks are trimmed for
  // display.
  EXPECT_EQ(SaveModeSlotText("^^NET 12/09/2026_16:35 Bob      ", 1), "NET 12/09/2026_16:35 Bob");
  EXPECT_EQ(ShownLabel("Tuesday game                  "), "Tuesday game");
  EXPECT_TRUE(IsNetworkSave("^^x"));
  // Only a marker at the start counts.
  EXPECT_FALSE(IsNetworkSave("x^^"));
}

TEST(SlotLabels, StoredLabel) {
  struct Case {
    const char* typed;
    int slot;
    bool match, net;
    const char* stored;
  };
  // Empty or blank text becomes a default naming the slot, prefixed with "Match " in a match
  // unless the text already starts with it. The ^^ marker counts inside the 30-character field,
  // and the cut counts characters, not UTF-8 bytes.
  const Case cases[] = {
      {"", 4, true, false, "Match saved game 4"},
      {"   ", 4, false, false, "saved game 4"},
      {"Match point", 2, true, false, "Match point"},
      {"Sunday", 2, true, false, "Match Sunday"},
      {"Sunday", 2, false, true, "^^Sunday"},
      {"A description that is far longer than thirty", 1, false, false, "A description that is far long"},
      {"Ação às três: João e Conceição", 1, false, true, "^^Ação às três: João e Conceiç"},  // cut by characters
  };
  // Streaming c.typed names the failing case in the test output.
  for (const Case& c : cases) EXPECT_EQ(FinalSaveLabel(c.typed, c.slot, c.match, c.net), c.stored) << c.typed;
}

TEST(SlotLabels, ProposalsAndSampleNumbers) {
  // Date and time are joined by an underscore; a match adds "Match " in front, and a network game
  // adds "NET " in front and the opponent's name after.
  EXPECT_EQ(ProposedDescription(false, "12/09/2026", "16:35", "", false), "12/09/2026_16:35");
  EXPECT_EQ(ProposedDescription(true, "12/09/2026", "16:35", "", false), "Match 12/09/2026_16:35");
  EXPECT_EQ(ProposedDescription(false, "12/09/2026", "16:35", "Bob", true), "NET 12/09/2026_16:35 Bob");
  EXPECT_EQ(SampleGameDescription(7), "Sample Game Number 7");
  // Trailing blanks are ignored before the number is read, and text without a number gives 0.
  EXPECT_EQ(TrailingNumber("Sample Game Number 10        "), 10);
  EXPECT_EQ(TrailingNumber("no number"), 0);
}

TEST(Match, TargetsTyped) {
  struct Case {
    const char* text;
    int points;
  };
  // Accepted targets run from 31 up to 32767, the int16_t maximum. A decimal keeps its whole part,
  // so 40.4 gives 40, while 30, empty text, letters, negatives, 32768 and exponent forms give 0.
  const Case cases[] = {{"62", 62}, {"31", 31}, {" 40.4 ", 40}, {"32767", 32767}, {"30", 0}, {"", 0},
                        {"abc", 0}, {"-50", 0}, {"32768", 0},   {"1e9", 0}};
  for (const Case& c : cases) {
    const MatchTarget t = ParseMatchTarget(c.text);
    EXPECT_EQ(t.points, c.points) << c.text;
    // A refusal text comes back exactly when points is 0.
    EXPECT_EQ(t.refusal.empty(), c.points != 0) << c.text;
  }
  EXPECT_EQ(ParseMatchTarget("30").refusal,
            "That's less than the minimum possible points for winning just one game. Enter a number 31 or higher.");
}

TEST(Match, ResumeRule) {
  struct Case {
    int16_t goal, own, other, resumed;
  };
  // The goal comes from the first record: 32 resumes, while 31 or 0 does not. 40 resumes at 35 to
  // 12, but not once the own score reached 40 or the other passed it with 45.
  const Case cases[] = {{31, 0, 0, 0}, {32, 0, 0, 32}, {40, 35, 12, 40}, {40, 40, 0, 0}, {40, 10, 45, 0}, {0, 0, 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(ResumableMatchGoal({3, 1, c.own, c.goal, 0}, {3, 2, c.other, 0, 0}), c.resumed) << c.goal;
}

TEST(Match, PanelTexts) {
  test::RecordingTable table;
  Match m;
  m.MatchPoints = 61;
  m.ShowMatchStart(table);
  // Panel 4 shows the target, and panels 5 and 7 start at zero.
  EXPECT_EQ(table.panels[4], "Match Game:  61 points");
  EXPECT_EQ(table.panels[5], " 0 ");
  EXPECT_EQ(table.panels[7], " 0 ");
  // ResumeFrom takes the goal 40 from the first record in place of 61 and turns the match on. It
  // puts that record's first field, 4, in panel 5, its score 35 in panel 6 and the second record's
  // 12 in panel 7.
  m.ResumeFrom(table, {4, 3, 35, 40, 0}, {4, 1, 12, 0, 0});
  EXPECT_TRUE(m.MatchOn);
  EXPECT_EQ(m.MatchPoints, 40);
  EXPECT_EQ(table.panels[4], "Match Game:  40 points");
  EXPECT_EQ(table.panels[5], " 4");
  EXPECT_EQ(table.panels[6], " 35");
  EXPECT_EQ(table.panels[7], " 12");
}

TEST(PlayerNames, FileNameCharactersAreRefusedWithTheirList) {
  test::RecordingPlatform platform;
  // Each name holds at least one listed character; a refusal returns true and shows exactly one
  // box with the whole list.
  for (const char* bad : {"Dr. Who", "What?", "a/b", "x|y", "q\"t", "c:d", "<>", "w*", "wow!", "back\\slash"}) {
    platform.boxes.clear();
    EXPECT_TRUE(CheckFileName(platform, bad)) << bad;
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0],
              "Non-standard filename character|Please do not use the following characters:  \r\n\r\n"
              "/ \\ : * . ? ! < > | \"\r\n\r\nPlease re-enter.");
  }
  platform.boxes.clear();
  // Blanks, a hyphen and an apostrophe pass without a box.
  EXPECT_FALSE(CheckFileName(platform, "Anna-Maria O'Neil"));
  EXPECT_TRUE(platform.boxes.empty());
  // Leading blanks go first, then the name is cut to 20 characters and the blank the cut leaves at
  // the end is trimmed.
  EXPECT_EQ(StoredPlayerName("  A name of more than twenty letters "), "A name of more than");
  // Letter case and trailing blanks are ignored, but a longer name is not a match.
  EXPECT_TRUE(SameNameIgnoringCase("bob ", "BOB"));
  EXPECT_FALSE(SameNameIgnoringCase("bob", "bobby"));
}

}  // namespace
}  // namespace cv
