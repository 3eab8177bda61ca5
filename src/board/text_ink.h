#pragma once
// Board texts that read on whatever lies behind them: pure colour arithmetic.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRectF>
#include <vector>

namespace cv {

// Relative luminance of a colour, 0 (black) to 1 (white), as the eye weighs the channels.
double Luminance(const QColor& c);
// Contrast ratio of two colours, 1 (none) to 21 (black on white).
double Contrast(const QColor& a, const QColor& b);

// The colours a text is drawn in: its letters, and a soft halo round them (an invalid
// colour for none).
struct TextInk {
  QColor text, halo;
  friend bool operator==(const TextInk&, const TextInk&) = default;
};

// Below this contrast with the colour behind it a text gets a halo.
inline constexpr double kPlainContrast = 7.0;

// The ink of a text in `colour` over `behind` (the mean colour of what lies under it).
// When the colour may change (the player chose none) the text becomes black or white,
// whichever reads better there; a colour that stays keeps its hue. Either way a text
// that does not stand out plainly gets a halo of the other of black and white.
TextInk ReadableInk(const QColor& behind, const QColor& colour, bool mayChange);

// A picture laid over the background, its top-left corner at `at`.
struct Layer {
  QPoint at;
  QImage picture;
};

// The mean colour inside `area` of the board: `tile` repeated from the board's corner
// (a null picture: the plain `mat` colour), under the `layers` in their order.
QColor MeanBehind(const QRectF& area, const QImage& tile, const QColor& mat, const std::vector<Layer>& layers);

}  // namespace cv
