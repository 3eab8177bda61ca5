/*
 * The chat window of an online game. It runs the connect dialog and starts or ends the connection
 * through its network and socket members. It turns each recognised received line into transcript
 * text, sounds, a slap, or an icon and message on the board, and it keeps the transcript as UTF-8
 * text that is redrawn on the next event-loop pass. It creates a notice label and an icon picture
 * in the board's scene on first use and removes them itself. It saves the chat buttons' texts on
 * closing, but only after an opening.
 */
#include "chat_window.h"

#include <QDir>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>

#include "board/board_items.h"
#include "board/board_view.h"
#include "chat_avatar_view.h"
#include "chat_received.h"
#include "chat_text.h"
#include "commands/browser.h"
#include "connect_dialog.h"
#include "engine/text.h"
#include "records/records.h"
#include "user_files.h"

namespace cv {
namespace {

QString Q(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// The received icon stands above the message text, which starts three lines down.
constexpr int kBoardIconSize = 44;

}  // namespace

ChatWindow::ChatWindow(Game& game, Records& records, Platform& platform, ChatHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window),
      g_(game),
      records_(records),
      platform_(platform),
      host_(host),
      net_(game, records, link_, *this),
      sockets_(game, platform, link_, net_, *this),
      text1_(new QTextBrowser(this)),
      text2_(new QLineEdit(this)),
      command1_(new QPushButton(tr("Send"), this)) {
  setObjectName("frmChat");
  setWindowTitle(tr(" QZ Chat"));
  BuildControls();
  avatar_ = new ChatAvatarView(game, records.net, avatarArea_);
  auto* avatarBox = new QVBoxLayout(avatarArea_);
  avatarBox->setContentsMargins(0, 0, 0, 0);
  avatarBox->addWidget(avatar_, 0, Qt::AlignTop | Qt::AlignRight);
  ResetToDesign();
  // The chat follows the board into and out of the minimised state.
  if (parent) parent->installEventFilter(this);
}

// The notice label and the board icon live in the board's scene, not under this widget, so they
// are deleted here; WriteStoredTexts does nothing unless the window was opened.
ChatWindow::~ChatWindow() {
  WriteStoredTexts();
  delete label9_.data();
  delete boardIcon_.data();
}

void ChatWindow::SetupInternet() {
  // A netState of 0 means no game is online, so the same command either starts one or offers to
  // end it.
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
  // Cancelling the dialog closes the chat before anything of the game is changed.
  if (!choice.go) {
    CloseChat();
    return;
  }
  g_.netState = 99;
  // Any match in progress ends and the board is cleared before the role and port are taken from
  // the dialog.
  if (records_.match.MatchOn) records_.EndMatch();
  g_.state.Clear();
  g_.ClearBoard();
  if (QGraphicsObject* logo = host_.Board().Element("imgLogo")) logo->hide();
  g_.state.Turn = 0;
  net_.NetCode = 0;
  g_.netRole = choice.role;
  sockets_.NetPort = choice.port;
  sockets_.HostIP = choice.hostIP;
  ReplaceTranscript("");
  avatar_->Open(g_.netRole == 1);
  if (g_.netRole == 1) ReplaceTranscript(ConnectDialog::GetIPAddress());

  // The player's own speed is kept so that CloseChat can put it back when the chat closes.
  keptSpeed_ = g_.SpeedDelay;
  speedKept_ = true;
  g_.SpeedDelay = 0.01;  // the peer's moves fly at full speed
  sockets_.PeerWaitDone = 0;
  g_.table().ShowDealButton(false);
  Open();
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
  // If netRole no longer equals the chosen role after listening or connecting, this counts as a
  // failure. The error is shown, the socket is closed and the network state is cleaned up, and the
  // chat stays open.
  if (g_.netRole != expected) {
    if (sockets_.ErrText.empty()) sockets_.ErrText = "Network connection failed.";
    platform_.MessageBox(sockets_.ErrText, "", MessageIcon::Exclamation);
    g_.netRole = 0;
    link_.Close(net_.ThisSocket);
    net_.NetCleanUp();
    return;
  }
  net_.WaitForPeer();
  // When the wait ends with netState back at 0, no game started, and the chat closes.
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
  // A nonzero Turn means a game is under way, so saving it is offered before cleanup.
  if (g_.state.Turn != 0) net_.OfferSaveGame();
  net_.NetCleanUp();
  g_.netRole = 0;
  CloseChat();
}

void ChatWindow::ExitOnline() {
  // Unlike EndOnline, it asks nothing and closes every link, and it leaves the chat window as it
  // is.
  if (g_.netState == 0) return;
  sockets_.SayGoodbye();
  link_.CloseAll();
  net_.NetCleanUp();
}

void ChatWindow::ShowStatusMsg(std::string_view text) {
  LabelItem* label = host_.Board().boardScene().StatusMsg;
  label->SetText(Q(text));
  label->show();
}

void ChatWindow::HideStatusMsg() { host_.Board().boardScene().StatusMsg->hide(); }

void ChatWindow::ShowNotice(std::string_view text) {
  BoardView& board = host_.Board();
  // The label is made once and kept. Each call re-centres it on the board's current size, so an
  // 800 by 600 board puts its 200 by 40 box at 300, 280.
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
  transcript_ = text;
  ShowTranscriptSoon();
}

void ChatWindow::AppendTranscript(std::string_view text) {
  transcript_ = AppendToTranscript(transcript_, text);
  ShowTranscriptSoon();
}

void ChatWindow::ShowTranscriptSoon() {
  // Lines that arrive together are laid out once, so a flood of them cannot stall the window.
  if (transcriptDue_) return;
  transcriptDue_ = true;
  QTimer::singleShot(0, this, [this] {
    // The flag is cleared before drawing so that any later append schedules a fresh pass.
    transcriptDue_ = false;
    ShowTranscript();
  });
}

void ChatWindow::ChatReceive(const ChatLine& line) {
  // The board's message label is about to change.
  g_.RefusalShown = false;
  switch (line.kind) {
    case ChatLine::Kind::Dropped: return;
    case ChatLine::Kind::Sound: {
      const std::string_view sound = std::string_view(line.text).substr(4);  // after "WAV "
      g_.table().SetMessage(SoundMessage(line.prefix, sound));
      // The sound is looked up in the user's sound folder; when it is not there, only the message
      // shows.
      if (const auto file = FindUserFile(g_.AppPath, UserFolder::Sounds, FromLatin1(Trim(sound))))
        platform_.PlaySoundFile(*file);
      return;
    }
    case ChatLine::Kind::Slap:
      AvatarSlap();
      g_.table().SetMessage(SlapMessage(line.prefix));
      return;
    case ChatLine::Kind::WebAddress:
      // Shown as a link; it opens only when the player asks for it and confirms.
      AppendTranscript(ReceivedForDisplay(line.prefix) + ReceivedForDisplay(line.text));
      return;
    case ChatLine::Kind::Shown: break;
  }
  std::optional<std::string> caption;
  if (!line.icon.empty()) {
    PictureItem& icon = BoardIcon();
    const auto file = FindUserFile(g_.AppPath, UserFolder::Icons, FromLatin1(line.icon));
    QPixmap picture;
    if (file) picture.load(QString::fromStdString(*file));
    // A big picture is shown at icon size; one that cannot be loaded leaves the old one.
    if (picture.width() > kBoardIconSize || picture.height() > kBoardIconSize)
      picture = picture.scaled(kBoardIconSize, kBoardIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // A missing file blanks the picture, while the caption still names the file with " Picture not
    // found!".
    if (!file)
      icon.SetPicture(QPixmap());
    else if (!picture.isNull())
      icon.SetPicture(picture);
    icon.show();
    caption = IconCaption(line.icon, file.has_value());
  }
  const ReceivedTexts shown = ShownLineTexts(line.prefix, line.text, caption);
  AppendTranscript(shown.transcript);
  const std::string data = g_.AppPath + "/Data/";
  // Notices and ordinary lines play different sound files from Data, and a notice goes to the
  // status message rather than the board's message label.
  if (shown.notice) {
    platform_.PlaySoundFile(data + "~108.tmp");
    ShowStatusMsg(shown.board);
  } else {
    platform_.PlaySoundFile(data + "~110.tmp");
    g_.table().SetMessage(shown.board);
  }
}

void ChatWindow::ShowTranscript() {
  // Built as plain text runs, never parsed as markup: what the peer sends stays text.
  text1_->clear();
  QTextCursor cursor(text1_->document());
  const QTextCharFormat plain;
  QTextCharFormat link;
  link.setAnchor(true);
  link.setFontUnderline(true);
  link.setForeground(palette().link());
  std::string_view rest = transcript_;
  // Lines are separated by CR LF; each line after the first opens a new block, and a transcript
  // without CR LF is one line.
  for (bool first = true;; first = false) {
    const size_t end = rest.find(kCrLf);
    const std::string_view line = rest.substr(0, end);
    if (!first) cursor.insertBlock();
    // A line "name: address" offers the address as a link.
    const size_t colon = line.find(": ");
    const std::string target = colon == std::string_view::npos ? "" : WebLinkTarget(line.substr(colon + 2));
    if (target.empty()) {
      cursor.insertText(Q(line), plain);
    } else {
      cursor.insertText(Q(line.substr(0, colon + 2)), plain);
      link.setAnchorHref(Q(target));
      cursor.insertText(Q(line.substr(colon + 2)), link);
    }
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + kCrLf.size());
  }
  CaretToEnd();
}

void ChatWindow::CaretToEnd() {
  text1_->moveCursor(QTextCursor::End);
  text1_->verticalScrollBar()->setValue(text1_->verticalScrollBar()->maximum());
}

void ChatWindow::OpenLink(const QUrl& address) {
  const std::string shown = address.toString().toStdString();
  // The address is shown in full and is opened only after a yes.
  if (!platform_.AskYesNo("Open this web address in your browser?\r\n\r\n" + shown +
                              "\r\n\r\nOnly open addresses from people you trust.",
                          "Corvalle Online", MessageIcon::Question))
    return;
  LaunchBrowser(platform_, address);
}

PictureItem& ChatWindow::BoardIcon() {
  // The icon is created once, at the top of the message label and as wide as it, and it starts
  // hidden.
  if (!boardIcon_) {
    const QRect message = host_.Board().layout().lblMessage;
    boardIcon_ = new PictureItem("imgIcon", -1, QRect(message.topLeft(), QSize(message.width(), kBoardIconSize)), true);
    host_.Board().boardScene().scene().addItem(boardIcon_);
    boardIcon_->setZValue(1e6);
    boardIcon_->hide();
  }
  return *boardIcon_;
}

void ChatWindow::ShowAvatar(const std::string& file) { avatar_->ScaleAvatar(file); }

void ChatWindow::HideIconPicture() {
  if (boardIcon_) boardIcon_->hide();
}

void ChatWindow::CloseChat() {
  // speedKept_ makes the restore happen once, however many times the chat is closed.
  if (speedKept_) {
    g_.SpeedDelay = keptSpeed_;
    speedKept_ = false;
  }
  if (opened_) {
    // The texts are written before opened_ is cleared, since WriteStoredTexts writes nothing once
    // it is false.
    WriteStoredTexts();
    opened_ = false;
    topmost_.SetOnTop(false);
    IconShow(false, "None");
  }
  hide();
}

void ChatWindow::WriteStoredTexts() {
  // Only texts that were read at the opening go back: a setup cancelled before the
  // window opened must not blank the file.
  if (!opened_) return;
  const std::string folder = UserFolderPath(g_.AppPath, UserFolder::User);
  QDir().mkpath(QString::fromStdString(folder));
  SaveStoredTexts(folder + "Chat.sav", ButtonText_);
}

}  // namespace cv
