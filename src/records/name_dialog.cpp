/*
 * Builds and runs the frameless dialog in which the player picks or types his name. The
 * constructor lays out a painted header, a prompt, a combo box of known names and an OK button,
 * then fills the combo from the player file through LoadNames. Ok checks the typed text with the
 * player_names helpers and only then hands it to Players::ChoosePlayer and clears the board;
 * reject will not close the dialog while no player record is current. Without a title bar,
 * paintEvent draws a border, and the mouse handlers drag the window by the offset kept in grab_;
 * the event filter on the label and the header feeds them too.
 */
#include "name_dialog.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/game.h"
#include "player_names.h"
#include "records.h"

namespace cv {
namespace {

// The metal header band with the game's name.
QPixmap MetalHeader(int width, int height) {
  // The gradient runs from top to bottom, light at both edges and darkest just below the middle.
  // The name is drawn twice, first in near-white one pixel down and to the right, then in dark
  // grey over it, so it looks embossed.
  QPixmap band(width, height);
  QPainter p(&band);
  QLinearGradient metal(0, 0, 0, height);
  metal.setColorAt(0, QColor(236, 238, 240));
  metal.setColorAt(0.45, QColor(176, 180, 186));
  metal.setColorAt(0.55, QColor(150, 154, 160));
  metal.setColorAt(1, QColor(206, 208, 212));
  p.fillRect(band.rect(), metal);
  p.setPen(QColor(110, 112, 118));
  p.drawLine(0, height - 1, width, height - 1);
  QFont font("DejaVu Serif");
  // The font is 11/20 of the band's height; for the 40-pixel header that is 22 pixels.
  font.setPixelSize(height * 11 / 20);
  font.setBold(true);
  p.setFont(font);
  p.setPen(QColor(250, 250, 250));
  p.drawText(band.rect().translated(1, 1), Qt::AlignCenter, "Corvalle");
  p.setPen(QColor(60, 62, 70));
  p.drawText(band.rect(), Qt::AlignCenter, "Corvalle");
  return band;
}

}  // namespace

NameDialog::NameDialog(Game& game, Records& records, QWidget* board, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), game_(game), records_(records), board_(board) {
  setObjectName("frmName");
  setWindowTitle("Corvalle");
  // The marble texture is optional: when the image cannot be loaded the dialog keeps its default
  // background, and the button below is styled only when the same file exists.
  const QString marble = QString::fromStdString(game.AppPath + "/backgrounds/MarbleGrey.gif");
  const QPixmap texture(marble);
  if (!texture.isNull()) {
    QPalette pal = palette();
    pal.setBrush(QPalette::Window, texture);
    setPalette(pal);
    setAutoFillBackground(true);
  }

  auto* layout = new QVBoxLayout(this);
  // There is no margin at the top or the sides, so the header spans the full width; only the
  // bottom keeps 14 pixels under the OK button.
  layout->setContentsMargins(0, 0, 0, 14);
  auto* top = new QLabel(this);
  top->setObjectName("imgTop");
  top->setScaledContents(true);
  top->setFixedHeight(40);
  layout->addWidget(top);

  auto* body = new QVBoxLayout;
  body->setContentsMargins(18, 6, 18, 0);
  body->setSpacing(10);
  label_ = new QLabel("Please enter or select a player name for score keeping.", this);
  label_->setObjectName("Label1");
  label_->setAlignment(Qt::AlignCenter);
  QFont bold = label_->font();
  bold.setBold(true);
  label_->setFont(bold);
  body->addWidget(label_);

  names_ = new QComboBox(this);
  names_->setObjectName("Combo1");
  // NoInsert: a typed name is only read from currentText in Ok and is never added to the list.
  names_->setInsertPolicy(QComboBox::NoInsert);
  body->addWidget(names_);

  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("cmdOK");
  ok->setDefault(true);
  ok->setMinimumWidth(90);
  if (QFile::exists(marble))
    ok->setStyleSheet("QPushButton { background-image: url(\"" + marble +
                      "\"); border: 2px outset #8a8c90; padding: 5px 18px; font-weight: bold; }"
                      "QPushButton:pressed { border-style: inset; }");
  connect(ok, &QPushButton::clicked, this, &NameDialog::Ok);
  body->addWidget(ok, 0, Qt::AlignHCenter);
  layout->addLayout(body);
  // SetFixedSize locks the dialog at its size hint, so the width is settled before the header
  // pixmap is drawn to it below.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  top->setPixmap(MetalHeader(sizeHint().width(), 40));

  // With these filters, a press or a move over the label or the header drags the window (see
  // eventFilter).
  label_->installEventFilter(this);
  top->installEventFilter(this);
  LoadNames();
}

void NameDialog::LoadNames() {
  Players& players = records_.players;
  QStringList names;
  const int current = players.PlayerRecord;
  // The current player comes first, so index 0, selected at the end, is him. With PlayerRecord 0
  // (no player yet) the list starts with the first record.
  if (current != 0) names << QString::fromStdString(players.Read(current).name);
  bool full = true;
  // Records are read in order, skipping the current one. The first empty name ends the scan, so
  // names after a gap are not listed. Reaching the end without an empty name means every player
  // slot is taken.
  for (int r = kFirstPlayer; r <= kLastPlayer; ++r) {
    if (r == current) continue;
    const std::string name = players.Read(r).name;
    if (name.empty()) {
      full = false;
      break;
    }
    names << QString::fromStdString(name);
  }
  // With ten players no new name can be typed: only the known ones are offered.
  names_->setEditable(!full);
  // The empty entry at the end gives room to type a new name. A full list gets no such entry,
  // because the combo is not editable then.
  if (!full) names << QString();
  names_->addItems(names);
  names_->setCurrentIndex(0);
}

QStringList NameDialog::Names() const {
  QStringList names;
  // The item texts as listed, including the trailing empty entry when the list is editable.
  for (int i = 0; i < names_->count(); ++i) names << names_->itemText(i);
  return names;
}

void NameDialog::Ok() {
  // Composed letters, so that a typed "u" with its accent apart is still a Latin-1 letter.
  const std::string typed = names_->currentText().normalized(QString::NormalizationForm_C).toStdString();
  Platform& platform = game_.platform();
  // StoredPlayerName trims, cuts and passes the name through Latin-1, so a name made only of
  // blanks comes back empty and is refused here.
  if (StoredPlayerName(typed).empty()) {
    platform.MessageBox("Please enter a name...", "Unknown Player", MessageIcon::Exclamation);
    return;
  }
  // Each check shows its own message and returns true to refuse, and the dialog stays open for
  // another try. The file-name check runs first, so a name that fails both reports only the
  // forbidden characters.
  if (CheckFileName(platform, typed) || CheckLatin1Name(platform, typed)) return;
  // The dialog hides and the board is raised before the player is chosen and the board cleared;
  // accept comes last and ends a modal exec.
  hide();
  if (board_) {
    board_->raise();
    board_->activateWindow();
  }
  // The Choice result is not looked at here: every outcome goes on to clear the board and accept.
  records_.players.ChoosePlayer(typed);
  game_.ClearBoard();
  accept();
}

void NameDialog::reject() {
  // Escape leaves the player as he was; on the first run there is nobody to leave.
  if (records_.players.PlayerRecord != 0) QDialog::reject();
}

// Without a title bar the window needs an edge of its own to stand out from the board.
void NameDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter p(this);
  p.setPen(QPen(QColor(70, 70, 78), 2));
  // The 2-pixel pen is centred on the rectangle's edge, so the one-pixel inset keeps the whole
  // line inside the widget.
  p.drawRect(rect().adjusted(1, 1, -1, -1));
}

void NameDialog::mousePressEvent(QMouseEvent* event) {
  // grab_ is the cursor's offset from the window's top-left corner at the press; each move keeps
  // that offset, so the window follows without jumping.
  if (event->button() == Qt::LeftButton) grab_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
  QDialog::mousePressEvent(event);
}

void NameDialog::mouseMoveEvent(QMouseEvent* event) {
  // This acts only while the left button is held; grab_ is updated only by a left press.
  if (event->buttons() & Qt::LeftButton) move(event->globalPosition().toPoint() - grab_);
  QDialog::mouseMoveEvent(event);
}

bool NameDialog::eventFilter(QObject* watched, QEvent* event) {
  // The label and the header drag the window as the body does.
  if (event->type() == QEvent::MouseButtonPress) {
    // The event is handled as the dialog's own and consumed (true), so the label and the header
    // never see it. Because the handlers use global positions, it does not matter which widget the
    // event came from.
    mousePressEvent(static_cast<QMouseEvent*>(event));
    return true;
  }
  if (event->type() == QEvent::MouseMove) {
    mouseMoveEvent(static_cast<QMouseEvent*>(event));
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace cv
