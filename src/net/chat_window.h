#pragma once
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chat_geometry.h"
#include "chat_lists.h"
#include "chat_store.h"
#include "net_game.h"
#include "net_sockets.h"
#include "net_view.h"
#include "options/topmost.h"
#include "qt_net_link.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;
class QUrl;

namespace cv {

class BoardView;
class ChatAvatarView;
class LabelItem;
class PictureItem;
class Platform;

// What the chat window asks of the board window.
class ChatHost {
 public:
  virtual ~ChatHost() = default;
  virtual BoardView& Board() = 0;
  // The Game menu's save command during an online game (its button reads "NET Save").
  virtual void RunNetSaveDialog() = 0;
  // The Game menu's restore command; false when cancelled. secureSave: a saved
  // Internet game was restored.
  virtual bool RunRestoreDialog(bool& secureSave) = 0;
  // The connection dialog's help.
  virtual void OpenConnectHelp() = 0;
};

// frmChat: the chat window of an online game. It owns the sockets and the online game,
// shows the transcript, sends what the player types, picks or clicks, and shows what
// the other player sends, here and on the board.
class ChatWindow : public QWidget, public NetView {
 public:
  ChatWindow(Game& game, Records& records, Platform& platform, ChatHost& host, QWidget* parent = nullptr);
  ~ChatWindow() override;

  NetGame& net() { return net_; }
  NetSockets& sockets() { return sockets_; }

  // Starts an online game when none runs (the connection dialog, the socket, the
  // wait for the other side), ends it otherwise.
  void SetupInternet();
  // The program closes with an online game running: goodbye to the peer, then the end.
  void ExitOnline();
  // The window as it opens for an online game: the design fitted to the screen, at the
  // bottom of it, the stored texts read, the lists filled, kept on top.
  void Open();
  // The Send button: the input line goes to the peer as a chat line.
  void Send();

  // Keeps the window above all others, or lets it go back among them.
  void OnTop(bool flag);
  void GetIconList();
  void GetSoundList();
  // The chosen icon at the left of the input line, or (show false) none.
  void IconShow(bool show, const std::string& path);
  // Mode 4 fits the design to the screen; mode 5 step 2 grows by 1.25, step 3 shrinks by 0.8.
  void ScaleChatWindow(int mode, int step);
  void ArrangeChatButtons();
  void FitFrameLines();
  // The board's background picture or mat colour shown again behind the controls.
  void TileBackground();
  // The slap on the opponent's picture: its picture and sound, in the avatar view.
  void AvatarSlap();
  // Told after each slap.
  std::function<void()> onAvatarSlap;
  // Where the opponent's picture and the slap picture go; scaled with the window.
  QWidget* avatarArea() const { return avatarArea_; }

  bool ChatReduced() const { return ChatReduced_; }

  // NetView
  void ShowStatusMsg(std::string_view text) override;
  void HideStatusMsg() override;
  void ShowNotice(std::string_view text) override;
  void HideNotice() override;
  void EnableChatSend(bool enabled) override;
  void ReplaceTranscript(std::string_view text) override;
  void AppendTranscript(std::string_view text) override;
  void ChatReceive(const ChatLine& line) override;
  void ShowAvatar(const std::string& file) override;
  void HideIconPicture() override;
  void CloseChat() override;
  void RunNetSaveDialog() override { host_.RunNetSaveDialog(); }
  bool RunRestoreDialog(bool& secureSave) override { return host_.RunRestoreDialog(secureSave); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // A control placed in twips, as the window was designed; scaled with the window.
  struct Placed {
    QWidget* widget;
    TwipRect design, now;
    double designFont = 0, font = 0;  // points; 0 for a control without text
  };

  void StartOnline();
  void EndOnline();
  // Builds the controls (once) and their design places.
  void BuildControls();
  void Place(QWidget* widget, TwipRect design, double fontPoints);
  Placed& PlaceOf(const QWidget* widget);
  // Every control at its place in pixels, with its font.
  void ApplyPlaces();
  void ResetToDesign();
  int ScreenW() const;
  int ScreenH() const;
  void ShowTranscript();
  void ShowTranscriptSoon();
  void CaretToEnd();
  void OpenLink(const QUrl& address);
  void SetTooltip(int n);
  void EditStoredText(int n);
  void StoreEditedText();
  void StoredTextClicked(int n);
  void ChooseIcon(int row);
  void ChooseSound(int row);
  void ShowList(QListWidget* shown, QListWidget* hidden);
  void PinClicked();
  void SizeClicked();
  void StepFont(bool larger);
  // The board's received-icon picture, made on first use.
  PictureItem& BoardIcon();
  void WriteStoredTexts();
  void DragWindow(QMouseEvent* event);

  Game& g_;
  Records& records_;
  Platform& platform_;
  ChatHost& host_;
  QtNetLink link_;
  NetGame net_;
  NetSockets sockets_;
  Class1 topmost_;

  QTextBrowser* text1_;
  QLineEdit* text2_;
  QPushButton* command1_;
  QLabel* lblChat_ = nullptr;
  QWidget* picture1_ = nullptr;
  QLabel* imgIcon_ = nullptr;
  QPushButton *cmdIcon_ = nullptr, *cmdShowSounds_ = nullptr, *cmdOnTop_ = nullptr, *cmdSize_ = nullptr;
  std::array<QPushButton*, 2> cmdText_{};
  std::array<QPushButton*, kStoredTexts + 1> CmdChat_{};  // 1..20
  QLineEdit* txtbutton_ = nullptr;
  QListWidget *lstIcons_ = nullptr, *lstWavs_ = nullptr;
  std::array<QLabel*, 2> imgPin_{};
  std::array<QWidget*, 2> Line1_{}, Line2_{};
  QWidget* avatarArea_ = nullptr;
  ChatAvatarView* avatar_ = nullptr;
  std::vector<Placed> placed_;
  TwipRect window_;  // the window's own size now (left and top unused)
  double windowFont_ = 0;

  // Items on the board, made on first use; the board's scene deletes them if it goes first.
  QPointer<LabelItem> label9_;  // the notice over the board
  QPointer<PictureItem> boardIcon_;
  double keptSpeed_ = 0;
  bool speedKept_ = false;

  std::string transcript_;  // UTF-8, lines joined by CR LF
  bool transcriptDue_ = false;
  StoredTexts ButtonText_{};  // CmdChat(1..20)'s texts; they outlive the window's openings
  int ChatEditIndex = 0;
  bool IconMode = false;
  int chosenIcon_ = -1;  // the lstIcons position behind IconMode
  ChatList icons_, sounds_;
  std::string SoundFile;
  bool ChatReduced_ = false;
  bool pinToggle_ = false;
  bool opened_ = false;  // opened since the last close: the stored texts are to be written
  QPoint dragFrom_;      // where the press took the window, while dragging by hand
  bool dragging_ = false;  // the left button went down on the background or the title
  bool dragByHand_ = false;
};

}  // namespace cv
