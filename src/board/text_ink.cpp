/*
 * Works out what colour lies under a board text and which ink reads on it. MeanBehind samples the
 * repeated tile, or the plain mat, with each layer's pixels blended over it, and averages the
 * result. ReadableInk then measures sRGB relative luminance and contrast ratio, picks black or
 * white letters when the colour may change, and adds a translucent halo when the contrast stays
 * below kPlainContrast.
 */
#include "board/text_ink.h"

#include <algorithm>
#include <cmath>

namespace cv {
namespace {

// Undoes the sRGB transfer curve to turn a 0..255 channel into linear light 0..1, with a straight
// segment near black: 0 gives 0 and 255 gives 1.
double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

const QColor kBlack(0, 0, 0), kWhite(255, 255, 255);
// Strong enough to part the letters from a busy picture, soft enough not to look outlined.
constexpr int kHaloAlpha = 150;

}  // namespace

double Luminance(const QColor& c) {
  return 0.2126 * Linear(c.red()) + 0.7152 * Linear(c.green()) + 0.0722 * Linear(c.blue());
}

double Contrast(const QColor& a, const QColor& b) {
  const double x = Luminance(a), y = Luminance(b);
  // Adding 0.05 to both keeps the ratio finite for black: black against white gives 1.05 / 0.05 =
  // 21.
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

TextInk ReadableInk(const QColor& behind, const QColor& colour, bool mayChange) {
  TextInk ink{colour, QColor()};
  // On a tie black wins.
  if (mayChange) ink.text = Contrast(kBlack, behind) >= Contrast(kWhite, behind) ? kBlack : kWhite;
  // A chosen black or white can still fall short: on a grey of luminance about 0.2, black reaches
  // only 0.25 / 0.05 = 5, so black letters are picked and still get a halo.
  if (Contrast(ink.text, behind) < kPlainContrast) {
    // The halo takes whichever of black and white stands out more from the letters, so black
    // letters get a white halo.
    QColor halo = Contrast(kBlack, ink.text) >= Contrast(kWhite, ink.text) ? kBlack : kWhite;
    halo.setAlpha(kHaloAlpha);
    ink.halo = halo;
  }
  return ink;
}

QColor MeanBehind(const QRectF& area, const QImage& tile, const QColor& mat, const std::vector<Layer>& layers) {
  constexpr int kStep = 2;  // every other pixel tells the brightness well enough
  double r = 0, g = 0, b = 0;
  int n = 0;
  // The area is rounded outward to whole pixels; QRect bottom and right are inclusive.
  const QRect box = area.toAlignedRect();
  // Every second pixel is sampled in each direction, starting at the top-left, so a one-pixel box
  // still gives one sample.
  for (int y = box.top(); y <= box.bottom(); y += kStep)
    for (int x = box.left(); x <= box.right(); x += kStep) {
      QColor c = mat;
      if (!tile.isNull()) {
        // The double modulo also wraps negative coordinates: x = -3 on a 10-pixel-wide tile reads
        // column 7.
        const int tx = ((x % tile.width()) + tile.width()) % tile.width();
        const int ty = ((y % tile.height()) + tile.height()) % tile.height();
        c = tile.pixelColor(tx, ty);
      }
      double cr = c.redF(), cg = c.greenF(), cb = c.blueF();
      for (const Layer& layer : layers) {
        const QPoint p = QPoint(x, y) - layer.at;
        if (!layer.picture.rect().contains(p)) continue;
        const QColor over = layer.picture.pixelColor(p);
        const double a = over.alphaF();
        // Straight-alpha "over": each layer pulls the colour toward its pixel by that pixel's
        // alpha, and later layers lie on top of earlier ones.
        cr += (over.redF() - cr) * a;
        cg += (over.greenF() - cg) * a;
        cb += (over.blueF() - cb) * a;
      }
      r += cr;
      g += cg;
      b += cb;
      ++n;
    }
  // An area that rounds to no pixels falls back to the mat colour.
  if (n == 0) return mat;
  // The channels are averaged as stored, not in linear light.
  return QColor::fromRgbF(static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(b / n));
}

}  // namespace cv
