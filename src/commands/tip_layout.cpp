#include "tip_layout.h"

namespace cv {

TipGeometry InitialTipGeometry(bool compact) {
  // 3000 by 4545 twips; the picture from 10 twips, 2990 wide; the text from 25, 2780
  // wide; the Next button from 1400.
  if (compact) return {QSize(200, 303), QRect(1, 0, 199, 266), QRect(2, 6, 185, 254), QRect(93, 272, 100, 26),
                       QRect(4, 272, 86, 26)};
  // Narrow enough to stand right of a board centred on a 1280-pixel screen.
  return {QSize(270, 450), QRect(0, 0, 270, 404), QRect(10, 10, 250, 386), QRect(160, 412, 100, 30),
          QRect(10, 412, 122, 30)};
}

TipGeometry ResizeTip(const TipGeometry& g, QSize newSize) {
  TipGeometry r = g;
  const int dh = newSize.height() - g.window.height();
  if (g.text.height() + dh > 0) {
    r.picture.setHeight(g.picture.height() + dh);
    r.text.setHeight(g.text.height() + dh);
    r.next.moveTop(g.next.top() + dh);
    r.close.moveTop(g.close.top() + dh);
    r.window.setHeight(newSize.height());
  }
  const int dw = newSize.width() - g.window.width();
  if (g.next.width() + g.close.width() < newSize.width() + dw) {
    r.picture.setWidth(g.picture.width() + dw);
    r.text.setWidth(g.text.width() + dw);
    r.next.moveLeft(g.next.left() + dw);
    r.close.moveLeft(g.close.left() + dw);
    r.window.setWidth(newSize.width());
  }
  return r;
}

}  // namespace cv
