#pragma once
#include <QRect>
#include <QSize>

#include "records/player_rec.h"

namespace cv {

// Twips to the pixel: the stored window geometry is in twips at 96 dots per inch.
constexpr int kTwipsPerPixel = 15;

// Whether a stored window (twips) fits the screen (twips) well enough to be restored:
// 8001 <= height <= screen height, 11000 < width <= screen width, 0 <= top < half the
// screen height, left >= 0 and left + width <= screen width.
bool SensibleWindow(const WindowGeometry& w, int screenW, int screenH);

// The window at the first start, before any place is stored: the shown board with the
// status bar under it, as large as sits well in the screen's `available` area and never
// smaller than one board pixel to the pixel.
QSize FirstWindowSize(QSize available, QSize board, int barHeight);

// The board window's new left edge when the tutorial opens at the screen's right edge
// (`tipLeft`): moved left, as far as the screen allows, so that the tutorial does not
// cover the board; never moved right.
int BoardLeftBesideTip(QRect board, int tipLeft, QRect screen);

}  // namespace cv
