/*
 * Shows the opponent's avatar in the chat window with the slap picture over it, and handles mouse
 * releases on both through an event filter. The avatar's width in twips (avatarW_) and the screen
 * width feed Arrange, which sizes the widget and places both pictures; every call that changes
 * either one ends in Arrange. Pictures are read from the user folder, and an imported picture is
 * also written into the opponent's network score record.
 */
#include "chat_avatar_view.h"

#include <QCursor>
#include <QFileDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

#include "avatar.h"
#include "avatar_import.h"
#include "avatar_picture.h"
#include "cardart/card_drawing.h"
#include "engine/game.h"
#include "engine/text.h"
#include "records/net_scores.h"
#include "user_files.h"

namespace cv {
namespace {

std::string Problem(int number, const std::string& description) {
  return "Here's the problem:" + std::string(kCrLf) + "Error " + LeadingSpaceNumber(number) + std::string(kCrLf) +
         ": " + description;
}

// QFileDialog returns an empty string when the dialog is cancelled, which Add_Avatars takes as
// nothing chosen.
std::string ChooseWithDialog(QWidget* parent, const std::string& appPath) {
  return QFileDialog::getOpenFileName(parent, QObject::tr("Change/Import Avatar Pic"),
                                      QString::fromStdString(appPath + "/user"),
                                      QObject::tr("Pictures (*.jpg *.gif *.bmp *.JPG *.GIF *.BMP)"))
      .toStdString();
}

int ScreenTwips(const QWidget& w) {
  const QScreen* screen = w.screen();
  // Without a screen, a width of 800 pixels is assumed, which is 12000 twips and gives the smaller
  // box.
  return PixelsToTwips(screen ? screen->size().width() : 800);
}

}  // namespace

ChatAvatarView::ChatAvatarView(Game& game, NetScores& net, QWidget* parent)
    : QWidget(parent),
      g_(game),
      net_(net),
      imgAvatar_(new QLabel(this)),
      imgSlap_(new QLabel(this)),
      chooser_([this] { return ChooseWithDialog(this, g_.AppPath); }),
      screenW_(ScreenTwips(*this)) {
  imgAvatar_->setObjectName("ImgAvatar");
  imgAvatar_->setCursor(QCursor(OwnPixmap("mouse_avatar.png", devicePixelRatioF())));
  imgAvatar_->installEventFilter(this);
  imgSlap_->setObjectName("imgSlap");
  imgSlap_->setPixmap(OwnPixmap("slap.png", devicePixelRatioF()));
  imgSlap_->adjustSize();
  imgSlap_->setCursor(QCursor(OwnPixmap("mouse_slap.png", devicePixelRatioF())));
  imgSlap_->installEventFilter(this);
  imgSlap_->hide();
  // The widget is sized from screenW_, which the initialiser list has already set. With avatarW_
  // at 0 the avatar stays hidden.
  Arrange();
}

void ChatAvatarView::SetScreenWidth(int twips) {
  screenW_ = twips;
  Arrange();
}

void ChatAvatarView::Open(bool host) {
  imgSlap_->hide();
  // avatarW_ at 0 marks that nothing is on show, so a later failed ScaleAvatar falls back to the
  // default picture.
  imgAvatar_->clear();
  avatarW_ = 0;
  Arrange();
  if (host) ScaleAvatar(kDefaultAvatar);
}

void ChatAvatarView::ScaleAvatar(const std::string& name) {
  // The default is tried only when nothing is on show, so a picture already shown stays.
  if (!ShowPicture(name) && avatarW_ == 0) ShowPicture(kDefaultAvatar);
}

bool ChatAvatarView::ShowPicture(const std::string& name) {
  const std::optional<std::string> path = FindUserFile(g_.AppPath, UserFolder::User, name);
  if (!path) return false;
  const int box = AvatarBoxSize(screenW_);
  const std::optional<AvatarPicture> picture = LoadAvatarPicture(QString::fromStdString(*path), {box, box});
  if (!picture) return false;
  imgAvatar_->setPixmap(picture->pixmap);
  imgAvatar_->resize(picture->pixmap.size());
  // Arrange places the avatar by this twips width from AvatarSize, not by the pixmap's pixels.
  avatarW_ = picture->size.width;
  Arrange();
  return true;
}

void ChatAvatarView::Add_Avatars() {
  const std::string chosen = chooser_();
  if (chosen.empty()) return;
  Platform& platform = g_.platform();
  // Only a picture that can be shown is brought in and kept for the opponent.
  const int box = AvatarBoxSize(screenW_);
  // The picture is read first from where it was chosen, so a file that cannot be shown is never
  // copied. 481 and 75 are the error numbers put into the message.
  if (!LoadAvatarPicture(QString::fromStdString(chosen), {box, box})) {
    platform.MessageBox(Problem(481, "Invalid picture"), "", MessageIcon::Exclamation);
    return;
  }
  const AvatarImport imported = ImportAvatar(chosen, g_.AppPath);
  if (imported.file.empty()) {
    platform.MessageBox(Problem(75, imported.error), "", MessageIcon::Exclamation);
    return;
  }
  net_.OpponentPic = imported.file;
  ScaleAvatar(net_.OpponentPic);
  // With NetRecord 0 nothing is written. Otherwise the record is read, its avatar is replaced, and
  // it is written back.
  if (net_.NetRecord == 0) return;
  NetScoreRec rec = net_.Read(net_.NetRecord);
  rec.avatar = net_.OpponentPic;
  net_.Write(net_.NetRecord, rec);
}

void ChatAvatarView::AvatarSlap() {
  imgSlap_->show();
  imgSlap_->raise();
  g_.platform().PlaySoundFile(UserFolderPath(g_.AppPath, UserFolder::Sounds) + "slap.wav");
}

void ChatAvatarView::SlapClicked() {
  // Each click toggles the slap, and the sound plays only when the click hides it.
  imgSlap_->setHidden(!imgSlap_->isHidden());
  if (!imgSlap_->isHidden()) return;
  g_.platform().PlaySoundFile(g_.AppPath + "/Data/~118.tmp");
}

void ChatAvatarView::AvatarReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  if (button == Qt::RightButton) {
    Add_Avatars();
  } else if ((modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier) {
    // This connection only: the opponent's record keeps its picture.
    net_.OpponentPic = kDefaultAvatar;
    ScaleAvatar(net_.OpponentPic);
  } else {
    AvatarSlap();
  }
}

bool ChatAvatarView::eventFilter(QObject* watched, QEvent* event) {
  // Every release on either label is consumed here, while other events go on to QWidget.
  if (event->type() != QEvent::MouseButtonRelease) return QWidget::eventFilter(watched, event);
  const auto* mouse = static_cast<QMouseEvent*>(event);
  auto* label = static_cast<QWidget*>(watched);
  // A press that slid off the picture before its release does nothing.
  if (!label->rect().contains(mouse->position().toPoint())) return true;
  if (watched == imgAvatar_) AvatarReleased(mouse->button(), mouse->modifiers());
  if (watched == imgSlap_) SlapClicked();
  return true;
}

void ChatAvatarView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Arrange();
}

void ChatAvatarView::Arrange() {
  const int box = AvatarBoxSize(screenW_);
  // Example: box 1600 gives (160000 + 81) / 82 + 50 = 2002 twips, which is 133 pixels wide, and
  // 107 pixels high. Rounded back to twips the room is 1995 by 1605, so the avatar's left is 1995
  // - avatarW_ - 50.
  setFixedSize(TwipsToPixels(AvatarRoomWidth(box)), TwipsToPixels(box));
  const TwipSize room{PixelsToTwips(width()), PixelsToTwips(height())};
  imgAvatar_->move(TwipsToPixels(AvatarLeft(room.width, avatarW_)), 0);
  imgAvatar_->setVisible(avatarW_ != 0);
  const TwipSize slap{PixelsToTwips(imgSlap_->width()), PixelsToTwips(imgSlap_->height())};
  // The slap is placed from the avatar's pixel position turned back into twips, so it follows any
  // rounding there.
  const TwipPoint at = SlapPlacement(PixelsToTwips(imgAvatar_->x()), room, slap);
  imgSlap_->move(TwipsToPixels(at.left), TwipsToPixels(at.top));
}

}  // namespace cv
