#include "chat_window.h"

#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "board/board_items.h"
#include "board/board_view.h"
#include "chat_avatar_view.h"
#include "chat_case.h"
#include "connect_dialog.h"
#include "engine/text.h"
#include "records/records.h"

namespace cv {
namespace {

QString Q(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// The transcript keeps its lines with CR LF, as a text box of the game does.
constexpr int kTranscriptLimit = 4000, kTranscriptKeep = 3700;

}  // namespace

ChatWindow::ChatWindow(Game& game, Records& records, Platform& platform, ChatHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window),
      g_(game),
      records_(records),
      platform_(platform),
      host_(host),
      net_(game, records, link_, *this),
      sockets_(game, platform, link_, net_, *this),
      text1_(new QPlainTextEdit(this)),
      text2_(new QLineEdit(this)),
      command1_(new QPushButton(tr("Send"), this)),
      avatar_(new ChatAvatarView(game, records.net, this)) {
  setObjectName("frmChat");
  setWindowTitle(tr(" QZ Chat"));
  auto* title = new QLabel(tr(" QZ Chat"), this);
  title->setObjectName("lblChat");
  text1_->setObjectName("Text1");
  text1_->setReadOnly(true);
  text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text2_->setObjectName("Text2");
  command1_->setObjectName("Command1");
  command1_->setEnabled(false);
  auto* input = new QWidget(this);
  input->setObjectName("Picture1");
  auto* row = new QHBoxLayout(input);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(text2_);
  row->addWidget(command1_);
  auto* all = new QVBoxLayout(this);
  all->addWidget(title);
  auto* middle = new QHBoxLayout;
  middle->addWidget(text1_, 1);
  middle->addWidget(avatar_, 0, Qt::AlignBottom);
  all->addLayout(middle, 1);
  all->addWidget(input);
  resize(420, 300);
  connect(command1_, &QPushButton::clicked, this, &ChatWindow::Send);
  connect(text2_, &QLineEdit::returnPressed, this, &ChatWindow::Send);
}

ChatWindow::~ChatWindow() {
  if (label9_) delete label9_;
}

void ChatWindow::SetupInternet() {
  if (g_.netState == 0)
    StartOnline();
  else
    EndOnline();
}

void ChatWindow::StartOnline() {
  net_.LastChatSeq = 0;
  net_.ChatSeq = 0;
  HideStatusMsg();
  ConnectDialog dialog(platform_, g_.PlayerName, [this] { host_.OpenConnectHelp(); }, parentWidget());
  dialog.exec();
  const ConnectChoice& choice = dialog.Choice();
  if (!choice.go) {
    CloseChat();
    return;
  }
  g_.netState = 99;
  if (records_.match.MatchOn) records_.EndMatch();
  g_.state.Clear();
  g_.ClearBoard();
  if (QGraphicsObject* logo = host_.Board().Element("imgLogo")) logo->hide();
  g_.state.Turn = 0;
  net_.NetCode = 0;
  g_.netRole = choice.role;
  sockets_.NetPort = choice.port;
  sockets_.HostIP = choice.hostIP;
  text1_->clear();
  avatar_->Open(g_.netRole == 1);
  if (g_.netRole == 1) ReplaceTranscript(ConnectDialog::GetIPAddress());

  keptSpeed_ = g_.SpeedDelay;
  speedKept_ = true;
  g_.SpeedDelay = 0.01;  // the peer's moves fly at full speed
  sockets_.PeerWaitDone = 0;
  g_.table().ShowDealButton(false);
  show();
  raise();
  if (g_.netRole == 1) {
    text1_->setFocus();
    CaretToEnd();
  }
  net_.MyVersion = VersionText(1, 0, 0);
  if (g_.netRole == 1)
    sockets_.StartListening();
  else
    sockets_.ConnectToHost();
  const int expected = choice.role;
  if (g_.netRole != expected) {
    if (sockets_.ErrText.empty()) sockets_.ErrText = "Network connection failed.";
    platform_.MessageBox(sockets_.ErrText, "", MessageIcon::Exclamation);
    g_.netRole = 0;
    link_.Close(net_.ThisSocket);
    net_.NetCleanUp();
    return;
  }
  net_.WaitForPeer();
  if (g_.netState != 0)
    sockets_.PeerWaitDone = 1;
  else
    CloseChat();
}

void ChatWindow::EndOnline() {
  if (!platform_.AskYesNo("Do you want to end this Corvalle Online Game?", "TERMINATE Linmora Connection",
                          MessageIcon::Question))
    return;
  sockets_.SayGoodbye();
  if (g_.state.Turn != 0) net_.OfferSaveGame();
  net_.NetCleanUp();
  g_.netRole = 0;
  CloseChat();
}

void ChatWindow::ExitOnline() {
  if (g_.netState == 0) return;
  sockets_.SayGoodbye();
  link_.CloseAll();
  net_.NetCleanUp();
}

void ChatWindow::Send() {
  if (g_.netState == 99) return;
  const std::string typed(Trim(text2_->text().toStdString()));
  if (typed.empty()) return;
  if (g_.netState == 0 || link_.State(net_.ThisSocket) != SocketState::Connected) {
    platform_.MessageBox("You have to be connected to your opponent first!", "Corvalle Online",
                         MessageIcon::Critical);
    return;
  }
  const std::string body = typed == "<SLAP>" ? "<SMACK>" : typed;
  net_.SendChat(g_.PlayerName + ": " + body);
  if (g_.netState == 0) {
    CloseChat();
    return;
  }
  if (HasPrefixNoCase(typed, "<SMACK>")) avatar_->AvatarSlap();
  AppendTranscript(g_.PlayerName + ": " + typed);
  // A long talk keeps only its end.
  QString all = text1_->toPlainText();
  if (all.size() > kTranscriptLimit) text1_->setPlainText(all.right(kTranscriptKeep));
  CaretToEnd();
  text2_->clear();
}

void ChatWindow::CaretToEnd() {
  text1_->moveCursor(QTextCursor::End);
  text1_->verticalScrollBar()->setValue(text1_->verticalScrollBar()->maximum());
}

void ChatWindow::ShowStatusMsg(std::string_view text) {
  LabelItem* label = host_.Board().boardScene().StatusMsg;
  label->SetText(Q(text));
  label->show();
}

void ChatWindow::HideStatusMsg() { host_.Board().boardScene().StatusMsg->hide(); }

void ChatWindow::ShowNotice(std::string_view text) {
  BoardView& board = host_.Board();
  if (!label9_) {
    // Over the middle of the board, above every card.
    const QSize size(200, 40);
    label9_ = new LabelItem("Label9", 0, size, Qt::AlignCenter);
    label9_->SetFont(BoardFont(14, true));
    label9_->SetFill(QColor(255, 255, 192));
    label9_->SetBoxed(Qt::black);
    board.boardScene().scene().addItem(label9_);
    label9_->setZValue(1e6);
  }
  const QSize b = board.layout().board;
  label9_->setPos((b.width() - 200) / 2.0, (b.height() - 40) / 2.0);
  label9_->SetText(Q(text));
  label9_->show();
}

void ChatWindow::HideNotice() {
  if (label9_) label9_->hide();
}

void ChatWindow::EnableChatSend(bool enabled) { command1_->setEnabled(enabled); }

void ChatWindow::ReplaceTranscript(std::string_view text) {
  text1_->setPlainText(Q(text).replace("\r\n", "\n"));
  CaretToEnd();
}

void ChatWindow::AppendTranscript(std::string_view text) {
  text1_->appendPlainText(Q(text).replace("\r\n", "\n"));
  CaretToEnd();
}

void ChatWindow::ChatReceive(const ChatLine& line) {
  g_.RefusalShown = false;
  const std::string prefix = FromLatin1(line.prefix);
  const std::string text = FromLatin1(line.text);
  switch (line.kind) {
    case ChatLine::Kind::Dropped: return;
    case ChatLine::Kind::Sound:  // the file name without its extension
      g_.table().SetMessage("Sound from " + prefix + text.substr(0, text.size() >= 4 ? text.size() - 4 : 0));
      return;
    case ChatLine::Kind::Slap:
      avatar_->AvatarSlap();
      g_.table().SetMessage(prefix + "sent SLAP!");
      return;
    // A peer's web address is shown, never opened by itself.
    case ChatLine::Kind::WebAddress:
    case ChatLine::Kind::Shown: break;
  }
  AppendTranscript(prefix + text);
  const std::string data = g_.AppPath + "/Data/";
  if (prefix == "QZ: ") {
    platform_.PlaySoundFile(data + "~108.tmp");
    ShowStatusMsg(text);
  } else {
    platform_.PlaySoundFile(data + "~110.tmp");
    g_.table().SetMessage(text);
  }
}

void ChatWindow::ShowAvatar(const std::string& file) { avatar_->ScaleAvatar(file); }
void ChatWindow::HideIconPicture() {}

void ChatWindow::CloseChat() {
  if (speedKept_) {
    g_.SpeedDelay = keptSpeed_;
    speedKept_ = false;
  }
  hide();
}

}  // namespace cv
