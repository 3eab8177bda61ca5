/*
 * Checks the chat window's geometry arithmetic: the scale factors chosen by screen mode and size
 * step, how they move control rectangles and font sizes, the opening fit chosen from the screen
 * width, the button positions, and the room the input line makes for an icon. All values are twips
 * or points, and the expected numbers are traced by hand in the comments below.
 */
#include "net/chat_geometry.h"

#include <gtest/gtest.h>

namespace cv {
namespace {

// With fx 1.6 and fy 1.2, the rectangle {100, 200, 3000, 450} becomes 160, 240, 4800 and 540; the
// true flag leaves the height at 450.
TEST(ChatGeometry, ScalingByModeAndStep) {
  ScaleFactors f = ChatScaleFactors(4, 0, 19200, 10800);  // 1280 x 720 pixels
  EXPECT_DOUBLE_EQ(f.fx, 1.6);
  EXPECT_DOUBLE_EQ(f.fy, 1.2);
  EXPECT_EQ(ScaleControl({100, 200, 3000, 450}, f), (TwipRect{160, 240, 4800, 540}));
  EXPECT_EQ(ScaleControl({100, 200, 3000, 450}, f, true), (TwipRect{160, 240, 4800, 450}));

  // Shrinking and growing back returns every edge to where it was.
  const TwipRect r{1235, 4000, 2875, 315};
  // Mode 5, step 3 scales by 0.8 (1235 to 988, 315 to 252), and step 2 scales by 1.25, which
  // brings each edge back exactly.
  const TwipRect small = ScaleControl(r, ChatScaleFactors(5, 3, 0, 0));
  EXPECT_EQ(small, (TwipRect{988, 3200, 2300, 252}));
  EXPECT_EQ(ScaleControl(small, ChatScaleFactors(5, 2, 0, 0)), (TwipRect{1235, 4000, 2875, 315}));

  // Mode 7 yields factors that leave the rectangle unchanged.
  f = ChatScaleFactors(7, 1, 19200, 10800);  // no such mode: nothing changes
  EXPECT_EQ(ScaleControl(r, f), r);
}

TEST(ChatGeometry, FontSizesStayReadable) {
  // Each step is 2 points. A step down from 7 stops at kChatFontMin, and a step up from
  // kChatFontMax stays there.
  EXPECT_DOUBLE_EQ(StepChatFont(10, true), 12);
  EXPECT_DOUBLE_EQ(StepChatFont(10, false), 8);
  EXPECT_DOUBLE_EQ(StepChatFont(7, false), kChatFontMin);
  EXPECT_DOUBLE_EQ(StepChatFont(kChatFontMax, true), kChatFontMax);
  double size = 10;
  for (int i = 0; i < 50; ++i) size = StepChatFont(size, false);
  EXPECT_DOUBLE_EQ(size, kChatFontMin);
  // 8 times 0.8 gives 6.4, while 24 times 3 would give 72 and is capped at kChatFontMax.
  EXPECT_DOUBLE_EQ(ScaleFontSize(8, {0.8, 0.8}), 6.4);
  EXPECT_DOUBLE_EQ(ScaleFontSize(24, {3, 3}), kChatFontMax);
}

TEST(ChatGeometry, OpeningFitByScreenWidth) {
  // Widths below 10000 reduce the window, 10000 through 12000 narrow the transcript, and anything
  // wider fits the screen.
  EXPECT_EQ(OpeningFit(9999), ChatOpeningFit::Reduce);
  EXPECT_EQ(OpeningFit(10000), ChatOpeningFit::NarrowTranscript);
  EXPECT_EQ(OpeningFit(12000), ChatOpeningFit::NarrowTranscript);
  EXPECT_EQ(OpeningFit(12001), ChatOpeningFit::FitScreen);
}

TEST(ChatGeometry, ButtonsLineUpFromTheRightEdgeAndTheTranscript) {
  // Worked numbers: size is 9000 minus 350, 360 and 10, which is 8280; the text buttons then sit
  // 350 and 700 further left, at 7930 and 7580.
  const ChatButtonLefts at = ArrangeChatButtons({9000, 1500, 400, 360, 420});
  EXPECT_EQ(at.lblChat, 400);
  EXPECT_EQ(at.showSounds, 1100);
  EXPECT_EQ(at.size, 9000 - 350 - 360 - 10);
  EXPECT_EQ(at.textLarger, at.size - 350);
  EXPECT_EQ(at.textSmaller, at.size - 700);
  EXPECT_EQ(at.icon, 680);
  EXPECT_EQ(at.lstWavs, 1450);
}

TEST(ChatGeometry, TheInputLineMakesRoomForTheIcon) {
  // With an icon, left is 30 + 480 = 510 and the width is 5000 - 480 = 4520. Without one, the line
  // keeps its full width from 0.
  EXPECT_EQ(IconShowLayout(true, 5000, 30, 480).left, 510);
  EXPECT_EQ(IconShowLayout(true, 5000, 30, 480).width, 4520);
  EXPECT_EQ(IconShowLayout(false, 5000, 30, 480).left, 0);
  EXPECT_EQ(IconShowLayout(false, 5000, 30, 480).width, 5000);
  EXPECT_EQ(IconShowLayout(true, 300, 0, 480).width, 0);  // a huge icon never makes the width negative
}

}  // namespace
}  // namespace cv
