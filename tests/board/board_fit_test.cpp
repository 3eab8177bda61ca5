#include "board/board_fit.h"

#include <gtest/gtest.h>

namespace cv {
namespace {

TEST(ShownBoard, TheWholeRoofAboveTheBoardAndNoMore) {
  for (bool wide : {false, true}) {
    const BoardLayout l = LayOutBoard(LayoutBaseFor(wide ? 19200 : 12000, false));
    const QRect shown = ShownBoard(l);
    EXPECT_EQ(shown.top(), l.imgTop.top()) << wide;
    EXPECT_TRUE(shown.contains(QRect(QPoint(0, 0), l.board))) << wide;
    EXPECT_EQ(shown.bottom(), l.board.height() - 1) << wide;
    EXPECT_EQ(shown.width(), l.board.width()) << wide;  // the roof's overhang stays out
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
