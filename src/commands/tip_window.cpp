/*
 * Implements the tutorial's window and owns the Tutorial, which drives the window through the
 * TipWindow methods. Open picks the compact or normal geometry from the screen width, places the
 * window at the screen's right edge, lets the tutorial load its script, and shows the window.
 * Place and FitText lay out the controls and shrink the step text until it fits, again after every
 * resize. RunUntilGo runs nested event loops that Release quits, and the tutorial is told when the
 * window closes or is destroyed.
 */
#include "tip_window.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>

namespace cv {
namespace {

constexpr int kNarrowScreen = 800;  // pixels: 12000 twips

// CRLF becomes LF, so both the label and the font measurements see one break per line end.
QString Shown(const std::string& text) { return QString::fromStdString(text).replace("\r\n", "\n"); }

// With no screen at all, a fixed 1024×768 area is used.
QRect ScreenArea(const QWidget* w) {
  const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

// tutorial_ is constructed before the widgets, but its constructor only stores references, so
// nothing is called on this window yet.
TipDialog::TipDialog(Game& game, SavedGames& saved, TipBoard& board, QWidget* parent)
    : QWidget(parent, Qt::Window),
      tutorial_(game, saved, board, *this),
      picture_(new QLabel(this)),
      label_(new QLabel(this)),
      next_(new QPushButton(this)),
      close_(new QPushButton(QStringLiteral("Close Tutorial"), this)) {
  setObjectName("frmTip");
  setWindowTitle(QStringLiteral("Corvalle Tutorial"));
  picture_->setObjectName("Picture1");
  picture_->setStyleSheet(
      "QLabel { border: 1px solid #6b4a16; border-radius: 4px;"
      " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fffaf0, stop:1 #f3e4c2); }");
  label_->setObjectName("lblTipText");
  label_->setWordWrap(true);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label_->setTextFormat(Qt::PlainText);
  label_->setStyleSheet("QLabel { color: #2a1a05; background: transparent; }");
  next_->setObjectName("cmdNextTip");
  next_->setProperty("index", 0);  // element 0 of its control array
  next_->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
  next_->setLayoutDirection(Qt::RightToLeft);  // the arrow after the word
  close_->setObjectName("cmdOK");
  // With TabFocus, a mouse click does not take keyboard focus.
  for (QPushButton* b : {next_, close_}) b->setFocusPolicy(Qt::TabFocus);
  connect(next_, &QPushButton::clicked, this, [this] { tutorial_.NextClicked(); });
  connect(close_, &QPushButton::clicked, this, [this] {
    // CloseClicked can refuse after asking the player, and the window then stays open.
    if (tutorial_.CloseClicked()) close();
  });
}

TipDialog::~TipDialog() {
  // Release quits any RunUntilGo loop still waiting. Closed only acts if the tutorial is still
  // open, so it does nothing after closeEvent has run.
  Release();
  tutorial_.Closed();
}

void TipDialog::Open(int top) {
  // An already open window keeps its current step.
  if (isVisible()) {
    raise();
    activateWindow();
    return;
  }
  const QRect screen = ScreenArea(this);
  const bool compact = screen.width() <= kNarrowScreen;
  geometry_ = InitialTipGeometry(compact);
  QFont font = this->font();
  font.setPointSize(compact ? 7 : 9);
  next_->setFont(font);
  close_->setFont(font);
  resize(geometry_.window);
  Place();
  // frame is the title bar and border height beyond the client area. For example, a screen from 0
  // to 767 with height 450 and frame 30 clamps a top of 400 to 287.
  const int frame = frameGeometry().height() - height();
  move(screen.right() - frameGeometry().width() + 1,
       std::clamp(top, screen.top(), std::max(screen.top(), screen.bottom() - height() - frame)));
  top_.SetOnTop(true);
  top_.TopForm(this);
  // The tutorial loads its script and sets step 1's text before the window is first shown.
  tutorial_.Open();
  show();
}

void TipDialog::Place() {
  picture_->setGeometry(geometry_.picture);
  label_->setGeometry(geometry_.text);
  next_->setGeometry(geometry_.next);
  close_->setGeometry(geometry_.close);
  FitText();
}

void TipDialog::FitText() {
  // The largest type up to the normal size that shows the whole step.
  const QString text = Shown(text_);
  // Any width below the normal 270 counts as compact, including a normal window narrowed by the
  // user.
  const bool compact = geometry_.window.width() < InitialTipGeometry(false).window.width();
  QFont font = label_->font();
  // The size steps down from 11 (9 when compact); if no size fits, the loop ends with 6.
  for (int points = compact ? 9 : 11; points >= 6; --points) {
    font.setPointSize(points);
    const QRect need = QFontMetrics(font).boundingRect(QRect(QPoint(), label_->size()),
                                                       Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    if (need.height() <= label_->height() && need.width() <= label_->width()) break;
  }
  label_->setFont(font);
}

void TipDialog::SetTipText(const std::string& text) {
  text_ = text;
  label_->setText(Shown(text));
  FitText();
}

void TipDialog::ShowNext(bool visible) {
  next_->setText(visible ? QStringLiteral("Next") : QString());
  next_->setVisible(visible);
}

void TipDialog::EnableNext(bool enabled) { next_->setEnabled(enabled); }

void TipDialog::MoveToRightEdge() { move(ScreenArea(this).right() - frameGeometry().width() + 1, y()); }

void TipDialog::RunUntilGo() {
  QEventLoop loop;
  loops_.push_back(&loop);
  loop.exec();
  // The loop is removed by its pointer once exec returns after a Release.
  loops_.erase(std::find(loops_.begin(), loops_.end(), &loop));
}

void TipDialog::Release() {
  // Every waiting loop is quit at once, whatever the nesting depth.
  for (QEventLoop* loop : loops_) loop->quit();
}

void TipDialog::closeEvent(QCloseEvent* event) {
  tutorial_.Closed();
  top_.SetOnTop(false);
  event->accept();
}

void TipDialog::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // geometry_ is empty until Open sets it, so resizes before then are ignored.
  if (geometry_.window.isEmpty()) return;
  geometry_ = ResizeTip(geometry_, size());
  Place();
}

}  // namespace cv
