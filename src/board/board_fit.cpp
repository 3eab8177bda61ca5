#include "board/board_fit.h"

#include <algorithm>

namespace cv {

QRect ShownBoard(const BoardLayout& layout, const std::vector<QRect>& pictures) {
  const QRect board(QPoint(0, 0), layout.board);
  // Only upwards: the roof's overhang at the sides is meant to run off the window.
  int top = std::min(board.top(), layout.imgTop.top());
  // The wide board's right-hand strip holds nothing but the end of the large logo, shown
  // only between games; it is left off so that the cards come out larger in a narrow
  // window, and the logo takes its small picture there (LargeLogoShows). The margin on
  // the right matches the one on the left.
  int left = board.right(), right = board.left();
  for (const PlacedElement& e : Elements(layout)) {
    if (e.name == "imgTop" || e.name == "imgLogo") continue;
    left = std::min(left, e.rect.left());
    right = std::max(right, e.rect.right());
  }
  right = std::min(board.right(), right + std::max(0, left));
  int bottom = board.bottom();
  // The roof's and the stairs' overhang beyond the board's sides runs off the window.
  for (const QRect& p : pictures) {
    if (p.isEmpty()) continue;
    top = std::min(top, p.top());
    bottom = std::max(bottom, p.bottom());
    right = std::max(right, std::min(board.right(), p.right()));
  }
  return QRect(QPoint(board.left(), top), QPoint(right, bottom));
}

double FitScale(QSize room, QSize shown) {
  if (room.isEmpty() || shown.isEmpty()) return 0;
  return std::min(static_cast<double>(room.width()) / shown.width(),
                  static_cast<double>(room.height()) / shown.height());
}

bool NarrowSuits(QSize room, QSize narrowShown, QSize wideShown) {
  return FitScale(room, narrowShown) > FitScale(room, wideShown);
}

bool LargeLogoShows(const QRectF& visible, const QRect& largeLogo) {
  // Half a board pixel of rounding at the window's edges.
  return visible.adjusted(-0.5, -0.5, 0.5, 0.5).contains(QRectF(largeLogo));
}

}  // namespace cv
