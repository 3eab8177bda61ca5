#pragma once
#include <string>
#include <string_view>

#include "chat_line.h"

namespace cv {

// What the online game shows outside the board's Table: the chat window and the
// board's status and notice labels. Texts are UTF-8.
class NetView {
 public:
  virtual ~NetView() = default;
  // The board's StatusMsg label, made visible / hidden.
  virtual void ShowStatusMsg(std::string_view text) = 0;
  virtual void HideStatusMsg() = 0;
  // The board's notice label (Label9 element 0) over the board, made visible / hidden.
  virtual void ShowNotice(std::string_view text) = 0;
  virtual void HideNotice() = 0;
  // The chat window's Send button.
  virtual void EnableChatSend(bool enabled) = 0;
  virtual void ReplaceTranscript(std::string_view text) = 0;
  // Appends a line (the view adds the line break before it).
  virtual void AppendTranscript(std::string_view text) = 0;
  // A received chat line to show (or to act on: web address, sound, slap).
  virtual void ChatReceive(const ChatLine& line) = 0;
  // The opponent's avatar picture, a file name in the user folder.
  virtual void ShowAvatar(const std::string& file) = 0;
  // The chat window's received-icon picture hidden.
  virtual void HideIconPicture() = 0;
  virtual void CloseChat() = 0;
  // The Game menu's save dialog with its button reading "NET Save".
  virtual void RunNetSaveDialog() = 0;
  // The Game menu's restore dialog; false when the player cancelled it. A secure saved
  // game sets secureSave.
  virtual bool RunRestoreDialog(bool& secureSave) = 0;
};

}  // namespace cv
