#include "board/board_items.h"

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QPainter>
#include <QTimer>
#include <QVariant>
#include <algorithm>
#include <cmath>

#include "board/text_fit.h"

namespace cv {
namespace {

// Puts a picture made for the screen pixels an item covers there as it is.
void PaintPixelForPixel(QPainter* painter, const QPixmap& picture) {
  const QTransform device = painter->deviceTransform();
  const QPoint at = device.map(QPointF(0, 0)).toPoint();
  painter->save();
  painter->setWorldTransform(device.inverted() * painter->worldTransform());
  painter->drawPixmap(at, picture);
  painter->restore();
}

}  // namespace

BoardItem::BoardItem(const QString& name, int index, QSize size) : size_(size) {
  setObjectName(name);
  if (index >= 0) setProperty("index", index);
}

void BoardItem::SetSize(QSize size) {
  if (size == size_) return;
  prepareGeometryChange();
  size_ = size;
}

CardItem::CardItem(const QString& name, int index, PileRef pile, CardPixmaps& pictures)
    : BoardItem(name, index, QSize(71, 96)), pictures_(pictures), pile_(pile) {}

void CardItem::ShowFace(Card card) {
  if (card < 1 || card > 52) return;
  Show(Shows::Face, card);
}

void CardItem::ShowUnder(UnderCard under) {
  switch (under.kind) {
    case UnderCard::Face: ShowFace(under.card); break;
    case UnderCard::Back: ShowBack(); break;
    case UnderCard::Empty: ShowEmpty(); break;
    case UnderCard::Keep: break;
  }
}

void CardItem::Show(Shows what, Card card) {
  if (what == shows_ && card == card_) return;
  shows_ = what;
  card_ = card;
  update();
}

QRegion CardItem::CoveredFromAbove() const {
  QRegion covered;
  if (!scene()) return covered;
  // Items come topmost first: those before this one lie above it.
  for (QGraphicsItem* item : scene()->items(sceneBoundingRect())) {
    if (item == this) break;
    const auto* card = dynamic_cast<const CardItem*>(item);
    if (card && card->isVisible() && card->shows_ != Shows::Nothing)
      covered += mapRectFromItem(card, card->boundingRect()).toAlignedRect();
  }
  return covered;
}

void CardItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  if (shows_ == Shows::Nothing) return;
  const QRect area(QPoint(0, 0), size_);
  // The table, not this card, shows at the rounded corners of a face lying on it.
  const QRegion covered = CoveredFromAbove();
  if (!covered.isEmpty()) {
    const QRegion open = QRegion(area) - covered;
    if (open.isEmpty()) return;
    painter->setClipRegion(open, Qt::IntersectClip);
  }
  const QTransform device = painter->deviceTransform();
  if (device.type() > QTransform::TxScale) {  // a turned view: no pixel grid to keep to
    painter->drawPixmap(area, pictures_.Picture(shows_, card_, size_));
    return;
  }
  // The picture is drawn at the screen pixels the card covers and put there as it is:
  // nothing is stretched, so edges and corner indices stay sharp at any window size.
  PaintPixelForPixel(painter, pictures_.Picture(shows_, card_, ShownPixels(size_, device.m11(), device.m22())));
}

PictureItem::PictureItem(const QString& name, int index, QRect place, bool centred)
    : BoardItem(name, index, QSize()), place_(place), centred_(centred) {
  Reposition();
}

void PictureItem::SetPicture(const QPixmap& picture, PictureDrawer drawer) {
  picture_ = picture;
  drawer_ = std::move(drawer);
  drawn_ = QPixmap();
  drawnPixels_ = QSize();
  SetSize(picture.size());
  Reposition();
  update();
}

void PictureItem::SetPlace(QRect place) {
  place_ = place;
  Reposition();
}

void PictureItem::Reposition() {
  if (!centred_) {
    setPos(place_.topLeft());
    return;
  }
  const QSize gap = place_.size() - size_;
  setPos(place_.left() + gap.width() / 2, place_.top() + gap.height() / 2);
}

void PictureItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  const QTransform device = painter->deviceTransform();
  const QSize pixels = ShownPixels(size_, device.m11(), device.m22());
  // A turned view has no pixel grid to keep to, and at one screen pixel a board pixel
  // the picture is already what a fresh drawing would give.
  if (!drawer_ || device.type() > QTransform::TxScale || pixels == size_) {
    painter->drawPixmap(0, 0, picture_);
    return;
  }
  if (pixels != drawnPixels_) {
    // Stretched for now; the drawing follows at once, so that neither a start nor a
    // resize waits for it.
    painter->drawPixmap(0, 0, picture_);
    if (!drawPending_) {
      drawPending_ = true;
      QTimer::singleShot(0, this, [this, pixels] {
        drawPending_ = false;
        const QImage drawn = drawer_ ? drawer_(pixels) : QImage();
        drawn_ = drawn.size() == pixels ? QPixmap::fromImage(drawn) : QPixmap();
        drawnPixels_ = pixels;
        update();
      });
    }
    return;
  }
  if (drawn_.isNull())
    painter->drawPixmap(0, 0, picture_);
  else
    PaintPixelForPixel(painter, drawn_);
}

LabelItem::LabelItem(const QString& name, int index, QSize size, Qt::Alignment align)
    : BoardItem(name, index, size), font_(BoardFont(8)), shownFont_(font_), align_(align) {
  Refit();
}

void LabelItem::SetText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  Refit();
}

void LabelItem::SetFont(const QFont& font) {
  font_ = font;
  Refit();
}

void LabelItem::Refit() {
  // Messages with line breaks wrap inside the label as they were designed to.
  shown_ = text_;
  shown_.replace("\r\n", "\n");
  // Never cut off: a text that cannot fit even in the smallest type spills over rather
  // than losing its last lines.
  auto flags = [this](bool breakWords) {
    return static_cast<int>(align_) | Qt::TextDontClip | (breakWords ? Qt::TextWrapAnywhere : Qt::TextWordWrap);
  };
  update();
  if (shown_.isEmpty()) {
    shownFont_ = font_;
    flags_ = flags(false);
    return;
  }
  const QRectF box = TextArea();
  auto sized = [this](int pixels) {
    QFont font = font_;
    font.setPixelSize(pixels);
    return font;
  };
  const TextFit fit = FitText(font_.pixelSize(), kSmallestTextPixels, [&](int pixels, bool breakWords) {
    const QRectF used = QFontMetricsF(sized(pixels)).boundingRect(box, flags(breakWords), shown_);
    return used.width() <= box.width() && used.height() <= box.height();
  });
  shownFont_ = sized(fit.pixelSize);
  flags_ = flags(fit.breakWords);
}

void LabelItem::SetColour(const QColor& colour) {
  colour_ = colour;
  ink_ = {colour, QColor()};
  update();
}

void LabelItem::SetInk(const TextInk& ink) {
  if (ink == ink_) return;
  ink_ = ink;
  update();
}

void LabelItem::SetBoxed(const QColor& line) {
  line_ = line;
  update();
}

void LabelItem::SetFill(const QColor& fill) {
  if (fill == fill_) return;
  fill_ = fill;
  update();
}

void LabelItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  const QRectF area(QPointF(0, 0), size_);
  if (fill_.isValid()) painter->fillRect(area, fill_);
  if (line_.isValid()) {
    painter->setPen(QPen(line_, 1));
    painter->drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
  }
  if (text_.isEmpty()) return;
  painter->setFont(shownFont_);
  const QRectF text = TextArea();
  if (ink_.halo.isValid()) {
    // A soft halo: the text in the halo's colour a little off all round, beneath it.
    painter->setPen(ink_.halo);
    const qreal d = kHaloRoom;
    for (QPointF off : {QPointF(-d, 0), QPointF(d, 0), QPointF(0, -d), QPointF(0, d), QPointF(-d, -d), QPointF(d, d),
                        QPointF(-d, d), QPointF(d, -d)})
      painter->drawText(text.translated(off), flags_, shown_);
  }
  painter->setPen(ink_.text);
  painter->drawText(text, flags_, shown_);
}

QRectF LabelItem::TextArea() const {
  return QRectF(QPointF(0, 0), size_).adjusted(kHaloRoom, kHaloRoom, -kHaloRoom, -kHaloRoom);
}

QFont BoardFont(int points, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  // Sizes are points at 96 dots per inch; the scene is in those pixels whatever the screen.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
  font.setBold(bold);
  return font;
}

}  // namespace cv
