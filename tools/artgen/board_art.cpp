/*
 * Paints the board's own pictures: empty-pile placeholders, logos, menu strips, caption plates,
 * turn markers, pointers, the menu tab, the slap burst, hand pointers and the chat pin. Each
 * drawer builds a Canvas from its design size and the requested size, draws in design units and
 * returns Canvas::Finish. DrawCaption and DrawOwnPicture only route to these drawers, by caption
 * plate or by file name.
 */
#include "board_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "paint.h"
#include "suits.h"
#include "textures.h"

namespace artgen {
namespace {

// A clear picture of `size`, or of the design size when `size` is empty, whose painter
// draws in the design's units.
struct Canvas {
  // img is declared before p, so it exists when the body begins painting on it. An empty size
  // falls back to the design size, and any other size is reached by separate x and y scaling.
  Canvas(QSize design, QSize size) : img(size.isEmpty() ? design : size, QImage::Format_ARGB32_Premultiplied) {
    img.fill(Qt::transparent);
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(double(img.width()) / design.width(), double(img.height()) / design.height());
  }
  QImage Finish() {
    // Ends the painter before converting, so every stroke is in the returned copy.
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
  }
  QImage img;
  QPainter p;
};

// Text with a one-pixel light edge below and a dark edge above, as if cut into the plate.
void Engrave(QPainter& p, const QPainterPath& text, const QColor& ink, const QColor& light) {
  // The light copy goes one unit lower and the ink is painted over it, leaving a light line under
  // each stroke.
  p.fillPath(text.translated(0, 1), light);
  p.fillPath(text, ink);
}


}  // namespace

QImage DrawEmptyPile(bool wood, bool small, QSize size) {
  const int w = small ? 59 : 71, h = small ? 80 : 96;
  Canvas c({w, h}, size);
  QPainter& p = c.p;
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QPainterPath outline = Rounded(QRectF(0.5, 0.5, w - 1, h - 1), 5);
  if (wood) {
    const QImage grain = WoodGrain(128, 128, QColor(214, 176, 124), QColor(178, 134, 84), 91);
    p.fillPath(outline, QBrush(grain));
    p.fillPath(outline, QColor(255, 240, 210, 40));
    p.strokePath(Rounded(QRectF(3.5, 3.5, w - 7, h - 7), 3), QPen(QColor(120, 80, 40, 150), 1));
    p.strokePath(outline, QPen(QColor(110, 72, 36), 1));
    FillSuit(p, 2, QPointF(w / 2.0, h / 2.0), w * 0.34, QColor(120, 80, 40, 70));
  } else {
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(196, 198, 204));
    g.setColorAt(1, QColor(164, 168, 176));
    p.fillPath(outline, g);
    // A dotted rim: small round dots evenly spaced round the card.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(96, 100, 110));
    const double inset = 4.5, step = 4;
    // The gap is the span divided by the nearest whole number of 4-unit steps, so dots land on
    // both corners: at width 71 the span of 62 gives 16 gaps of 3.875 and 17 dots. The +0.1 keeps
    // float error from dropping the last dot.
    for (double x = inset; x <= w - inset + 0.1; x += (w - 2 * inset) / std::round((w - 2 * inset) / step)) {
      p.drawEllipse(QPointF(x, inset), 0.9, 0.9);
      p.drawEllipse(QPointF(x, h - inset), 0.9, 0.9);
    }
    // At height 96 the span of 87 rounds to 22 gaps of about 3.95, giving 23 dots; the corner dots
    // coincide with those of the top and bottom rows.
    for (double y = inset; y <= h - inset + 0.1; y += (h - 2 * inset) / std::round((h - 2 * inset) / step)) {
      p.drawEllipse(QPointF(inset, y), 0.9, 0.9);
      p.drawEllipse(QPointF(w - inset, y), 0.9, 0.9);
    }
    p.strokePath(outline, QPen(QColor(120, 124, 132), 1));
    FillSuit(p, 4, QPointF(w / 2.0, h / 2.0), w * 0.34, QColor(110, 114, 124, 80));
  }
  return c.Finish();
}

QImage DrawLogo(bool large, QSize size) {
  const int w = large ? 307 : 165, h = large ? 131 : 89;
  Canvas c({w, h}, size);
  QPainter& p = c.p;
  // Horizontal positions and sizes scale with s, which is 1 for the large logo and about 0.537 for
  // the small one. The small one's height of 89 is not 131 times s, so its plate takes h - 12 * s.
  const double s = w / 307.0;
  // A dark cartouche with a gold rule, the name in gold serif capitals, suits beneath.
  const QRectF plate(4 * s, 6 * s, w - 8 * s, h - 12 * s);
  QLinearGradient g(plate.topLeft(), plate.bottomLeft());
  g.setColorAt(0, QColor(30, 60, 40));
  g.setColorAt(1, QColor(10, 34, 20));
  p.fillPath(Rounded(plate, 14 * s), g);
  p.strokePath(Rounded(plate.adjusted(4 * s, 4 * s, -4 * s, -4 * s), 10 * s), QPen(QColor(214, 178, 90), 2 * s));
  p.strokePath(Rounded(plate, 14 * s), QPen(QColor(8, 20, 12), 1.5));
  const QPainterPath name =
      FitText("CORVALLE", "DejaVu Serif", QFont::Bold, QRectF(plate.left() + 18 * s, 24 * s, plate.width() - 36 * s, 46 * s));
  p.fillPath(name.translated(2 * s, 2 * s), QColor(0, 0, 0, 120));
  QLinearGradient gold(0, 24 * s, 0, 70 * s);
  gold.setColorAt(0, QColor(255, 236, 160));
  gold.setColorAt(0.55, QColor(222, 176, 70));
  gold.setColorAt(1, QColor(160, 110, 30));
  p.fillPath(name, gold);
  p.strokePath(name, QPen(QColor(90, 60, 10), 0.8 * s));
  const QPainterPath sub = FitText("DOUBLE  SOLITAIRE", "DejaVu Sans", QFont::Bold,
                                   QRectF(plate.left() + 60 * s, 80 * s, plate.width() - 120 * s, 9 * s));
  p.fillPath(sub, QColor(226, 214, 180));
  const QColor suitColour[] = {QColor(240, 240, 240), QColor(232, 70, 60), QColor(232, 70, 60), QColor(240, 240, 240)};
  // The offsets (i - 1.5) * 26 * s place the four suits at -39, -13, 13 and 39 units from the
  // centre at large size.
  for (int i = 0; i < 4; ++i) FillSuit(p, i + 1, QPointF(w / 2.0 + (i - 1.5) * 26 * s, 104 * s), 15 * s, suitColour[i]);
  return c.Finish();
}

QImage DrawPanel(bool metal, QSize size) {
  // The metal strip is 4 wider and 21 taller than the wood one, but the titles and dividers use
  // the same x positions on both.
  const int w = metal ? 684 : 680, h = metal ? 93 : 72;
  Canvas c({w, h}, size);
  QPainter& p = c.p;
  const QPainterPath outline = Rounded(QRectF(0.5, 0.5, w - 1, h - 1), 8);
  QColor ink, light;
  if (metal) {
    p.fillPath(outline, QBrush(BrushedMetal(256, 256, QColor(168, 174, 184), 12)));
    QLinearGradient shine(0, 0, 0, h);
    shine.setColorAt(0, QColor(255, 255, 255, 90));
    shine.setColorAt(0.5, QColor(255, 255, 255, 0));
    shine.setColorAt(1, QColor(0, 0, 0, 50));
    p.fillPath(outline, shine);
    for (double x : {12.0, w - 12.0})
      for (double y : {12.0, h - 12.0}) {
        QRadialGradient rivet(QPointF(x - 1, y - 1), 5);
        rivet.setColorAt(0, QColor(250, 250, 252));
        rivet.setColorAt(1, QColor(80, 86, 96));
        p.setPen(QPen(QColor(60, 64, 72), 0.8));
        p.setBrush(rivet);
        p.drawEllipse(QPointF(x, y), 4, 4);
      }
    ink = QColor(34, 40, 52);
    light = QColor(236, 240, 246);
  } else {
    p.fillPath(outline, QBrush(WoodGrain(256, 256, QColor(170, 110, 60), QColor(120, 72, 36), 5)));
    QLinearGradient shade(0, 0, 0, h);
    shade.setColorAt(0, QColor(255, 230, 190, 60));
    shade.setColorAt(1, QColor(40, 20, 0, 80));
    p.fillPath(outline, shade);
    ink = QColor(52, 28, 10);
    light = QColor(230, 190, 140);
  }
  p.strokePath(Rounded(QRectF(3.5, 3.5, w - 7, h - 7), 6), QPen(QColor(255, 255, 255, 70), 1));
  p.strokePath(outline, QPen(ink, 1.5));
  // Titles centred on the ranges where a press opens each menu.
  const struct {
    const char* text;
    int from, to;
  } titles[] = {{"Game", 31, 183}, {"Options", 195, 335}, {"Internet", 348, 491}, {"Help", 500, 649}};
  // cap is the title height, and top centres it with a small downward nudge: (93 - 22) / 2 + 2 =
  // 37.5 on metal, (72 - 18) / 2 + 1 = 28 on wood.
  const double cap = metal ? 22 : 18, top = (h - cap) / 2 + (metal ? 2 : 1);
  for (const auto& t : titles) {
    // Each box keeps 8 units clear at both ends of its range; Game's range of 31..183 gives a box
    // 136 wide starting at x 39.
    const QRectF box(t.from + 8, top, t.to - t.from - 16, cap);
    Engrave(p, FitText(t.text, "DejaVu Serif", QFont::Bold, box), ink, light);
  }
  // Thin dividers between the titles.
  p.setPen(QPen(QColor(0, 0, 0, 70), 1));
  // The +0.5 centres each 1-wide line on a pixel at design size; 189, 341 and 495 fall in the gaps
  // between the title ranges.
  for (int x : {189, 341, 495}) p.drawLine(QPointF(x + 0.5, h * 0.25), QPointF(x + 0.5, h * 0.75));
  return c.Finish();
}

QImage DrawPileCaption(const QString& text, QSize size) {
  // The text is first fitted into a very wide box only to measure it; 12 units of margin are added
  // and the width is clamped to 43..87. A text 50 units wide gives w of 62 and a second fit into a
  // box 54 wide.
  const QPainterPath probe = FitText(text, "DejaVu Sans", QFont::Bold, QRectF(0, 3, 400, 9));
  const int w = std::clamp(static_cast<int>(std::ceil(probe.boundingRect().width())) + 12, 43, 87);
  Canvas c({w, 16}, size);
  QPainter& p = c.p;
  const QPainterPath plate = Rounded(QRectF(0.5, 0.5, w - 1, 15), 4);
  QLinearGradient g(0, 0, 0, 16);
  g.setColorAt(0, QColor(250, 236, 196));
  g.setColorAt(1, QColor(212, 184, 120));
  p.fillPath(plate, g);
  p.strokePath(plate, QPen(QColor(110, 80, 30), 1));
  p.fillPath(FitText(text, "DejaVu Sans", QFont::Bold, QRectF(4, 3, w - 8, 9)), QColor(60, 36, 10));
  return c.Finish();
}

QImage DrawColumnCaption(const QString& text, QSize size) {
  Canvas c({72, 21}, size);
  QPainter& p = c.p;
  const QPainterPath plate = Rounded(QRectF(0.5, 0.5, 71, 20), 3);
  QLinearGradient g(0, 0, 0, 21);
  g.setColorAt(0, QColor(196, 150, 80));
  g.setColorAt(0.5, QColor(232, 196, 120));
  g.setColorAt(1, QColor(150, 106, 44));
  p.fillPath(plate, g);
  p.strokePath(plate, QPen(QColor(86, 56, 16), 1));
  for (double x : {4.0, 68.0}) {
    p.setPen(QPen(QColor(86, 56, 16), 0.6));
    p.setBrush(QColor(250, 230, 170));
    p.drawEllipse(QPointF(x, 10.5), 1.6, 1.6);
  }
  Engrave(p, FitText(text, "DejaVu Serif", QFont::Bold, QRectF(9, 5, 54, 10)), QColor(60, 34, 6),
          QColor(255, 236, 180));
  return c.Finish();
}

QImage DrawCaption(const CaptionPlate& plate, QSize size) {
  return plate.column ? DrawColumnCaption(plate.text, size) : DrawPileCaption(plate.text, size);
}

QImage DrawTurnMarker(bool local, QSize size) {
  Canvas c({36, 36}, size);
  QPainter& p = c.p;
  const QColor base = local ? QColor(40, 170, 60) : QColor(210, 60, 40);
  QRadialGradient glow(QPointF(14, 13), 18);
  glow.setColorAt(0, base.lighter(170));
  glow.setColorAt(0.6, base);
  glow.setColorAt(1, base.darker(160));
  p.setPen(QPen(base.darker(220), 1.2));
  p.setBrush(glow);
  p.drawEllipse(QPointF(18, 18), 16, 16);
  QPainterPath arrow;  // down towards the local piles, up towards the opponent's
  arrow.moveTo(18, 28);
  arrow.lineTo(27, 17);
  arrow.lineTo(21.5, 17);
  arrow.lineTo(21.5, 8);
  arrow.lineTo(14.5, 8);
  arrow.lineTo(14.5, 17);
  arrow.lineTo(9, 17);
  arrow.closeSubpath();
  // translate(36, 36).rotate(180) maps (x, y) to (36 - x, 36 - y), turning the arrow about the
  // centre so its tip moves from (18, 28) to (18, 8).
  if (!local) arrow = QTransform().translate(36, 36).rotate(180).map(arrow);
  p.setPen(QPen(base.darker(250), 1));
  p.setBrush(QColor(255, 255, 240));
  p.drawPath(arrow);
  return c.Finish();
}

QImage DrawTipPointer(bool up, QSize size) {
  Canvas c(up ? QSize(36, 48) : QSize(48, 36), size);
  QPainter& p = c.p;
  QPainterPath arrow;  // drawn pointing right, turned for the upward one
  arrow.moveTo(46, 18);
  arrow.lineTo(26, 2);
  arrow.lineTo(26, 11);
  arrow.lineTo(3, 11);
  arrow.quadTo(1, 18, 3, 25);
  arrow.lineTo(26, 25);
  arrow.lineTo(26, 34);
  arrow.closeSubpath();
  // rotate(-90) followed by the shift of 48 maps (x, y) to (y, 48 - x): the tip at (46, 18) lands
  // at (18, 2) and the tail at (3, 18) lands at (18, 45), inside the 36 x 48 picture.
  if (up) arrow = QTransform().translate(0, 48).rotate(-90).map(arrow);
  p.fillPath(arrow.translated(1.5, 1.5), QColor(0, 0, 0, 90));
  QLinearGradient g(0, 0, up ? 36 : 0, up ? 0 : 36);
  g.setColorAt(0, QColor(255, 240, 120));
  g.setColorAt(1, QColor(240, 170, 20));
  p.fillPath(arrow, g);
  p.strokePath(arrow, QPen(QColor(120, 70, 0), 1.4));
  return c.Finish();
}

QImage DrawMenuTab(QSize size) {
  Canvas c({80, 18}, size);
  QPainter& p = c.p;
  QPainterPath tab;
  tab.moveTo(0, 0);
  tab.lineTo(80, 0);
  tab.lineTo(74, 17.5);
  tab.lineTo(6, 17.5);
  tab.closeSubpath();
  QLinearGradient g(0, 0, 0, 18);
  g.setColorAt(0, QColor(120, 78, 40));
  g.setColorAt(1, QColor(80, 48, 20));
  p.fillPath(tab, g);
  p.strokePath(tab, QPen(QColor(40, 20, 6), 1));
  p.fillPath(FitText("MENU", "DejaVu Sans", QFont::Bold, QRectF(14, 4, 40, 9)), QColor(250, 226, 170));
  QPainterPath caret;
  caret.moveTo(58, 6);
  caret.lineTo(66, 6);
  caret.lineTo(62, 12);
  caret.closeSubpath();
  p.fillPath(caret, QColor(250, 226, 170));
  return c.Finish();
}

QImage DrawSlap(QSize size) {
  Canvas c({110, 90}, size);
  QPainter& p = c.p;
  QPainterPath burst;  // a comic-book burst
  const int points = 14;
  // i runs from 0 to 28 in steps of pi / 14, a full turn, alternating inner and outer corners: odd
  // i sits at radius 28, even i at 44, or at 50 when i is a multiple of 4. The last point repeats
  // the first.
  for (int i = 0; i <= 2 * points; ++i) {
    const double a = i * M_PI / points;
    const double r = i % 2 ? 28 : 44 + (i % 4 ? 0 : 6);
    // The radii are stretched 1.15 across and 0.9 down, widening the burst towards the picture's
    // shape.
    const QPointF pt(55 + r * std::cos(a) * 1.15, 45 + r * std::sin(a) * 0.9);
    i ? burst.lineTo(pt) : burst.moveTo(pt);
  }
  burst.closeSubpath();
  QRadialGradient g(QPointF(55, 45), 50);
  g.setColorAt(0, QColor(255, 250, 150));
  g.setColorAt(1, QColor(255, 150, 30));
  p.fillPath(burst, g);
  p.strokePath(burst, QPen(QColor(150, 40, 0), 2));
  const QPainterPath word = FitText("SLAP!", "DejaVu Sans", QFont::Black, QRectF(18, 33, 74, 22));
  p.fillPath(word.translated(2, 2), QColor(120, 20, 0));
  p.fillPath(word, QColor(230, 30, 20));
  p.strokePath(word, QPen(QColor(255, 255, 255), 0.8));
  return c.Finish();
}

QImage DrawHandPointer(bool slapping, QSize size) {
  Canvas c({32, 32}, size);
  QPainter& p = c.p;
  QPainterPath hand;  // palm with four fingers and a thumb
  hand.addRoundedRect(QRectF(8, 13, 16, 15), 5, 5);
  for (int i = 0; i < 4; ++i) {
    // Open fingers are 9 long and the middle two 11; slapping curls all of them to 6. Each finger
    // rect ends at y 18, overlapping the palm, which starts at 13.
    const double len = slapping ? 6 : (i == 1 || i == 2 ? 11 : 9);
    hand.addRoundedRect(QRectF(8.5 + i * 4, 15 - len, 3.6, len + 3), 1.8, 1.8);
  }
  QPainterPath thumb;
  thumb.addRoundedRect(QRectF(0, 0, 4, 10), 2, 2);
  hand.addPath(QTransform().translate(4, 15).rotate(-40).map(thumb));
  hand.setFillRule(Qt::WindingFill);
  // Winding fill plus simplified() merges the overlapping palm, fingers and thumb into one
  // outline, so the stroke draws no seams inside the hand.
  const QPainterPath solid = hand.simplified();
  p.fillPath(solid, QColor(250, 220, 180));
  p.strokePath(solid, QPen(QColor(90, 50, 20), 1.2));
  if (slapping) {
    p.setPen(QPen(QColor(220, 40, 20), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) p.drawLine(QPointF(26, 8 + i * 5), QPointF(31, 6 + i * 6));
  }
  return c.Finish();
}

QImage DrawPin(bool onTop, QSize size) {
  Canvas c({20, 20}, size);
  QPainter& p = c.p;
  // Pushed in: seen from above, head and a short needle; lying: the whole pin aslant.
  if (!onTop) p.setTransform(QTransform().translate(10, 10).rotate(45).translate(-10, -10), true);
  p.setPen(QPen(QColor(110, 110, 120), 1.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10, 11), QPointF(10, onTop ? 15 : 19));
  QRadialGradient head(QPointF(8, 5), 8);
  head.setColorAt(0, QColor(255, 140, 130));
  head.setColorAt(1, QColor(180, 20, 20));
  p.setPen(QPen(QColor(100, 10, 10), 0.8));
  p.setBrush(head);
  p.drawRoundedRect(QRectF(6.5, 7, 7, 5), 1.5, 1.5);
  p.drawEllipse(QPointF(10, 5), 5, 3.5);
  return c.Finish();
}

QImage DrawOwnPicture(std::string_view file, QSize size) {
  if (file == "logo_small.png") return DrawLogo(false, size);
  if (file == "logo_large.png") return DrawLogo(true, size);
  if (file == "turn_player.png") return DrawTurnMarker(true, size);
  if (file == "turn_opponent.png") return DrawTurnMarker(false, size);
  if (file == "tip.png") return DrawTipPointer(false, size);
  if (file == "tip_up.png") return DrawTipPointer(true, size);
  if (file == "menu_tab.png") return DrawMenuTab(size);
  if (file == "panel_wood.png") return DrawPanel(false, size);
  if (file == "panel_metal.png") return DrawPanel(true, size);
  if (file == "slap.png") return DrawSlap(size);
  if (file == "mouse_avatar.png") return DrawHandPointer(false, size);
  if (file == "mouse_slap.png") return DrawHandPointer(true, size);
  // Any other name gives a default-constructed, null QImage; the pin has no entry here.
  return {};
}

}  // namespace artgen
