// Board texts choose an ink that reads on what lies behind them.
#include "board/text_ink.h"

#include <gtest/gtest.h>

namespace cv {
namespace {

TEST(TextInk, LuminanceAndContrastSpanBlackToWhite) {
  EXPECT_DOUBLE_EQ(Luminance(Qt::black), 0);
  EXPECT_DOUBLE_EQ(Luminance(Qt::white), 1);
  EXPECT_GT(Luminance(QColor(0, 255, 0)), Luminance(QColor(255, 0, 0)));  // the eye weighs green most
  EXPECT_NEAR(Contrast(Qt::black, Qt::white), 21, 1e-9);
  EXPECT_DOUBLE_EQ(Contrast(Qt::white, Qt::black), Contrast(Qt::black, Qt::white));
  EXPECT_DOUBLE_EQ(Contrast(QColor(90, 60, 30), QColor(90, 60, 30)), 1);
}

TEST(TextInk, TextsTakeTheInkThatReadsOnTheirBackground) {
  const QColor none;
  const QColor black(0, 0, 0), white(255, 255, 255), softBlack(0, 0, 0, 150), softWhite(255, 255, 255, 150);
  const struct {
    const char* what;
    QColor behind, colour;
    bool mayChange;
    TextInk ink;
  } cases[] = {
      {"light marble: black, plain", QColor(205, 205, 210), black, true, {black, none}},
      {"dark wood: white", QColor(70, 40, 20), black, true, {white, none}},
      {"slate: white", QColor(45, 50, 58), black, true, {white, none}},
      {"mid-grey: black with a white halo", QColor(128, 128, 128), black, true, {black, softWhite}},
      {"the mat colour", QColor(77, 153, 179), black, true, {black, softWhite}},
      {"a chosen colour stays, plain where it reads", QColor(20, 20, 20), QColor(255, 255, 0), false,
       {QColor(255, 255, 0), none}},
      {"a chosen colour stays, with a halo where it would not", QColor(230, 230, 230), QColor(255, 255, 0), false,
       {QColor(255, 255, 0), softBlack}},
      {"white counts on light stone get a dark halo", QColor(200, 190, 170), white, false, {white, softBlack}},
      {"black counts on dark wood get a light halo", QColor(70, 40, 20), black, false, {black, softWhite}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadableInk(c.behind, c.colour, c.mayChange), c.ink) << c.what;
}

TEST(TextInk, TheMeanBehindATextCountsTheTilesAndThePicturesOverThem) {
  QImage tile(2, 2, QImage::Format_ARGB32);
  tile.fill(Qt::white);
  tile.setPixelColor(0, 0, Qt::black);
  tile.setPixelColor(0, 1, Qt::black);  // black and white stripes, one pixel each
  const QColor mat(10, 20, 30);
  EXPECT_EQ(MeanBehind(QRectF(4, 4, 10, 10), QImage(), mat, {}), mat);
  // Samples fall on every other pixel, from the area's corner: all on the same stripe.
  EXPECT_EQ(MeanBehind(QRectF(4, 4, 10, 10), tile, mat, {}), QColor(Qt::black));
  EXPECT_EQ(MeanBehind(QRectF(5, 4, 10, 10), tile, mat, {}), QColor(Qt::white));
  EXPECT_EQ(MeanBehind(QRectF(-3, -3, 2, 2), tile, mat, {}), QColor(Qt::white));  // left of the corner too

  QImage red(4, 40, QImage::Format_ARGB32);
  red.fill(Qt::red);
  QImage clear(40, 40, QImage::Format_ARGB32);
  clear.fill(Qt::transparent);
  // A red column over half the area; a clear picture changes nothing.
  const QColor mean = MeanBehind(QRectF(0, 0, 8, 8), QImage(), Qt::white, {{QPoint(0, 0), red}, {QPoint(0, 0), clear}});
  EXPECT_EQ(mean.rgb(), QColor(255, 128, 128).rgb());
}

}  // namespace
}  // namespace cv
