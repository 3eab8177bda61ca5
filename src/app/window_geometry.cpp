/*
 * Checks whether a stored window geometry can be restored on the current screen, sizes the window
 * for the very first start, and moves the board left so the tutorial does not cover it.
 */
#include "window_geometry.h"

#include <QtGlobal>
#include <algorithm>

namespace cv {

bool SensibleWindow(const WindowGeometry& w, int screenW, int screenH) {
  return w.height != 0 && w.height >= 8001 && w.height <= screenH && w.width > 11000 && w.width <= screenW &&
         w.top >= 0 && w.top < screenH / 2 && w.left >= 0 && w.left + w.width <= screenW;
}

QSize FirstWindowSize(QSize available, QSize board, int barHeight) {
  if (board.isEmpty()) return available;
  // Example: with 1920 x 1040 available and an 800 x 600 board, the width allows 2.16 and the
  // height 1.473; the smaller is 1.473, giving 1179 x 884 plus the bar.
  const double scale = std::max(1.0, std::min(available.width() * 0.9 / board.width(),
                                               available.height() * 0.85 / board.height()));
  return QSize(qRound(board.width() * scale), qRound(board.height() * scale) + barHeight);
}

int BoardLeftBesideTip(QRect board, int tipLeft, QRect screen) {
  if (board.right() < tipLeft) return board.left();
  // Example: for a board at left 500, 800 wide, and the tip at 1200, the left edge becomes max(0,
  // 400), which is 400.
  return std::min(board.left(), std::max(screen.left(), tipLeft - board.width()));
}

}  // namespace cv
