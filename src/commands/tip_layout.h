#pragma once
#include <QRect>
#include <QSize>

namespace cv {

// Where the tutorial window's controls stand, and the window size they were laid for.
struct TipGeometry {
  QSize window;
  QRect picture, text, next, close;
};

// The window as it opens: its normal size, or the compact one on a screen no wider
// than 800 pixels.
TipGeometry InitialTipGeometry(bool compact);

// The controls follow a new window size: the text grows or shrinks with the window as
// long as it keeps some height, and the buttons keep their distance from the bottom
// and the right edge as long as the window is wider than the two of them.
TipGeometry ResizeTip(const TipGeometry& g, QSize newSize);

}  // namespace cv
