/*
 * Painting helpers shared by the drawings: a tiling value noise for textures, text fitted into a
 * box as an outline, colour blending, rounded rectangles, and a painter's enlargement. Noise draws
 * its whole lattice once from the seed, so a seed gives the same texture on every run.
 */
#include "paint.h"

#include <QFont>
#include <cmath>
#include <random>

namespace artgen {

Noise::Noise(uint32_t seed, int periodX, int periodY)
    : values_(size_t(periodX) * (periodY ? periodY : periodX)), periodX_(periodX), periodY_(periodY ? periodY : periodX) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> d(0, 1);
  for (double& v : values_) v = d(rng);
}

double Noise::Lattice(int x, int y) const {
  // In C++, % keeps the sign of x, so -1 % 256 gives -1, which the correction below turns into
  // 255.
  x %= periodX_;
  y %= periodY_;
  if (x < 0) x += periodX_;
  if (y < 0) y += periodY_;
  return values_[size_t(y) * periodX_ + x];
}

double Noise::At(double x, double y) const {
  const double fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  // Smoothstep turns t = 0.25 into 0.15625. It flattens the slope at the lattice points, so
  // neighbouring cells join without creases.
  auto smooth = [](double t) { return t * t * (3 - 2 * t); };
  const double tx = smooth(x - fx), ty = smooth(y - fy);
  const double a = Lattice(ix, iy) + (Lattice(ix + 1, iy) - Lattice(ix, iy)) * tx;
  const double b = Lattice(ix, iy + 1) + (Lattice(ix + 1, iy + 1) - Lattice(ix, iy + 1)) * tx;
  return a + (b - a) * ty;
}

// Dividing by the summed amplitudes (1 + 0.5 + 0.25 for three octaves) keeps the result in 0..1.
// Doubling the coordinates keeps the tiling, because twice a period is still a whole number of
// periods.
double Noise::Fractal(double x, double y, int octaves) const {
  double sum = 0, weight = 0, amp = 1;
  for (int i = 0; i < octaves; ++i) {
    sum += At(x, y) * amp;
    weight += amp;
    amp *= 0.5;
    x *= 2;
    y *= 2;
  }
  return sum / weight;
}

QPainterPath FitText(const QString& text, const QString& family, int weight, const QRectF& box, double squeeze) {
  QFont font(family);
  font.setPixelSize(100);
  font.setWeight(static_cast<QFont::Weight>(weight));
  QPainterPath cap;
  cap.addText(0, 0, font, "H");
  QPainterPath path;
  path.addText(0, 0, font, text);
  // With a 30-pixel box and a 70-pixel H, the scale is 0.43. A text 500 wide then measures 214,
  // and a box 150 wide shrinks it further by 150/214.
  const double scale = box.height() / cap.boundingRect().height();
  double sx = scale * squeeze;
  const double width = path.boundingRect().width() * sx;
  if (width > box.width()) sx *= box.width() / width;
  QTransform t = QTransform::fromScale(sx, scale);
  path = t.map(path);
  const QRectF b = path.boundingRect();
  // addText put the baseline at y 0 and scaling keeps it there, so shifting by box.bottom() sets
  // the baseline on the bottom edge.
  return path.translated(box.center().x() - b.center().x(), box.bottom());
}

QColor Mix(const QColor& a, const QColor& b, double t) {
  auto lerp = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                lerp(a.alpha(), b.alpha()));
}

QPainterPath Rounded(const QRectF& rect, double radius) {
  QPainterPath path;
  path.addRoundedRect(rect, radius, radius);
  return path;
}

// The square root of the determinant averages the x and y scales: scaling by 2 and 3 gives about
// 2.45. A rotation leaves it unchanged.
double DeviceScale(const QPainter& p) { return std::sqrt(std::abs(p.deviceTransform().determinant())); }

}  // namespace artgen
