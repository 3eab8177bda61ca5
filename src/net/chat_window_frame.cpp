// The chat window's controls and frame: where everything stands, the size and text-size
// buttons, the pin, dragging, the background and following the board.
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QWindow>
#include <cmath>

#include "board/appearance.h"
#include "board/board_view.h"
#include "cardart/card_drawing.h"
#include "chat_window.h"
#include "user_files.h"

namespace cv {
namespace {

// Every design place is in twips: at 15 twips per pixel, the designed 10200 by 3900 window comes
// to 680 by 260 pixels.
constexpr int kTwipsPerPixel = 15;
// Rounds to the nearest pixel, so 800 twips give 53 pixels (53.33 rounded).
int Px(int twips) { return static_cast<int>(std::lround(twips / static_cast<double>(kTwipsPerPixel))); }
// Width and height are kept at least one pixel, so a control scaled very small stays a real, if
// tiny, widget instead of collapsing to zero size.
QRect Px(const TwipRect& r) { return QRect(Px(r.left), Px(r.top), std::max(1, Px(r.width)), std::max(1, Px(r.height))); }

// The window as designed, in twips.
constexpr int kDesignW = 10200, kDesignH = 3900, kDesignLeft = 600;
constexpr TwipRect kText1{800, 375, 6900, 2250};
// The twenty stored-text buttons sit in two rows of ten under the transcript. Each row starts 360
// twips below the one above, which leaves 30 twips between the 330-twip buttons.
constexpr int kStoredW = 690, kStoredH = 330, kStoredTop = 3120, kStoredRowStep = 360;
constexpr double kDesignFont = 8, kTextFont = 9, kTitleFont = 10;

// Builds one of the four one-pixel frame edges: a plain coloured strip that ignores the mouse, so
// it never takes clicks or drags from what lies under it. Its size is set later by FitFrameLines.
QWidget* FrameLine(QWidget* parent, const char* name, int index, QColor colour) {
  auto* line = new QWidget(parent);
  line->setObjectName(name);
  line->setProperty("index", index);
  line->setAutoFillBackground(true);
  QPalette palette = line->palette();
  palette.setColor(QPalette::Window, colour);
  line->setPalette(palette);
  line->setAttribute(Qt::WA_TransparentForMouseEvents);
  return line;
}

template <typename W>
W* Named(W* widget, const char* name, const char* tooltip = nullptr) {
  widget->setObjectName(name);
  if (tooltip) widget->setToolTip(QObject::tr(tooltip));
  return widget;
}

// Buttons built here take no focus, so clicking one leaves the keyboard in the input line.
QPushButton* SmallButton(QWidget* parent, const char* name, const QString& caption, const char* tooltip) {
  auto* button = Named(new QPushButton(caption, parent), name, tooltip);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

}  // namespace

// Each control is registered with Place right after it is made, which PlaceOf relies on. The order
// also sets the stacking, with later widgets above earlier ones, so the frame lines come last.
// text1_, text2_ and command1_ already exist and are only set up here.
void ChatWindow::BuildControls() {
  lblChat_ = Named(new QLabel(tr(" QZ Chat"), this), "lblChat");
  // The title label's mouse events go through eventFilter, so the window can be dragged by its
  // title.
  lblChat_->installEventFilter(this);
  Place(lblChat_, {375, 45, 2400, 300}, kTitleFont);

  text1_->setObjectName("Text1");
  text1_->setReadOnly(true);
  // The browser does not follow links itself; anchorClicked hands them to OpenLink.
  text1_->setOpenLinks(false);
  text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  connect(text1_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { OpenLink(url); });
  Place(text1_, kText1, kTextFont);

  cmdIcon_ = SmallButton(this, "cmdIcon", "☺", "Send icon");
  Place(cmdIcon_, {50, 375, 375, 375}, kDesignFont + 2);
  cmdShowSounds_ = SmallButton(this, "cmdShowSounds", "♪", "Send Sound");
  Place(cmdShowSounds_, {425, 375, 375, 375}, kDesignFont + 2);
  cmdOnTop_ = SmallButton(this, "cmdOnTop", "", "Keep this window on top");
  // The button has no caption, because its face is the pin picture set below. A font of 0 leaves
  // its font alone when places are applied.
  Place(cmdOnTop_, {kDesignW - 360, 30, 350, 315}, 0);
  cmdSize_ = SmallButton(this, "cmdSize", "□", "Change window size");
  Place(cmdSize_, {kDesignW - 710, 30, 350, 315}, kDesignFont);
  const std::array<const char*, 2> textTips{"Make font larger", "Make font smaller"};
  for (int i = 0; i < 2; ++i) {
    cmdText_[i] = SmallButton(this, "cmdText", i == 0 ? "A+" : "A-", textTips[i]);
    cmdText_[i]->setProperty("index", i);
    // The two text-size buttons stand left of cmdSize, 350 twips apart: A+ at 9140 twips and A- at
    // 8790.
    Place(cmdText_[i], {kDesignW - 1060 - 350 * i, 30, 350, 315}, kDesignFont - 1);
    connect(cmdText_[i], &QPushButton::clicked, this, [this, i] { StepFont(i == 0); });
  }
  // The pin of cmdOnTop: pushed in while the window stays on top (0), lying while not (1).
  for (int i = 0; i < 2; ++i) {
    imgPin_[i] = Named(new QLabel(this), "imgPin");
    imgPin_[i]->setProperty("index", i);
    imgPin_[i]->setPixmap(PinPixmap(i == 0, devicePixelRatioF()));
    imgPin_[i]->hide();
  }
  // The pin shows from the start: the window may be shown before it is first opened.
  cmdOnTop_->setIcon(QIcon(imgPin_[0]->pixmap()));

  picture1_ = Named(new QWidget(this), "Picture1");
  Place(picture1_, {800, 2700, 6150, 375}, 0);
  imgIcon_ = Named(new QLabel(picture1_), "imgIcon");
  imgIcon_->setScaledContents(true);
  imgIcon_->hide();
  Place(imgIcon_, {0, 0, 375, 375}, 0);
  // The input line moves into picture1_, so its place is counted from picture1_'s corner, like
  // imgIcon_'s. The icon and the line both start at 0, and IconShow later shifts the line to make
  // room.
  text2_->setParent(picture1_);
  text2_->setObjectName("Text2");
  text2_->installEventFilter(this);
  Place(text2_, {0, 0, 6150, 375}, kTextFont);
  command1_->setObjectName("Command1");
  // Send stays disabled until the network side enables it through EnableChatSend.
  command1_->setEnabled(false);
  Place(command1_, {7000, 2700, 700, 375}, kDesignFont);
  connect(command1_, &QPushButton::clicked, this, &ChatWindow::Send);
  // The Return key and the Send button take the same path.
  connect(text2_, &QLineEdit::returnPressed, this, &ChatWindow::Send);

  for (int n = 1; n <= kStoredTexts; ++n) {
    auto* button = SmallButton(this, "CmdChat", QString::number(n), nullptr);
    button->setProperty("index", n);
    button->installEventFilter(this);
    CmdChat_[n] = button;
    // Example: n = 13 gives row 1, column 2, so left 800 + 2·690 = 2180 and top 3120 + 360 = 3480
    // twips.
    const int row = (n - 1) / 10, column = (n - 1) % 10;
    Place(button, {kText1.left + column * kStoredW, kStoredTop + row * kStoredRowStep, kStoredW, kStoredH}, kDesignFont);
    connect(button, &QPushButton::clicked, this, [this, n] { StoredTextClicked(n); });
  }
  txtbutton_ = Named(new QLineEdit(this), "txtbutton");
  txtbutton_->setMaxLength(static_cast<int>(kStoredTextSize));
  txtbutton_->setText(tr("Enter button text:"));
  txtbutton_->hide();
  Place(txtbutton_, {0, 0, 3600, 345}, kTextFont);
  connect(txtbutton_, &QLineEdit::returnPressed, this, &ChatWindow::StoreEditedText);

  lstIcons_ = Named(new QListWidget(this), "lstIcons");
  lstWavs_ = Named(new QListWidget(this), "lstWavs");
  for (QListWidget* list : {lstIcons_, lstWavs_}) {
    list->hide();
    list->setIconSize(QSize(20, 20));
    // Both lists share one design place. ShowList hides one as it shows the other, and
    // ArrangeChatButtons later moves only lstWavs.
    Place(list, {750, 750, 2700, 1875}, kDesignFont + 1);
  }
  connect(lstIcons_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ChooseIcon(lstIcons_->row(item)); });
  connect(lstWavs_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ChooseSound(lstWavs_->row(item)); });
  connect(cmdIcon_, &QPushButton::clicked, this, [this] { ShowList(lstIcons_, lstWavs_); });
  connect(cmdShowSounds_, &QPushButton::clicked, this, [this] { ShowList(lstWavs_, lstIcons_); });
  connect(cmdOnTop_, &QPushButton::clicked, this, &ChatWindow::PinClicked);
  connect(cmdSize_, &QPushButton::clicked, this, &ChatWindow::SizeClicked);

  avatarArea_ = Named(new QWidget(this), "avatarArea");
  Place(avatarArea_, {kDesignW - 1850, 375, 1800, 3075}, 0);

  const QColor light(192, 192, 192), dark(128, 128, 128);
  // The Line2 pair gives the top (white) and bottom (dark) edges; the Line1 pair gives the left
  // (light) and right (dark) edges, as FitFrameLines places them.
  Line2_ = {FrameLine(this, "Line2", 0, Qt::white), FrameLine(this, "Line2", 1, dark)};
  Line1_ = {FrameLine(this, "Line1", 0, light), FrameLine(this, "Line1", 1, dark)};
}

void ChatWindow::Place(QWidget* widget, TwipRect design, double fontPoints) {
  // design stays untouched for ResetToDesign, while now and font change with each scaling.
  placed_.push_back({widget, design, design, fontPoints, fontPoints});
}

// A linear search over the placed controls. Callers get a reference they may change before calling
// ApplyPlaces.
ChatWindow::Placed& ChatWindow::PlaceOf(const QWidget* widget) {
  for (Placed& p : placed_)
    if (p.widget == widget) return p;
  return placed_.front();  // every control is placed when it is made
}

// Puts every control and the window back to their designed size and font, so each opening starts
// from the same base whatever scaling came before.
void ChatWindow::ResetToDesign() {
  for (Placed& p : placed_) {
    p.now = p.design;
    p.font = p.designFont;
  }
  window_ = {kDesignLeft, 0, kDesignW, kDesignH};
  windowFont_ = kDesignFont;
  ApplyPlaces();
}

void ChatWindow::ApplyPlaces() {
  // The window's own font is set first; controls with a font of 0 keep whatever they inherit from
  // it.
  QFont windowFont = font();
  windowFont.setPointSizeF(windowFont_);
  setFont(windowFont);
  for (const Placed& p : placed_) {
    p.widget->setGeometry(Px(p.now));
    if (p.font > 0) {
      QFont f = p.widget->font();
      f.setPointSizeF(p.font);
      // Only the title is bold; any other control with text loses bold here.
      f.setBold(p.widget == lblChat_);
      p.widget->setFont(f);
    }
  }
  // A fixed size keeps the user from resizing the window by its edges, so sizing goes only through
  // the scale buttons.
  setFixedSize(Px(window_.width), Px(window_.height));
  // This must follow setFixedSize, because the frame lines are fitted to width() and height().
  FitFrameLines();
}

int ChatWindow::ScreenW() const {
  const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  // The result is in twips, to match window_. With no screen known, a fixed twip width is
  // returned.
  return s ? s->geometry().width() * kTwipsPerPixel : 12000;
}

int ChatWindow::ScreenH() const {
  const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  return s ? s->geometry().height() * kTwipsPerPixel : 9000;
}

// The order matters: the design is restored before the screen-based fit, the fit comes before the
// move to the bottom edge, and the stored texts are read before their tooltips are set.
void ChatWindow::Open() {
  ResetToDesign();
  ChatReduced_ = false;
  pinToggle_ = false;
  cmdOnTop_->setIcon(QIcon(imgPin_[0]->pixmap()));
  switch (OpeningFit(ScreenW())) {
    case ChatOpeningFit::Reduce: ScaleChatWindow(5, 3); break;
    case ChatOpeningFit::NarrowTranscript:
      // Only the transcript is narrowed; the window keeps its design size.
      PlaceOf(text1_).now.width -= 200;
      ApplyPlaces();
      break;
    case ChatOpeningFit::FitScreen: ScaleChatWindow(4, 0); break;
  }
  // At the bottom of the screen, the left edge where it was designed.
  const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  const QPoint origin = s ? s->geometry().topLeft() : QPoint();
  // Puts the window 300 twips above the screen's bottom edge. Example: a 1080-pixel screen is
  // 16200 twips, so with the designed height the top is at 16200 − 4200 = 12000 twips (800 pixels
  // down), and the left edge is 600 twips (40 pixels) in.
  move(origin + QPoint(Px(window_.left), Px(ScreenH() - (window_.height + 300))));
  ArrangeChatButtons();
  LoadStoredTexts(UserFolderPath(g_.AppPath, UserFolder::User) + "Chat.sav", ButtonText_);
  for (int n = 1; n <= kStoredTexts; ++n) SetTooltip(n);
  QPalette palette = lblChat_->palette();
  palette.setColor(QPalette::WindowText, ColourOf(g_.prefs.FontColor));
  lblChat_->setPalette(palette);
  TileBackground();
  FitFrameLines();
  // Marks the stored texts to be written, and lets eventFilter follow the board's minimizing.
  opened_ = true;
  show();
  OnTop(true);
  GetSoundList();
  GetIconList();
}

void ChatWindow::OnTop(bool flag) {
  topmost_.SetOnTop(flag);
  topmost_.TopForm(this);
}

void ChatWindow::ScaleChatWindow(int mode, int step) {
  // The same factors scale the window, its base font and each control's current place and font, so
  // scalings compound. For example, 0.8 then 1.25 brings 10200 twips to 8160 and back to 10200.
  const ScaleFactors f = ChatScaleFactors(mode, step, ScreenW(), ScreenH());
  window_.width = static_cast<int>(std::lround(window_.width * f.fx));
  window_.height = static_cast<int>(std::lround(window_.height * f.fy));
  windowFont_ = ScaleFontSize(windowFont_, f);
  for (Placed& p : placed_) {
    p.now = ScaleControl(p.now, f);
    if (p.font > 0) p.font = ScaleFontSize(p.font, f);
  }
  ApplyPlaces();
}

void ChatWindow::ArrangeChatButtons() {
  Placed& sounds = PlaceOf(cmdShowSounds_);
  // The lefts are computed from the current window width and the current widths of the transcript
  // and buttons, so this must run after any scaling.
  const ChatButtonLefts at = cv::ArrangeChatButtons(
      {window_.width, PlaceOf(text1_).now.left, sounds.now.width, PlaceOf(cmdOnTop_).now.width, PlaceOf(cmdIcon_).now.width});
  PlaceOf(lblChat_).now.left = at.lblChat;
  sounds.now.left = at.showSounds;
  for (QPushButton* b : {cmdSize_, cmdText_[0], cmdText_[1]}) {
    PlaceOf(b).now.width = kSmallButtonW;
    PlaceOf(b).now.height = kSmallButtonH;
  }
  PlaceOf(cmdSize_).now.left = at.size;
  PlaceOf(cmdText_[0]).now.left = at.textLarger;
  PlaceOf(cmdText_[1]).now.left = at.textSmaller;
  PlaceOf(cmdIcon_).now.left = at.icon;
  PlaceOf(lstWavs_).now.left = at.lstWavs;
  ApplyPlaces();
}

void ChatWindow::FitFrameLines() {
  const int w = width(), h = height();
  Line2_[0]->setGeometry(0, 0, w, 1);
  Line1_[0]->setGeometry(0, 0, 1, h);
  Line2_[1]->setGeometry(0, h - 1, w, 1);
  Line1_[1]->setGeometry(w - 1, 0, 1, h);
  // The edges are raised each time, so they stay over any control placed or raised since.
  for (QWidget* line : {Line1_[0], Line1_[1], Line2_[0], Line2_[1]}) line->raise();
}

void ChatWindow::PinClicked() {
  // pinToggle_ is false after Open, which puts the window on top. The first click lets the window
  // go and shows the lying pin (index 1); the second keeps it on top again with the pushed pin
  // (index 0).
  OnTop(pinToggle_);
  cmdOnTop_->setIcon(QIcon(imgPin_[pinToggle_ ? 0 : 1]->pixmap()));
  pinToggle_ = !pinToggle_;
}

void ChatWindow::SizeClicked() {
  // Shrinks at full size (step 3, 0.8) and grows back when reduced (step 2, 1.25). The flag flips
  // only after the rescale and the rearrangement.
  ScaleChatWindow(5, ChatReduced_ ? 2 : 3);
  ArrangeChatButtons();
  FitFrameLines();
  ChatReduced_ = !ChatReduced_;
}

void ChatWindow::StepFont(bool larger) {
  // Only the fonts of the transcript and the input line change; other controls keep theirs.
  for (QWidget* w : {static_cast<QWidget*>(text1_), static_cast<QWidget*>(text2_)}) {
    Placed& p = PlaceOf(w);
    p.font = StepChatFont(p.font, larger);
  }
  ApplyPlaces();
}

// Only schedules a repaint. paintEvent reads the board's current picture or colour each time it
// runs.
void ChatWindow::TileBackground() { update(); }

void ChatWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The board's picture, when it has one, is tiled from the window's corner; otherwise the board's
  // colour fills the window.
  const QImage picture = host_.Board().BackgroundPicture();
  if (picture.isNull())
    painter.fillRect(rect(), ColourOf(g_.prefs.BoardColor));
  else
    painter.drawTiledPixmap(rect(), QPixmap::fromImage(picture));
}

void ChatWindow::DragWindow(QMouseEvent* event) {
  // Moves count only while the left button that started the drag is still down.
  if (!dragging_ || !(event->buttons() & Qt::LeftButton)) return;
  if (!dragByHand_) {
    // The windowing system is asked to move the window first. Once it accepts, it carries the
    // drag, and later moves here are ignored.
    if (windowHandle() && windowHandle()->startSystemMove()) {
      dragging_ = false;
      return;
    }
    // Where the desktop cannot move the window for us, it follows the pointer by hand.
    dragByHand_ = true;
  }
  // dragFrom_ keeps the pointer on the same spot of the window as when it was pressed.
  move(event->globalPosition().toPoint() - dragFrom_);
}

void ChatWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    // The press point as an offset from the window's top-left corner, for DragWindow.
    dragFrom_ = event->globalPosition().toPoint() - pos();
    dragging_ = true;
    dragByHand_ = false;
  }
  QWidget::mousePressEvent(event);
}

void ChatWindow::mouseMoveEvent(QMouseEvent* event) { DragWindow(event); }

void ChatWindow::mouseReleaseEvent(QMouseEvent* event) {
  // Releasing any button ends the drag.
  dragging_ = false;
  QWidget::mouseReleaseEvent(event);
}

void ChatWindow::closeEvent(QCloseEvent* event) {
  // The online game ends by the player's choice, not by the window's close box alone.
  if (g_.netState != 0) {
    // Ignoring the event keeps the window open; EndOnline decides what happens to the game.
    event->ignore();
    EndOnline();
    return;
  }
  QWidget::closeEvent(event);
}

bool ChatWindow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // Follows the board window, minimizing and restoring with it, but only during an online game and
  // after Open.
  if (watched == parentWidget() && type == QEvent::WindowStateChange) {
    if (g_.netState != 0 && opened_) {
      if (parentWidget()->isMinimized())
        showMinimized();
      else
        showNormal();
    }
  } else if (watched == lblChat_ && (type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
                                     type == QEvent::MouseButtonRelease)) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    // The label's presses and moves are turned into window coordinates and handled as if on the
    // window, so the title drags the window. Returning true keeps the label from seeing them.
    const QPoint inWindow = mapFromGlobal(mouse->globalPosition().toPoint());
    QMouseEvent mapped(type, QPointF(inWindow), mouse->globalPosition(), mouse->button(), mouse->buttons(),
                       mouse->modifiers());
    if (type == QEvent::MouseButtonPress) mousePressEvent(&mapped);
    if (type == QEvent::MouseMove) mouseMoveEvent(&mapped);
    if (type == QEvent::MouseButtonRelease) mouseReleaseEvent(&mapped);
    return true;
  } else if (watched == text2_ && type == QEvent::KeyPress) {
    // Backspace in an empty line takes the chosen icon away.
    if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backspace && text2_->text().isEmpty() && IconMode)
      IconShow(false, "None");
  } else if (watched == text2_ && type == QEvent::Enter) {
    // Pointing back at the input line closes the sound list and the stored-text editor, and leaves
    // the icon list as it is.
    lstWavs_->hide();
    txtbutton_->hide();
  } else if (type == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    // The index property is shared by several kinds of control, so the widget must also be
    // CmdChat_[n] before a right-click opens the editor. Any other right-click is passed on.
    const int n = watched->property("index").toInt();
    if (n >= 1 && n <= kStoredTexts && watched == CmdChat_[n]) {
      EditStoredText(n);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace cv
