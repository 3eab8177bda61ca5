/*
 * Shows a menu's entries as a borderless list painted on a rounded plaque, each caption with its
 * key in a second column. The constructor measures the widest caption and key to fix the key
 * column and the window width, fills one list row per entry (separators included), and hands
 * painting of each row to EntryDelegate. An event filter on the list's viewport makes hover select
 * the row under the pointer and sends presses to Press. Press may first run a Sound or web
 * sub-menu, then records the row and closes the window. Every close path emits closed(), when a
 * caller can read chosen(), index(), soundMode and webChoice.
 */
#include "popup_menu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "options/topmost.h"

namespace cv {
namespace {

// Item data roles above Qt::UserRole: each row's key text and whether it is a separator. The
// constructor sets both for every row, and the delegate reads them when painting.
constexpr int kKeyRole = Qt::UserRole + 1;
constexpr int kSeparatorRole = Qt::UserRole + 2;

// The colours of the board's caption plaques: face top and bottom, rim, ink.
struct Plaque {
  QColor top, bottom, rim, ink;
};
// Returned by value, so paintEvent and each delegate hold their own copy of the colours.
Plaque PlaqueOf(bool metal) {
  return metal ? Plaque{QColor(240, 243, 248), QColor(168, 174, 184), QColor(60, 64, 72), QColor(34, 40, 52)}
               : Plaque{QColor(250, 236, 196), QColor(212, 184, 120), QColor(110, 80, 30), QColor(60, 36, 10)};
}

// Draws an entry's caption and, in a second column, its key; a separator as a line cut
// into the plaque; the entry under the pointer inked in, its letters in the plaque's face.
class EntryDelegate : public QStyledItemDelegate {
 public:
  // keyColumn is the key text's offset from the caption's left edge, which already sits pad in
  // from the row's edge; pad also gives the highlight its inset and corner radius.
  EntryDelegate(int keyColumn, int pad, const Plaque& plaque, QObject* parent)
      : QStyledItemDelegate(parent), keyColumn_(keyColumn), pad_(pad), plaque_(plaque) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    painter->save();
    const QRect r = option.rect;
    // A separator row has no text: two 1-pixel lines, the rim colour with the face's top colour
    // one pixel below it, each inset by pad at both ends.
    if (index.data(kSeparatorRole).toBool()) {
      const int y = r.center().y();
      painter->setPen(QPen(plaque_.rim, 1));
      painter->drawLine(r.left() + pad_, y, r.right() - pad_, y);
      painter->setPen(QPen(plaque_.top, 1));
      painter->drawLine(r.left() + pad_, y + 1, r.right() - pad_, y + 1);
      painter->restore();
      return;
    }
    // The selected row gets a filled rounded rectangle in ink colour, inset half a pad at each
    // side and half a pixel at top and bottom. Its text is then drawn in the face's top colour so
    // it stands out.
    const bool selected = option.state & QStyle::State_Selected;
    if (selected) {
      painter->setRenderHint(QPainter::Antialiasing);
      painter->setPen(Qt::NoPen);
      painter->setBrush(plaque_.ink);
      painter->drawRoundedRect(QRectF(r).adjusted(pad_ / 2.0, 0.5, -pad_ / 2.0, -0.5), pad_ / 2.0, pad_ / 2.0);
    }
    painter->setFont(option.font);
    painter->setPen(selected ? plaque_.top : plaque_.ink);
    // Caption and key share one rectangle inset by pad; the key starts keyColumn further in. For
    // example, a widest caption of 80 px with pad 8 gives keyColumn 96, so every key starts at the
    // same x.
    const QRect text = r.adjusted(pad_, 0, -pad_, 0);
    painter->drawText(text, Qt::AlignVCenter | Qt::AlignLeft, index.data(Qt::DisplayRole).toString());
    const QString key = index.data(kKeyRole).toString();
    if (!key.isEmpty()) painter->drawText(text.adjusted(keyColumn_, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, key);
    painter->restore();
  }
  // The height matches rowHeight in the constructor (font height + pad/2), which sizes the list to
  // fit every row; the width comes from the base class.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QFontMetrics fm(option.font);
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), fm.height() + pad_ / 2);
  }

 private:
  int keyColumn_, pad_;
  Plaque plaque_;
};

// Rounds to the nearest pixel with a floor of 1: 8 px at scale 1.3 gives 10, and anything that
// rounds to 0 gives 1.
int Scaled(int pixels, double scale) { return std::max(1, static_cast<int>(std::lround(pixels * scale))); }

}  // namespace

// For example, scale 0.8 gives Scaled(13) = 10, raised to 13; scale 1.5 gives 19.5, rounded to 20.
int PopupMenu::TextPixels(double scale) {
  // The board's own labels are 13 board pixels; on a small board the list keeps 13 on screen.
  return std::max(13, Scaled(13, scale));
}

PopupMenu::PopupMenu(int menu, const std::vector<MenuEntry>& entries, const QPixmap& header, QWidget* parent,
                     const MenuLook& look)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), menu_(menu), look_(look) {
  setObjectName("frmMenu");
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_TranslucentBackground);  // the plaque's rounded corners
  // Padding and rim use the scale clamped to at least 1, so pad is never below 8. The font gets
  // the unclamped scale through TextPixels, which has its own floor.
  const double scale = std::max(look_.scale, 1.0);
  const int pad = Scaled(8, scale);
  auto* layout = new QVBoxLayout(this);
  // Half-pad margins leave a strip of the painted plaque and its rim around the header and the
  // list.
  layout->setContentsMargins(pad / 2, pad / 2, pad / 2, pad / 2);
  layout->setSpacing(0);
  if (!header.isNull()) {
    auto* top = new QLabel(this);
    top->setObjectName("imgTop");
    top->setPixmap(header);
    top->setScaledContents(true);
    top->setFixedHeight(header.height());
    layout->addWidget(top);
  }
  const Plaque plaque = PlaqueOf(look_.metal);
  list_ = new QListWidget(this);
  list_->setObjectName("List1");
  // Mouse tracking makes the viewport send MouseMove events without a button held, which drives
  // hover selection in eventFilter.
  list_->setMouseTracking(true);
  list_->setFrameShape(QFrame::NoFrame);
  // No eliding and no scroll bars: the width and height set below are computed to show every row
  // whole.
  list_->setTextElideMode(Qt::ElideNone);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setAttribute(Qt::WA_TranslucentBackground);
  list_->viewport()->setAutoFillBackground(false);
  list_->setStyleSheet("QListWidget { background: transparent; }");
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPixelSize(TextPixels(look_.scale));
  list_->setFont(font);
  const QFontMetrics fm(font);
  // Only non-separator entries are measured. For example, captions of 40 and 30 px with keys of 20
  // and 12 px give captionWidth 40 and keyWidth 20.
  int captionWidth = 0, keyWidth = 0;
  for (const MenuEntry& e : entries) {
    if (e.separator) continue;
    captionWidth = std::max(captionWidth, fm.horizontalAdvance(QString::fromStdString(e.caption)));
    keyWidth = std::max(keyWidth, fm.horizontalAdvance(QString::fromStdString(e.key)));
  }
  const int keyColumn = captionWidth + 2 * pad;
  // The delegate is parented to list_, so it is destroyed with the list.
  list_->setItemDelegate(new EntryDelegate(keyColumn, pad, plaque, list_));
  for (const MenuEntry& e : entries) {
    auto* item = new QListWidgetItem(QString::fromStdString(e.caption), list_);
    item->setData(kKeyRole, QString::fromStdString(e.key));
    // Separators still become rows, so row numbers match positions in entries; the rows that Press
    // checks (1 and 6) count separators too.
    item->setData(kSeparatorRole, e.separator);
  }
  layout->addWidget(list_);
  const int rowHeight = fm.height() + pad / 2;
  // Every row, separators included, takes rowHeight, plus 2 px. For example, 5 entries with a 16
  // px font and pad 8 give rowHeight 20 and a height of 102.
  list_->setFixedHeight(static_cast<int>(entries.size()) * rowHeight + 2);
  // The width covers pad, caption, 2·pad, key and 2·pad of margin; a header raises it to at least
  // 120. For example, 40 + 16 + 20 + 24 = 100 becomes 120 when there is a header.
  setFixedWidth(std::max(keyColumn + keyWidth + 3 * pad, header.isNull() ? 0 : 120));
  // Mouse events of an item view arrive at its viewport, so the filter watches the viewport rather
  // than the list.
  list_->viewport()->installEventFilter(this);
  Class1 topmost;
  topmost.SetOnTop(true);
  topmost.TopForm(this);
}

void PopupMenu::paintEvent(QPaintEvent*) {
  const Plaque plaque = PlaqueOf(look_.metal);
  const double scale = std::max(look_.scale, 1.0);
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // A half-pixel inset puts the antialiased rim on pixel centres, so it is not clipped at the
  // widget's edges.
  const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient face(r.topLeft(), r.bottomLeft());
  face.setColorAt(0, plaque.top);
  face.setColorAt(1, plaque.bottom);
  p.setBrush(face);
  // The rim thickens with scale, never below 1 px, and the corner radius is 4·scale.
  p.setPen(QPen(plaque.rim, std::max(1.0, scale)));
  p.drawRoundedRect(r, 4 * scale, 4 * scale);
}

bool PopupMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched != list_->viewport()) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::MouseMove) {
    const auto* me = static_cast<QMouseEvent*>(event);
    // itemAt gives null below the last row; setCurrentItem(nullptr) clears the current item, and
    // clearSelection also drops the highlight.
    QListWidgetItem* item = list_->itemAt(me->position().toPoint());
    list_->setCurrentItem(item);  // none between entries
    if (!item) list_->clearSelection();
    // Returning true consumes the event, so the list's own hover and click handling never runs.
    return true;
  }
  if (event->type() == QEvent::MouseButtonPress) {
    const auto* me = static_cast<QMouseEvent*>(event);
    const QModelIndex idx = list_->indexAt(me->position().toPoint());
    // A press below the rows passes -1; Press then closes the window with chosen_ false.
    Press(idx.isValid() ? idx.row() : -1, me->globalPosition().toPoint());
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void PopupMenu::Press(int row, const QPoint& globalPos) {
  // index_ is set before any sub-menu, so a cancelled sub-menu still leaves the row recorded.
  index_ = row;
  // Options row 1 opens the Sound sub-menu with the current mode as its default; exec blocks until
  // an action is picked or the menu is dismissed.
  if (menu_ == kOptionsMenu && row == 1) {
    QMenu sub(this);
    QAction* on = sub.addAction(tr("Game Sound On"));
    QAction* off = sub.addAction(tr("Game Sound Off"));
    sub.setDefaultAction(soundMode == 2 ? off : on);
    const QAction* picked = sub.exec(globalPos);
    // on maps to 0, off to 2, and dismissing keeps the current soundMode. For example, soundMode 0
    // with off picked becomes 2 and the list closes; picking the current mode returns early.
    const int mode = picked == on ? 0 : picked == off ? 2 : soundMode;
    if (mode == soundMode) return;  // nothing changed: the list stays open
    soundMode = mode;
  } else if (menu_ == kHelpMenu && row == 6) {
    // webChoice is reset first, so a dismissed sub-menu leaves it 0 and the list stays open.
    webChoice = 0;
    QMenu sub(this);
    QAction* site = sub.addAction(tr("Corvalle Web Site"));
    QAction* ip = sub.addAction(tr("IP Address Check"));
    const QAction* picked = sub.exec(globalPos);
    webChoice = picked == site ? 1 : picked == ip ? 2 : 0;
    if (webChoice == 0) return;
  }
  // With WA_DeleteOnClose the widget is deleted after closing, so callers must read chosen_ and
  // the picks when closed() fires.
  chosen_ = row >= 0;
  close();
}

void PopupMenu::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Enter acts on the hovered row through the same Press path, with a global point computed from
    // that row's rectangle for any sub-menu.
    const int row = list_->currentRow();
    if (row >= 0) Press(row, mapToGlobal(list_->visualItemRect(list_->currentItem()).center()));
    return;
  }
  QWidget::keyPressEvent(event);
}

void PopupMenu::closeEvent(QCloseEvent* event) {
  // Esc, Press and any other close all pass here, so closed() is emitted once for each way the
  // list can end.
  emit closed();
  QWidget::closeEvent(event);
}

}  // namespace cv
