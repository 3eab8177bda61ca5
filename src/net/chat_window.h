#pragma once
#include <QWidget>
#include <memory>
#include <string>

#include "net_game.h"
#include "net_sockets.h"
#include "net_view.h"
#include "qt_net_link.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace cv {

class BoardView;
class ChatAvatarView;
class LabelItem;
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
// shows the transcript and sends what the player types.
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
  // The Send button: the input line goes to the peer as a chat line.
  void Send();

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

 private:
  void StartOnline();
  void EndOnline();
  void CaretToEnd();

  Game& g_;
  Records& records_;
  Platform& platform_;
  ChatHost& host_;
  QtNetLink link_;
  NetGame net_;
  NetSockets sockets_;
  QPlainTextEdit* text1_;
  QLineEdit* text2_;
  QPushButton* command1_;
  LabelItem* label9_ = nullptr;  // the notice over the board, made on first use
  ChatAvatarView* avatar_;
  double keptSpeed_ = 0;
  bool speedKept_ = false;
};

}  // namespace cv
