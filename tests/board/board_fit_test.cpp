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
