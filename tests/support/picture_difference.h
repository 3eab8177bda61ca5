#pragma once
// How far two pictures of one size lie apart, for checks that allow for smoothing.
#include <QColor>
#include <QImage>
#include <cstdlib>

namespace cv::test {

// The mean difference of two pictures of one size, per colour channel and alpha, 0..255.
inline double MeanDifference(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
  double sum = 0;
  for (int row = 0; row < x.height(); ++row)
    for (int col = 0; col < x.width(); ++col) {
      const QColor p = x.pixelColor(col, row), q = y.pixelColor(col, row);
      sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) +
             std::abs(p.alpha() - q.alpha());
    }
  return sum / (4.0 * x.width() * x.height());
}

}  // namespace cv::test
