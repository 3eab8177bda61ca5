#pragma once
#include <QWidget>
#include <functional>
#include <string>

class QLabel;

namespace cv {

class Game;
class NetScores;

// The chat window's picture of the opponent (ImgAvatar) with the slap picture (imgSlap)
// over it. A click slaps, Ctrl+click brings back the default picture for this
// connection, the right button imports another picture for this opponent.
class ChatAvatarView : public QWidget {
 public:
  ChatAvatarView(Game& game, NetScores& net, QWidget* parent = nullptr);

  // The picture file the player picks for Add_Avatars; "" when he cancels. The file
  // dialog unless replaced.
  using FileChooser = std::function<std::string()>;
  void SetFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }
  // The screen width in twips the avatar box follows; the widget's screen unless set.
  void SetScreenWidth(int twips);

  // A new online game: no opponent's picture yet; the host starts with the default one.
  void Open(bool host);
  // Shows "user/" + name fitted to the box. A picture that cannot be read leaves the
  // one on show, or the default picture when none is.
  void ScaleAvatar(const std::string& name);
  // The player picks a picture for the current opponent; it is copied into the user
  // folder and kept in the opponent's network record.
  void Add_Avatars();
  // The slap picture over the avatar and the slap sound.
  void AvatarSlap();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool ShowPicture(const std::string& name);
  void Arrange();
  void AvatarReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  void SlapClicked();

  Game& g_;
  NetScores& net_;
  QLabel* imgAvatar_;
  QLabel* imgSlap_;
  FileChooser chooser_;
  int screenW_;
  int avatarW_ = 0;  // twips; 0 while no picture is on show
};

}  // namespace cv
