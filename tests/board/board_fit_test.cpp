#include "board/board_fit.h"

#include <gtest/gtest.h>

namespace cv {
namespace {

TEST(ShownBoard, TheWholeRoofAboveTheBoardAndNoMore) {
  for (bool wide : {false, true}) {
    const BoardLayout l = LayOutBoard(LayoutBaseFor(wide ? 19200 : 12000, false));
    const QRect shown = ShownBoard(l);
    EXPECT_EQ(shown.top(), l.imgTop.top()) << wide;
    EXPECT_EQ(shown.left(), 0) << wide;  // the roof's overhang stays out
    EXPECT_EQ(shown.bottom(), l.board.height() - 1) << wide;
    // The narrow board uses its whole width; the wide one leaves its right-hand strip
    // off, with as much room right of its rightmost element as left of its leftmost.
    if (wide) {
      EXPECT_EQ(shown.right(), l.lblOHandCnt.right() + l.lblCardFrame[1].left());
      EXPECT_EQ(l.lblCardFrame[1].left(), 5);
    } else {
      EXPECT_EQ(shown.width(), l.board.width());
    }
    // So an 800 x 600 window (less its status bar) shows cards over 60 pixels wide.
    EXPECT_GT(FitScale(QSize(800, 578), shown.size()) * CardW, 60) << wide;
    // The large logo shows whole only where the window shows the board beyond it.
    EXPECT_EQ(LargeLogoShows(QRectF(shown), l.imgLogo), !wide) << wide;
    EXPECT_TRUE(LargeLogoShows(QRectF(QPointF(0, shown.top()), QSizeF(l.board.width(), shown.height())), l.imgLogo));
    EXPECT_EQ(l.imgMenu.top() - shown.top(), 2) << wide;  // the menu tab at the top edge
    EXPECT_EQ(l.picPanel.y(), shown.top()) << wide;
  }
}

TEST(ShownBoard, PicturesShowWholeFromTopToBottomAndAcrossAsFarAsTheBoardGoes) {
  const BoardLayout l = LayOutBoard(LayoutBaseFor(19200, false));
  const QRect bare = ShownBoard(l);
  struct Case {
    const char* what;
    QRect picture;
    QRect expected;
  } cases[] = {
      {"stairs below the bottom edge", QRect(74, 486, 820, 118), bare.adjusted(0, 0, 0, 604 - 560)},
      {"a roof taller than its place", QRect(10, -120, 830, 140), bare.adjusted(0, -40, 0, 0)},
      {"overhang left of the board", QRect(-52, 100, 60, 10), bare},
      {"reaching into the right-hand strip", QRect(900, 100, 50, 10), bare.adjusted(0, 0, 949 - bare.right(), 0)},
      {"past the board's right edge", QRect(900, 100, 500, 10), bare.adjusted(0, 0, l.board.width() - 1 - bare.right(), 0)},
      {"inside the board", QRect(300, 200, 50, 50), bare},
      {"nothing drawn", QRect(), bare},
  };
  for (const Case& c : cases) EXPECT_EQ(ShownBoard(l, {c.picture}), c.expected) << c.what;
}

TEST(NarrowSuits, OnlyWhereTheNarrowBoardComesOutLarger) {
  const QSize narrow(800, 684), wide(910, 684);
  struct Case {
    QSize room;
    bool narrowSuits;
  } cases[] = {
      {{800, 578}, false},    // the height sets both sizes
      {{1920, 1058}, false},  // the same
      {{800, 900}, true},     // the width sets them: 800 / 800 against 800 / 910
      {{850, 700}, true},
      {{0, 0}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(NarrowSuits(c.room, narrow, wide), c.narrowSuits) << c.room.width() << "x" << c.room.height();
}

TEST(FitScale, TheTighterSideSetsTheScale) {
  struct Case {
    QSize room, shown;
    double expected;
  } cases[] = {
      {{1024, 640}, {1024, 640}, 1.0},
      {{2048, 1280}, {1024, 640}, 2.0},
      {{800, 1000}, {1024, 640}, 800.0 / 1024},  // narrow and tall: the width sets it
      {{1600, 320}, {1024, 640}, 0.5},           // wide and low: the height sets it
      {{0, 600}, {1024, 640}, 0.0},
      {{800, 600}, {0, 0}, 0.0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(FitScale(c.room, c.shown), c.expected) << c.room.width() << "x" << c.room.height();
}

}  // namespace
}  // namespace cv
