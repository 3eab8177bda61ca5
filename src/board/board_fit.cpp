#include "board/board_fit.h"

#include <algorithm>

namespace cv {

QRect ShownBoard(const BoardLayout& layout) {
  const QRect board(QPoint(0, 0), layout.board);
  // Only upwards: the roof's overhang at the sides is meant to run off the window.
  const int top = std::min(board.top(), layout.imgTop.top());
  return QRect(QPoint(board.left(), top), board.bottomRight());
}

double FitScale(QSize room, QSize shown) {
  if (room.isEmpty() || shown.isEmpty()) return 0;
  return std::min(static_cast<double>(room.width()) / shown.width(),
                  static_cast<double>(room.height()) / shown.height());
}

}  // namespace cv
