// What the player does in the chat window: typing and sending, the stored-text buttons,
// the icon and sound lists, the slap.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "chat_send.h"
#include "chat_window.h"

#include "chat_avatar_view.h"
#include "engine/platform.h"
#include "user_files.h"

namespace cv {
namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

constexpr std::string_view kEditPrompt = "Enter button text:";

void FillList(QListWidget* list, const ChatList& entries, const std::string& folder, bool pictures) {
  list->clear();
  for (size_t i = 0; i < entries.entries.size(); ++i) {
    auto* item = new QListWidgetItem(Q(entries.entries[i]), list);
    if (pictures && !entries.files[i].empty()) item->setIcon(QIcon(Q(folder + entries.files[i])));
  }
  list->setCurrentRow(1);  // the prompt is the shown entry
}

}  // namespace

void ChatWindow::Send() {
  if (g_.netState == 99) return;
  const SendChoice choice{IconMode ? chosenIcon_ : -1, SoundFile};
  const std::optional<OutgoingChat> out = ComposeChat(text2_->text().toStdString(), choice, icons_, g_.PlayerName);
  if (!out) return;
  if (g_.netState == 0 || link_.State(net_.ThisSocket) != SocketState::Connected) {
    platform_.MessageBox("You have to be connected to your opponent first!", "Corvalle Online",
                         MessageIcon::Critical);
    return;
  }
  net_.SendChat(out->text);
  if (g_.netState == 0) {  // the peer was found gone while sending
    CloseChat();
    return;
  }
  if (out->playSound) platform_.PlaySoundFile(UserFolderPath(g_.AppPath, UserFolder::Sounds) + SoundFile);
  if (out->slapHere) AvatarSlap();
  AppendTranscript(out->echo);
  if (IconMode) IconShow(false, "None");
  text2_->clear();
}

void ChatWindow::AvatarSlap() {
  avatar_->AvatarSlap();
  if (onAvatarSlap) onAvatarSlap();
}

// ---------------------------------------------------------------- stored-text buttons

void ChatWindow::SetTooltip(int n) {
  const std::string& text = ButtonText_[n];
  CmdChat_[n]->setToolTip(text.empty() ? tr("Right-click button to store text") : Q(text));
}

void ChatWindow::EditStoredText(int n) {
  ChatEditIndex = n;
  txtbutton_->setText(ButtonText_[n].empty() ? Q(std::string(kEditPrompt)) : Q(ButtonText_[n]));
  // Above and a little right of the button, its height in the window's twips.
  const TwipRect button = PlaceOf(CmdChat_[n]).now;
  Placed& editor = PlaceOf(txtbutton_);
  editor.now.left = std::min(button.left + 200, window_.width - editor.now.width);
  editor.now.top = button.top - 300;
  ApplyPlaces();
  txtbutton_->show();
  txtbutton_->raise();
  txtbutton_->setFocus();
  txtbutton_->selectAll();
}

void ChatWindow::StoreEditedText() {
  if (ChatEditIndex < 1 || ChatEditIndex > kStoredTexts) return;
  ButtonText_[ChatEditIndex] = txtbutton_->text().toStdString();
  SetTooltip(ChatEditIndex);
  txtbutton_->hide();
}

void ChatWindow::StoredTextClicked(int n) {
  if (txtbutton_->isVisible()) {
    if (txtbutton_->text().toStdString() != kEditPrompt) StoreEditedText();
    txtbutton_->hide();
  }
  lstWavs_->hide();
  lstIcons_->hide();
  // Put in the input line for the player to send.
  text2_->setText(Q(ButtonText_[n]));
}

// ---------------------------------------------------------------- icons and sounds

void ChatWindow::GetIconList() {
  const std::string folder = UserFolderPath(g_.AppPath, UserFolder::Icons);
  icons_ = BuildChatList(ChatListKind::Icons, FolderFileNames(folder));
  FillList(lstIcons_, icons_, folder, true);
}

void ChatWindow::GetSoundList() {
  sounds_ = BuildChatList(ChatListKind::Sounds, FolderFileNames(UserFolderPath(g_.AppPath, UserFolder::Sounds)));
  FillList(lstWavs_, sounds_, "", false);
}

void ChatWindow::ShowList(QListWidget* shown, QListWidget* hidden) {
  hidden->hide();
  shown->show();
  shown->raise();
  shown->setFocus();
}

void ChatWindow::ChooseIcon(int row) {
  lstIcons_->hide();
  if (row < 0 || row >= static_cast<int>(icons_.files.size())) return;
  if (row == 0) {  // "(refresh)": read again and offered again
    GetIconList();
    ShowList(lstIcons_, lstWavs_);
    return;
  }
  if (row < kFirstListFile) return;
  IconShow(true, UserFolderPath(g_.AppPath, UserFolder::Icons) + icons_.files[row]);
  IconMode = true;
  chosenIcon_ = row;
  text2_->setFocus();
}

void ChatWindow::ChooseSound(int row) {
  IconShow(false, "None");  // a sound line carries no icon
  if (!lstWavs_->isVisible()) return;
  lstWavs_->hide();
  if (row < 0 || row >= static_cast<int>(sounds_.files.size())) return;
  if (row == 0) {
    GetSoundList();
    ShowList(lstWavs_, lstIcons_);
    return;
  }
  if (row < kFirstListFile) return;
  const std::string& name = sounds_.entries[row];
  SoundFile = sounds_.files[row];
  const std::string path = UserFolderPath(g_.AppPath, UserFolder::Sounds) + SoundFile;
  const bool slap = QString::fromStdString(name).toUpper() == "SLAP";
  text2_->setText(slap ? QString("<SLAP>") : Q("WAV " + name));
  // While connecting a choice is only heard here; a slap is heard as it goes.
  if (g_.netState == 99 || slap) platform_.PlaySoundFile(path);
  if (g_.netState != 99) Send();
}

void ChatWindow::IconShow(bool show, const std::string& path) {
  Placed& icon = PlaceOf(imgIcon_);
  if (show) {
    QPixmap picture(Q(path));
    // A picture that cannot be loaded leaves the one shown before.
    if (!picture.isNull()) imgIcon_->setPixmap(picture);
  } else {
    IconMode = false;
    chosenIcon_ = -1;
  }
  const InputLine line = IconShowLayout(show, PlaceOf(picture1_).now.width, icon.now.left, icon.now.width);
  Placed& input = PlaceOf(text2_);
  input.now.left = line.left;
  input.now.width = line.width;
  ApplyPlaces();
  imgIcon_->setVisible(show);
}

}  // namespace cv
