#pragma once
// The drawn elements of the board. Each is a QGraphicsObject so that it carries its
// name (objectName) and, in an array, its "index" property, by which code and tests
// find it.
#include <QColor>
#include <QFont>
#include <QGraphicsObject>
#include <QPixmap>
#include <QRegion>
#include <QString>
#include <functional>

#include "board/card_pixmaps.h"
#include "board/text_ink.h"
#include "engine/cards.h"
#include "engine/rules.h"
#include "engine/table.h"

namespace cv {

class BoardItem : public QGraphicsObject {
 public:
  // index -1 for an element that is not part of an array.
  BoardItem(const QString& name, int index, QSize size);

  QRectF boundingRect() const override { return QRectF(QPointF(0, 0), size_); }
  QSize Size() const { return size_; }
  void SetSize(QSize size);

 protected:
  QSize size_;
};

// A pile picture (or the under-card picture): a face cut from the sheet, the current
// back or the empty-pile picture. Each covers its whole place: a card picture above
// another hides it there entirely, also where its face has rounded corners.
class CardItem : public BoardItem {
 public:
  using Shows = CardShows;

  CardItem(const QString& name, int index, PileRef pile, CardPixmaps& pictures);

  void ShowFace(Card card);
  void ShowBack() { Show(Shows::Back, 0); }
  void ShowEmpty() { Show(Shows::Empty, 0); }
  // What a pile will show once its top card has gone; Keep leaves the picture as it is.
  void ShowUnder(UnderCard under);

  Shows shows() const { return shows_; }
  Card card() const { return card_; }
  PileRef pile() const { return pile_; }

  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  void Show(Shows what, Card card);
  // Where card pictures above this one cover it, in its own coordinates.
  QRegion CoveredFromAbove() const;

  CardPixmaps& pictures_;
  PileRef pile_;
  Shows shows_ = Shows::Nothing;
  Card card_ = 0;
};

// Draws a picture afresh at a size in screen pixels; a null image where it cannot.
using PictureDrawer = std::function<QImage(QSize pixels)>;

// A picture at its own size, standing at the top-left corner of its place on the
// board or centred in it. With a drawer it is drawn afresh at the screen pixels it
// covers, kept for one size at a time, instead of stretched.
class PictureItem : public BoardItem {
 public:
  PictureItem(const QString& name, int index, QRect place, bool centred);
  void SetPicture(const QPixmap& picture, PictureDrawer drawer = {});
  void SetPlace(QRect place);
  const QPixmap& picture() const { return picture_; }
  // Whether a fresh drawing stands in for the picture (a drawer that gives one).
  bool DrawnAfresh() const { return drawer_ && !drawer_(size_).isNull(); }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  void Reposition();
  QPixmap picture_;
  PictureDrawer drawer_;
  QPixmap drawn_;  // the picture drawn afresh at drawnPixels_
  QSize drawnPixels_;
  bool drawPending_ = false;
  QRect place_;
  bool centred_;
};

// A text label, optionally boxed by a line and filled (a marked frame). Its text is
// drawn whole inside the label: in smaller type than the font chosen when it needs to be.
class LabelItem : public BoardItem {
 public:
  LabelItem(const QString& name, int index, QSize size, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop);

  void SetText(const QString& text);
  const QString& text() const { return text_; }
  void SetFont(const QFont& font);
  const QFont& font() const { return font_; }
  // The font the text is drawn in.
  const QFont& shownFont() const { return shownFont_; }
  // The colour the text is designed in; the ink is what it is drawn in, so that it
  // reads on what lies behind it.
  void SetColour(const QColor& colour);
  const QColor& colour() const { return colour_; }
  void SetInk(const TextInk& ink);
  const TextInk& ink() const { return ink_; }
  void SetBoxed(const QColor& line);
  void SetFill(const QColor& fill);  // an invalid colour for none
  const QColor& fill() const { return fill_; }

  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  void Refit();
  // Where the text stands: inside the label with room for a halo round it.
  QRectF TextArea() const;
  static constexpr qreal kHaloRoom = 0.75;

  QString text_, shown_;
  QFont font_, shownFont_;
  int flags_ = 0;
  QColor colour_ = Qt::black;
  TextInk ink_{Qt::black, QColor()};
  QColor line_, fill_;
  Qt::Alignment align_;
};

// A board font of `points` as the 96-dots-per-inch design drew it, in board pixels.
QFont BoardFont(int points, bool bold = false);

// Labels shrink their type down to this many board pixels to show a text whole, and
// draw no smaller type than this even when a smaller font is chosen.
inline constexpr int kSmallestTextPixels = 9;

}  // namespace cv
