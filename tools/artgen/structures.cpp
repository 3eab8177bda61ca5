/*
 * Draws the building pieces round the piles. MaterialOf builds a texture, Column, Stairs and Top
 * paint in fixed design coordinates, and DrawStructure scales the painter so those coordinates
 * fill the requested size. The number picks the material and a few details (a girder for 1003, a
 * laurel for 1002), so any material can be paired with any number.
 */
#include "structures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "paint.h"
#include "textures.h"

namespace artgen {

QSize StructureSize(StructurePart part) {
  switch (part) {
    case StructurePart::Column: return {44, 426};
    case StructurePart::Stairs: return {820, 118};
    default: return {830, 140};
  }
}

// Each texture is 256 x 256 and seeded with the structure number, so it repeats from run to run.
// Any number outside 1002..1004 gets white marble.
StructureMaterial MaterialOf(int number) {
  switch (number) {
    case 1002:  // gilded, for the winner
      return {Marble(256, 256, QColor(222, 182, 80), QColor(150, 100, 20), 1002), QColor(110, 70, 10)};
    case 1003:  // steel
      return {BrushedMetal(256, 256, QColor(120, 128, 140), 1003), QColor(40, 44, 52)};
    case 1004:  // dark timber
      return {WoodGrain(256, 256, QColor(112, 56, 30), QColor(58, 26, 12), 1004), QColor(24, 10, 2)};
    default:  // white marble
      return {Marble(256, 256, QColor(236, 234, 228), QColor(150, 150, 156), 1001), QColor(110, 108, 104)};
  }
}

namespace {

// Light from the left: a band of shading across a rounded surface of width w.
QLinearGradient Roundness(double x, double w) {
  // Across the band the shading goes from dark at the left edge to a highlight at 30%, clear from
  // 55%, and darkest at the right edge, which reads as a cylinder lit from the left.
  QLinearGradient g(x, 0, x + w, 0);
  g.setColorAt(0, QColor(0, 0, 0, 70));
  g.setColorAt(0.3, QColor(255, 255, 255, 70));
  g.setColorAt(0.55, QColor(255, 255, 255, 0));
  g.setColorAt(1, QColor(0, 0, 0, 110));
  return g;
}

void Block(QPainter& p, const QRectF& r, const StructureMaterial& m, bool rounded) {
  // A brush made from an image tiles it from the painter's origin, so neighbouring blocks share
  // one alignment of the texture.
  p.fillRect(r, QBrush(m.surface));
  if (rounded) p.fillRect(r, Roundness(r.left(), r.width()));
  p.setPen(QPen(m.edge, 1));
  p.setBrush(Qt::NoBrush);
  // The half-pixel inset centres the 1-pixel outline on the rect's outermost pixels, so the stroke
  // stays inside r.
  p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

void Column(QPainter& p, const StructureMaterial& m, int number) {
  const QSize design = StructureSize(StructurePart::Column);
  const int w = design.width(), h = design.height();
  // Capital: abacus slab and a flared echinus; base: two tori on a plinth.
  Block(p, QRectF(0, 0, w, 8), m, false);
  // The echinus spans y 8..20, between the abacus and the shaft, narrowing with curved sides from
  // width w-6 to w-16.
  QPainterPath echinus;
  echinus.moveTo(3, 8);
  echinus.lineTo(w - 3, 8);
  echinus.quadTo(w - 6, 18, w - 8, 20);
  echinus.lineTo(8, 20);
  echinus.quadTo(6, 18, 3, 8);
  p.fillPath(echinus, QBrush(m.surface));
  p.fillPath(echinus, Roundness(3, w - 6));
  p.strokePath(echinus, QPen(m.edge, 1));
  if (number == 1003) {  // steel: a riveted girder instead of a fluted shaft
    Block(p, QRectF(8, 20, w - 16, h - 48), m, true);
    p.setPen(QPen(m.edge, 1));
    // Rivets are placed every 28 from y 34; with h 426 that makes 13 pairs, the last at y 370.
    for (double y = 34; y < h - 30; y += 28) {
      p.setBrush(QColor(200, 206, 214));
      p.drawEllipse(QPointF(14, y), 2, 2);
      p.drawEllipse(QPointF(w - 14, y), 2, 2);
    }
  } else {
    Block(p, QRectF(8, 20, w - 16, h - 48), m, true);
    p.setPen(QPen(QColor(0, 0, 0, 60), 1));
    // Dark grooves run every 4 from x 12.5, each with a light line one pixel to its right, giving
    // six pairs across the 28-wide shaft.
    for (double x = 12.5; x < w - 10; x += 4) p.drawLine(QPointF(x, 24), QPointF(x, h - 32));
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    for (double x = 13.5; x < w - 10; x += 4) p.drawLine(QPointF(x, 24), QPointF(x, h - 32));
  }
  // The base widens downwards: two 7-high tori, then a 14-high plinth ending at the bottom edge.
  Block(p, QRectF(5, h - 28, w - 10, 7), m, true);
  Block(p, QRectF(3, h - 21, w - 6, 7), m, true);
  Block(p, QRectF(0, h - 14, w, 14), m, false);
}

void Stairs(QPainter& p, const StructureMaterial& m) {
  const QSize design = StructureSize(StructurePart::Stairs);
  const int w = design.width(), h = design.height(), steps = 4;
  // With h 118 each step is 29.5 high: a 6-high lit tread over a shaded riser.
  const double stepH = double(h) / steps;
  for (int i = 0; i < steps; ++i) {
    // The top step (i 0) is inset 72 on each side and the bottom step not at all, so the stairs
    // widen downwards.
    const double inset = (steps - 1 - i) * 24;
    const QRectF tread(inset, i * stepH, w - 2 * inset, 6);
    const QRectF riser(inset, i * stepH + 6, w - 2 * inset, stepH - 6);
    p.fillRect(tread, QBrush(m.surface));
    p.fillRect(tread, QColor(255, 255, 255, 80));
    p.fillRect(riser, QBrush(m.surface));
    QLinearGradient shade(0, riser.top(), 0, riser.bottom());
    shade.setColorAt(0, QColor(0, 0, 0, 30));
    shade.setColorAt(1, QColor(0, 0, 0, 90));
    p.fillRect(riser, shade);
    p.setPen(QPen(m.edge, 1));
    p.drawLine(QPointF(tread.left(), tread.top() + 0.5), QPointF(tread.right(), tread.top() + 0.5));
    p.drawLine(QPointF(riser.left(), riser.top() + 0.5), QPointF(riser.right(), riser.top() + 0.5));
    p.drawLine(QPointF(tread.left() + 0.5, tread.top()), QPointF(riser.left() + 0.5, riser.bottom()));
    p.drawLine(QPointF(tread.right() - 0.5, tread.top()), QPointF(riser.right() - 0.5, riser.bottom()));
  }
}

void Top(QPainter& p, const StructureMaterial& m, int number) {
  const int w = StructureSize(StructurePart::Top).width();
  // The pediment rises above the frame of the window; the entablature below it shows.
  QPainterPath pediment;
  pediment.moveTo(40, 84);
  pediment.lineTo(w / 2.0, 6);
  pediment.lineTo(w - 40, 84);
  pediment.closeSubpath();
  p.fillPath(pediment, QBrush(m.surface));
  p.fillPath(pediment, QColor(0, 0, 0, 30));
  p.strokePath(pediment, QPen(m.edge, 1.5));
  // Cornice, frieze with triglyphs, architrave.
  Block(p, QRectF(20, 84, w - 40, 12), m, false);
  p.fillRect(QRectF(20, 84, w - 40, 3), QColor(255, 255, 255, 90));
  Block(p, QRectF(30, 96, w - 60, 24), m, false);
  p.setPen(QPen(QColor(0, 0, 0, 90), 1));
  // A triglyph of three grooves 4 apart is placed every 48 from x 46; with w 830 that makes 16.
  for (double x = 46; x < w - 50; x += 48)
    for (double dx : {0.0, 4.0, 8.0}) p.drawLine(QPointF(x + dx + 0.5, 99), QPointF(x + dx + 0.5, 117));
  Block(p, QRectF(36, 120, w - 72, 16), m, false);
  QLinearGradient under(0, 120, 0, 136);
  under.setColorAt(0, QColor(0, 0, 0, 0));
  under.setColorAt(1, QColor(0, 0, 0, 70));
  p.fillRect(QRectF(36, 120, w - 72, 16), under);
  if (number == 1002) {  // a laurel in the tympanum
    p.setPen(QPen(QColor(120, 80, 10), 2));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. 200° to
    // 340° is the lower part of the ellipse, a bowl under the apex.
    p.drawArc(QRectF(w / 2.0 - 26, 34, 52, 44), 200 * 16, 140 * 16);
  }
}

}  // namespace

QImage DrawStructure(int number, StructurePart part, QSize size) {
  // This builds the material anew on every call, so a caller drawing many pieces keeps
  // MaterialOf's result and uses the overload below.
  return DrawStructure(MaterialOf(number), number, part, size);
}

QImage DrawStructure(const StructureMaterial& m, int number, StructurePart part, QSize size) {
  const QSize design = StructureSize(part);
  if (size.isEmpty()) size = design;
  // Painting happens on a premultiplied image, and the result is converted to plain ARGB32 at the
  // end.
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  // The x and y factors are separate, so a size with another aspect ratio stretches the design.
  p.scale(double(size.width()) / design.width(), double(size.height()) / design.height());
  switch (part) {
    case StructurePart::Column: Column(p, m, number); break;
    case StructurePart::Stairs: Stairs(p, m); break;
    default: Top(p, m, number); break;
  }
  p.end();
  return img.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace artgen
