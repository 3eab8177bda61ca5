/*
 * Tests the pure helpers behind window placement and input: which stored window bounds are
 * restored, the first window size, how far left the board moves beside the tutorial, key and
 * modifier codes, and the case-blind inspect switch. Each is table-driven, with the case named in
 * the failure message.
 */
#include <gtest/gtest.h>

#include <QtCore/qnamespace.h>

#include "app/key_codes.h"
#include "app/window_geometry.h"

namespace cv {

TEST(WindowGeometry, OnlySensibleWindowsAreRestored) {
  // The screen is 15360 by 11520 in the units the stored bounds use.
  const int W = 1024 * 15, H = 768 * 15;
  struct Case { WindowGeometry w; bool sensible; const char* name; };
  // The fields run height, left, top, width. Height must exceed 8000 and width 11000, the left
  // edge must not be negative, the top must lie above half the screen, and the right edge must
  // stay within W. So a left of W-12000+1 ends one unit past the screen.
  const Case cases[] = {
      {{9000, 100, 100, 12000}, true, "a window that fits"},
      {{9000, 100, 100, 11000}, false, "width 11000 is too narrow (the bound is exclusive)"},
      {{8001, 0, 0, 11001}, true, "the smallest"},
      {{8000, 0, 0, 12000}, false, "too short"},
      {{9000, 0, H / 2, 12000}, false, "top at half the screen"},
      {{9000, W - 12000 + 1, 0, 12000}, false, "right edge off the screen"},
      {{0, 0, 0, 0}, false, "nothing stored (maximised)"},
      {{9000, -15, 0, 12000}, false, "left of the screen"},
  };
  for (const Case& c : cases) EXPECT_EQ(SensibleWindow(c.w, W, H), c.sensible) << c.name;
}

TEST(WindowGeometry, TheFirstWindowShowsTheBoardLargeAndWhole) {
  // The board is 910 by 684 with a 22-pixel bar. In the first case 85% of the 860 height is 731,
  // and that limits the scale before the width does.
  const QSize board(910, 684);
  const int bar = 22;
  struct Case { QSize available; QSize expected; };
  const Case cases[] = {
      {{1440, 860}, {qRound(910 * 0.85 * 860 / 684), qRound(0.85 * 860) + bar}},  // the height sets the scale
      {{2000, 3000}, {1800, qRound(684 * 1800.0 / 910) + bar}},                     // the width does
      {{800, 560}, {910, 684 + bar}},  // a small screen: one board pixel to the pixel still
  };
  for (const Case& c : cases) EXPECT_EQ(FirstWindowSize(c.available, board, bar), c.expected) << c.available.width();
  // An empty board size gives back the available room unchanged.
  EXPECT_EQ(FirstWindowSize({800, 600}, {}, bar), QSize(800, 600));
}

TEST(WindowGeometry, BoardMakesRoomForTheTutorialAtTheScreensRightEdge) {
  const QRect screen(0, 0, 1440, 870);
  struct Case {
    QRect board;
    int tipLeft;
    int expected;
  };
  // With tipLeft 1170, a 1017-wide board at 211 ends at 1228, so it moves to 1170-1017 = 153. A
  // board wider than 1170 goes to the screen's left edge, 0.
  const Case cases[] = {
      {{211, 30, 1017, 800}, 1170, 153},  // room enough: side by side
      {{100, 30, 1017, 800}, 1170, 100},  // already clear of it
      {{64, 30, 1300, 800}, 1170, 0},     // too wide for both: as far left as the screen goes
      {{0, 30, 1440, 800}, 1170, 0},      // the whole screen wide
      {{-40, 30, 1017, 800}, 1170, -40},  // never moved right
  };
  for (const Case& c : cases) EXPECT_EQ(BoardLeftBesideTip(c.board, c.tipLeft, screen), c.expected) << c.board.left();
}

TEST(KeyCodes, QtKeysBecomeTheGamesCodes) {
  EXPECT_EQ(GameKeyCode(Qt::Key_F1), 112);
  EXPECT_EQ(GameKeyCode(Qt::Key_F12), 123);
  EXPECT_EQ(GameKeyCode(Qt::Key_Up), 38);
  EXPECT_EQ(GameKeyCode(Qt::Key_Down), 40);
  EXPECT_EQ(GameKeyCode(Qt::Key_Backspace), 8);
  EXPECT_EQ(GameKeyCode(Qt::Key_Delete), 46);
  EXPECT_EQ(GameKeyCode(Qt::Key_S), 83);
  EXPECT_EQ(GameKeyCode(Qt::Key_VolumeUp), 0);
  // Modifiers combine: control with shift gives 3, and alt alone gives 4.
  EXPECT_EQ(GameShiftState(Qt::ControlModifier | Qt::ShiftModifier), 3);
  EXPECT_EQ(GameShiftState(Qt::AltModifier), 4);
}

TEST(KeyCodes, InspectSwitchInAnyLetterCase) {
  const char* mixed[] = {"/kUmVo"};
  const char* longer[] = {"/KUMVOX", "more"};
  const char* five[] = {"/KUMV"};
  const char* none[] = {"--home"};
  EXPECT_TRUE(HasInspectSwitch(mixed, 1));
  EXPECT_TRUE(HasInspectSwitch(longer, 2));
  EXPECT_FALSE(HasInspectSwitch(five, 1));
  EXPECT_FALSE(HasInspectSwitch(none, 1));
  EXPECT_FALSE(HasInspectSwitch(nullptr, 0));
}

}  // namespace cv
