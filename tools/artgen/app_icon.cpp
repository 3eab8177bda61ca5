/*
 * Paints the application icon from a 100 x 100 design scaled to any pixel size: a green rounded
 * tile, then one or two cards from DrawCard. AppIcons renders it at each listed size and pairs
 * each picture with its theme path.
 */
#include "app_icon.h"

#include <QPainter>
#include <QRadialGradient>

#include "paint.h"
#include "suits.h"

namespace artgen {
namespace {

// One card, drawn in a 100 x 100 design square and turned about its lower centre.
void DrawCard(QPainter& p, double angle, int suit) {
  p.save();
  // The card spans y -66..-10, so this pivot sits 10 units below its bottom edge and the rotation
  // fans the cards from there.
  p.translate(50, 86);
  p.rotate(angle);
  const QRectF card(-19, -66, 38, 56);
  const QPainterPath outline = Rounded(card, 4);
  p.fillPath(outline.translated(1.2, 1.6), QColor(0, 0, 0, 70));
  p.fillPath(outline, QColor(252, 250, 244));
  p.strokePath(outline, QPen(QColor(90, 90, 90), 0.8));
  const QColor ink = IsRed(suit) ? QColor(196, 24, 32) : QColor(24, 24, 28);
  FillSuit(p, suit, card.center(), 24, ink);
  FillSuit(p, suit, card.topLeft() + QPointF(7, 8), 8, ink);
  p.restore();
}

}  // namespace

QImage DrawAppIcon(int size) {
  QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // At size 16 the factor is 0.16, so the 94-unit tile covers about 15 pixels.
  p.scale(size / 100.0, size / 100.0);
  const QPainterPath tile = Rounded(QRectF(3, 3, 94, 94), 16);
  QRadialGradient baize(QPointF(45, 40), 70);
  baize.setColorAt(0, QColor(40, 140, 70));
  baize.setColorAt(1, QColor(14, 80, 40));
  p.fillPath(tile, baize);
  p.strokePath(tile, QPen(QColor(8, 50, 24), 2));
  // Small sizes get the simpler picture: one card reads better than two at 16 pixels.
  if (size >= 32) DrawCard(p, -16, 4);
  // Sizes below 32 draw only this card, upright; larger ones tilt it 14 degrees against the first
  // card's -16.
  DrawCard(p, size >= 32 ? 14 : 0, 3);
  p.end();
  return img.convertToFormat(QImage::Format_ARGB32);
}

std::vector<NamedImage> AppIcons() {
  std::vector<NamedImage> icons;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
    icons.push_back({QString("%1x%1/apps/corvalle.png").arg(size), DrawAppIcon(size)});
  return icons;
}

}  // namespace artgen
