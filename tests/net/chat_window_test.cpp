// The chat window as the players use it: two online games in one process over real
// sockets on 127.0.0.1, each with its own chat window and board. Every wait is bounded.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "app/event_pause.h"
#include "board/appearance.h"
#include "board/board_items.h"
#include "board/board_view.h"
#include "board/layout.h"
#include "home.h"
#include "net/chat_window.h"
#include "records/records.h"
#include "support/event_wait.h"
#include "support/fakes.h"
#include "support/widgets.h"

namespace cv {
namespace {

namespace fs = std::filesystem;

class LoopPlatform : public test::RecordingPlatform {
 public:
  void Pause(double seconds) override { pause_.Pause(seconds); }
  void WaitForEvents() override { EventPause::WaitForEvents(); }
  bool Played(const std::string& fileEnd) const {
    for (const std::string& s : sounds)
      if (s.ends_with(fileEnd)) return true;
    return false;
  }

 private:
  EventPause pause_;
};

// Notes the web pages the desktop was asked to open instead of opening them.
class PageCatcher : public QObject {
  Q_OBJECT
 public:
  PageCatcher() {
    QDesktopServices::setUrlHandler("http", this, "Open");
    QDesktopServices::setUrlHandler("https", this, "Open");
  }
  ~PageCatcher() override {
    QDesktopServices::unsetUrlHandler("http");
    QDesktopServices::unsetUrlHandler("https");
  }
  std::vector<QUrl> opened;
 public Q_SLOTS:
  void Open(const QUrl& url) { opened.push_back(url); }
};

// A small picture; the name's extension need not match its content.
void WritePicture(const std::string& path, QColor colour) {
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(colour);
  ASSERT_TRUE(image.save(QString::fromStdString(path), "PNG"));
}

void Touch(const std::string& path) { std::ofstream(path) << "RIFF"; }

// One program: its folder with icons and sounds, board, game, records and chat window.
struct Side : ChatHost {
  Side(const char* name, int role) {
    fs::create_directories(home.path + "/user/Icons");
    fs::create_directories(home.path + "/user/Sounds");
    WritePicture(home.path + "/user/Icons/Wink.gif", Qt::yellow);
    WritePicture(home.path + "/user/Icons/Angry.jpg", Qt::red);
    for (const char* sound : {"ding.wav", "slap.wav", "Tada.WAV"}) Touch(home.path + "/user/Sounds/" + sound);
    view.SetGame(&game);
    game.AppPath = home.path;
    game.SpeedDelay = 0;
    EXPECT_EQ(records.Open(), Records::OpenResult::Ready);
    records.players.ChoosePlayer(name);
    game.PlayerName = name;
    game.netRole = role;
    chat = std::make_unique<ChatWindow>(game, records, platform, *this, &board);
    chat->net().MyVersion = VersionText(1, 0, 0);
    chat->sockets().listenAddress = QHostAddress::LocalHost;
    chat->onAvatarSlap = [this] { ++slapsShown; };
  }
  ~Side() override { chat.reset(); }

  BoardView& Board() override { return view; }
  void RunNetSaveDialog() override {}
  bool RunRestoreDialog(bool&) override { return false; }
  void OpenConnectHelp() override {}

  template <typename W = QWidget>
  W* Control(const char* name, int index = -1) { return test::Control<W>(*chat, name, index); }
  QString Transcript() { return Control<QTextBrowser>("Text1")->toPlainText(); }
  QString LastLine() { return Transcript().section('\n', -1); }
  void Type(const QString& text) {
    auto* input = Control<QLineEdit>("Text2");
    input->setText(text);
    test::Key(input, Qt::Key_Return);
  }
  void Choose(const char* list, const QString& entry) {
    auto* l = Control<QListWidget>(list);
    const auto found = l->findItems(entry, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << entry.toStdString();
    Q_EMIT l->itemClicked(found.front());
  }
  PictureItem* BoardIcon() { return dynamic_cast<PictureItem*>(Find("imgIcon")); }
  QGraphicsObject* Find(const char* name) {
    for (QGraphicsItem* item : view.boardScene().scene().items())
      if (auto* o = item->toGraphicsObject(); o && o->objectName() == name) return o;
    return nullptr;
  }

  test::TempHome home;
  LoopPlatform platform;
  QWidget board;  // the board window the chat follows
  BoardView view{LayoutBaseFor(12000, false)};
  Game game{view, platform};
  Records records{game};
  std::unique_ptr<ChatWindow> chat;
  int slapsShown = 0;
};

using ::test::Until;

class ChatWindows : public ::testing::Test {
 protected:
  // Both windows open and the two programs past their handshake.
  void Connect() {
    for (Side* s : {host.get(), remote.get()}) {
      s->game.netState = 99;
      s->chat->Open();
    }
    host->chat->sockets().NetPort = 0;
    host->chat->sockets().StartListening();
    remote->chat->sockets().HostIP = "127.0.0.1";
    remote->chat->sockets().NetPort = host->chat->sockets().ListeningPort();
    remote->chat->sockets().ConnectToHost();
    ASSERT_TRUE(Until([&] { return host->game.OpponentName == "Remo" && remote->game.OpponentName == "Hosta"; }));
    QCoreApplication::processEvents();  // what the handshake showed is on screen
  }
  // Waits until the side's transcript's last line is `line`.
  void ExpectLastLine(Side& side, const QString& line) {
    EXPECT_TRUE(Until([&] { return side.LastLine() == line; })) << side.LastLine().toStdString();
  }

  std::unique_ptr<Side> host = std::make_unique<Side>("Hosta", 1);
  std::unique_ptr<Side> remote = std::make_unique<Side>("Remo", 0);
};

TEST_F(ChatWindows, StoredTextsAreEditedUsedAndKeptAcrossOpenings) {
  Side& s = *host;
  s.game.netState = 99;
  s.chat->Open();
  auto* editor = s.Control<QLineEdit>("txtbutton");
  auto* input = s.Control<QLineEdit>("Text2");
  const auto tip = [&](int n) { return s.Control("CmdChat", n)->toolTip().toStdString(); };
  const auto rightClick = [&](int n) {
    test::Mouse(s.Control("CmdChat", n), QEvent::MouseButtonPress, Qt::RightButton);
  };
  EXPECT_EQ(tip(1), "Right-click button to store text");

  // Typed text and Enter store it; the button then fills the input line without sending.
  rightClick(3);
  ASSERT_TRUE(editor->isVisible());
  EXPECT_EQ(editor->text(), "Enter button text:");
  EXPECT_EQ(editor->selectedText(), editor->text());
  editor->setText("Good luck!   ");
  test::Key(editor, Qt::Key_Return);
  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(tip(3), "Good luck!   ");
  test::Click(*s.chat, "CmdChat", 3);
  EXPECT_EQ(input->text(), "Good luck!   ");
  EXPECT_EQ(s.chat->net().ChatSeq, 0);

  // Enter keeps even the prompt; a click elsewhere keeps a typed text but not the prompt.
  rightClick(4);
  test::Key(editor, Qt::Key_Return);
  EXPECT_EQ(tip(4), "Enter button text:");
  rightClick(5);
  test::Click(*s.chat, "CmdChat", 5);
  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(tip(5), "Right-click button to store text");
  rightClick(6);
  editor->setText("Nice move");
  test::Click(*s.chat, "CmdChat", 3);
  EXPECT_EQ(tip(6), "Nice move");
  // The pointer on the input line closes the editor without storing.
  rightClick(7);
  editor->setText("lost");
  QEvent enter(QEvent::Enter);
  QCoreApplication::sendEvent(input, &enter);
  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(tip(7), "Right-click button to store text");
  // The editor holds no more than a record.
  rightClick(8);
  editor->setText(QString(150, 'x'));
  EXPECT_EQ(editor->text().size(), 100);

  s.chat->CloseChat();
  const std::string file = s.home.path + "/user/Chat.sav";
  ASSERT_EQ(fs::file_size(file), 2000u);

  // Another program run reads them back, trailing blanks gone.
  auto again = std::make_unique<ChatWindow>(s.game, s.records, s.platform, s, &s.board);
  // A setup cancelled before the window opened writes nothing over the file.
  again->CloseChat();
  ASSERT_EQ(fs::file_size(file), 2000u);
  again->Open();
  EXPECT_EQ(test::Control(*again, "CmdChat", 3)->toolTip(), "Good luck!");
  EXPECT_EQ(test::Control(*again, "CmdChat", 4)->toolTip(), "Enter button text:");
  EXPECT_EQ(test::Control(*again, "CmdChat", 6)->toolTip(), "Nice move");
  EXPECT_EQ(test::Control(*again, "CmdChat", 5)->toolTip(), "Right-click button to store text");
}

TEST_F(ChatWindows, ListsOfferTheFilesWithRefreshAndPrompt) {
  host->chat->Open();
  auto entries = [&](const char* name) {
    QStringList all;
    auto* list = host->Control<QListWidget>(name);
    for (int i = 0; i < list->count(); ++i) all << list->item(i)->text();
    return all;
  };
  EXPECT_EQ(entries("lstIcons"), (QStringList{"(refresh)", "-Select Icon:", "Angry", "Wink"}));
  EXPECT_EQ(entries("lstWavs"), (QStringList{"(refresh)", "-Select Sound:", "ding", "slap", "Tada"}));
  // A file put in the folder shows after "(refresh)".
  WritePicture(host->home.path + "/user/Icons/Cool.GIF", Qt::blue);
  test::Click(*host->chat, "cmdIcon");
  EXPECT_TRUE(host->Control("lstIcons")->isVisible());
  host->Choose("lstIcons", "(refresh)");
  EXPECT_EQ(entries("lstIcons"), (QStringList{"(refresh)", "-Select Icon:", "Angry", "Cool", "Wink"}));
  // Each button shows its own list and hides the other.
  test::Click(*host->chat, "cmdShowSounds");
  EXPECT_TRUE(host->Control("lstWavs")->isVisible());
  EXPECT_FALSE(host->Control("lstIcons")->isVisible());
}

TEST_F(ChatWindows, IconLinesGoBothWaysAndShowOnTheBoard) {
  Connect();
  // The host picks an icon: it stands left of a narrower input line until the line goes.
  auto* input = host->Control<QLineEdit>("Text2");
  const int fullWidth = input->width();
  test::Click(*host->chat, "cmdIcon");
  host->Choose("lstIcons", "Wink");
  EXPECT_TRUE(host->Control("imgIcon")->isVisible());
  EXPECT_LT(input->width(), fullWidth);
  EXPECT_GT(input->x(), 0);
  host->Type("hello there");
  ExpectLastLine(*remote, "Hosta: PIC <Wink> hello there");
  ExpectLastLine(*host, "Hosta: PIC <Wink> hello there");
  EXPECT_FALSE(host->Control("imgIcon")->isVisible());
  EXPECT_EQ(input->width(), fullWidth);
  EXPECT_EQ(input->text(), "");
  // The receiver's board shows the picture, and the text below it.
  PictureItem* icon = remote->BoardIcon();
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->isVisible());
  EXPECT_EQ(icon->picture().toImage().pixelColor(4, 4), QColor(Qt::yellow));
  EXPECT_EQ(QString::fromStdString(remote->game.table().Message()).trimmed(), "hello there");
  EXPECT_TRUE(remote->game.table().Message().starts_with("\n\n\n") ||
              remote->game.table().Message().starts_with("\r\n\r\n\r\n"));
  EXPECT_TRUE(remote->platform.Played("/Data/~110.tmp"));
  test::Click(*remote->chat, "cmdIcon");
  test::Shot(*remote->chat, "chat_talk");
  remote->view.resize(800, 600);
  test::Shot(remote->view, "chat_board_icon");

  // An emoticon picks its icon; the line goes without it, the echo shows it as typed.
  remote->Type("see you ;-) later");
  ExpectLastLine(*host, "Remo: PIC <Wink> see you  later");
  ExpectLastLine(*remote, "Remo: PIC <Wink> see you ;-) later");

  // Backspace in an empty line takes a chosen icon back.
  remote->Choose("lstIcons", "Angry");
  EXPECT_TRUE(remote->Control("imgIcon")->isVisible());
  test::Key(remote->Control("Text2"), Qt::Key_Backspace);
  EXPECT_FALSE(remote->Control("imgIcon")->isVisible());

  // Icon names from the other side only ever name a file of the icon folder.
  WritePicture(remote->home.path + "/user/secret.gif", Qt::green);
  const struct {
    const char* sent;
    const char* shown;
  } names[] = {
      {"Remo: ICO nothere.gif!hi", "Remo: PIC <nothere.gif Picture not found!> hi"},
      {"Remo: ICO ../secret.gif!hi", "Remo: PIC <../secret.gif Picture not found!> hi"},
      {"Remo: ICO wink.GIF!case", "Remo: PIC <wink> case"},
  };
  for (const auto& n : names) {
    remote->chat->net().SendChat(n.sent);
    ExpectLastLine(*host, n.shown);
  }
  ASSERT_NE(host->BoardIcon(), nullptr);
  EXPECT_TRUE(host->BoardIcon()->isVisible());
}

TEST_F(ChatWindows, SoundsAndSlapsArePlayedAndToldNotWritten) {
  Connect();
  const QString before = host->Transcript();
  remote->Choose("lstWavs", "ding");  // the list need not be open: a choice by code does nothing
  EXPECT_EQ(remote->chat->net().ChatSeq, 0);
  test::Click(*remote->chat, "cmdShowSounds");
  remote->Choose("lstWavs", "ding");
  ASSERT_TRUE(Until([&] { return host->game.table().Message() == "Sound from Remo: ding"; }));
  EXPECT_TRUE(host->platform.Played("/user/Sounds/ding.wav"));
  EXPECT_EQ(host->Transcript(), before);
  ExpectLastLine(*remote, "Sent: WAV ding");
  EXPECT_TRUE(remote->platform.Played("/user/Sounds/ding.wav"));

  // A "WAV " line sends the sound chosen last, whatever word was typed.
  host->platform.sounds.clear();
  remote->Type("WAV trumpets");
  ExpectLastLine(*remote, "Sent: WAV trumpets");
  ASSERT_TRUE(Until([&] { return host->platform.Played("/user/Sounds/ding.wav"); }));

  // The slap entry sends the slap; the other side's avatar is slapped.
  test::Click(*remote->chat, "cmdShowSounds");
  remote->Choose("lstWavs", "slap");
  ASSERT_TRUE(Until([&] { return host->game.table().Message() == "Remo: sent SLAP!"; }));
  EXPECT_EQ(host->slapsShown, 1);
  EXPECT_TRUE(host->platform.Played("/user/Sounds/slap.wav"));
  ExpectLastLine(*remote, "Sent: You slapped your opponent! ");
  EXPECT_EQ(remote->slapsShown, 0);

  // Typed slaps: "<SMACK>" slaps here too; a lower-case slap still slaps there.
  const struct {
    const char* typed;
    const char* echo;
    int slapsHere;
  } slaps[] = {
      {"<SMACK>", "Sent: Smack Slap! (Ouch!) ", 1},
      {"<slap>", "Sent: You slapped your opponent! ", 0},
  };
  for (const auto& slap : slaps) {
    SCOPED_TRACE(slap.typed);
    const int shownThere = remote->slapsShown, shownHere = host->slapsShown;
    remote->game.table().SetMessage("");
    host->Type(slap.typed);
    ASSERT_TRUE(Until([&] { return remote->slapsShown == shownThere + 1; }));
    EXPECT_EQ(remote->game.table().Message(), "Hosta: sent SLAP!");
    ExpectLastLine(*host, slap.echo);
    EXPECT_EQ(host->slapsShown, shownHere + slap.slapsHere);
  }
}

TEST_F(ChatWindows, AChoiceWhileConnectingIsOnlyHeard) {
  host->game.netState = 99;
  host->chat->Open();
  test::Click(*host->chat, "cmdShowSounds");
  host->Choose("lstWavs", "Tada");
  EXPECT_TRUE(host->platform.Played("/user/Sounds/Tada.WAV"));
  EXPECT_EQ(host->Control<QLineEdit>("Text2")->text(), "WAV Tada");
  EXPECT_EQ(host->chat->net().ChatSeq, 0);
}

TEST_F(ChatWindows, AFloodOfLongLinesKeepsTheTranscriptCutAndTheWindowWorking) {
  Connect();
  const std::string filler(500, 'z');
  constexpr int kLines = 2000;
  for (int i = 1; i <= kLines; ++i) remote->chat->net().SendChat("Remo: " + std::to_string(i) + " " + filler);
  const QString last = "Remo: 2000 " + QString(300 - 5, 'z') + "...";
  ASSERT_TRUE(Until([&] { return host->LastLine() == last; }, 60)) << host->LastLine().left(20).toStdString();
  // The text box shows each CR LF as one line end: at most 4000 characters with them.
  const QString shown = host->Transcript();
  EXPECT_LE(shown.size() + shown.count('\n'), 4000);
  EXPECT_GE(shown.size() + shown.count('\n'), 3000);
  EXPECT_EQ(QString::fromStdString(host->game.table().Message()), QString("2000 ") + QString(300 - 5, 'z') + "...");
  // The window still answers.
  host->Type("still here");
  ExpectLastLine(*remote, "Hosta: still here");
}

TEST_F(ChatWindows, AReceivedWebAddressOpensOnlyWhenThePlayerConfirms) {
  Connect();
  PageCatcher pages;
  remote->chat->net().SendChat("Remo: http://example.com/page?x=1");
  remote->chat->net().SendChat("Remo: http://user@evil.example/");
  // Markup is shown as the text it is.
  remote->chat->net().SendChat("Remo: <a href=\"http://evil.example/\">click</a>");
  ExpectLastLine(*host, "Remo: <a href=\"http://evil.example/\">click</a>");
  EXPECT_TRUE(pages.opened.empty());

  std::vector<QString> links;
  for (QTextBlock b = host->Control<QTextBrowser>("Text1")->document()->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isAnchor()) links.push_back(it.fragment().charFormat().anchorHref());
  ASSERT_EQ(links, std::vector<QString>{"http://example.com/page?x=1"});

  auto* text1 = host->Control<QTextBrowser>("Text1");
  host->platform.answers = {false, true};
  Q_EMIT text1->anchorClicked(QUrl(links.front()));
  EXPECT_TRUE(pages.opened.empty());
  Q_EMIT text1->anchorClicked(QUrl(links.front()));
  ASSERT_EQ(pages.opened.size(), 1u);
  EXPECT_EQ(pages.opened.front().toString(), links.front());
  ASSERT_EQ(host->platform.questions.size(), 2u);
  EXPECT_NE(host->platform.questions.front().find("http://example.com/page?x=1"), std::string::npos);
}

TEST_F(ChatWindows, SendingUnconnectedTellsThePlayerAndKeepsTheText) {
  host->game.netState = 0;
  host->chat->Open();
  host->Type("anyone?");
  EXPECT_EQ(host->platform.boxes, std::vector<std::string>{"Corvalle Online|You have to be connected to your opponent first!"});
  EXPECT_EQ(host->Control<QLineEdit>("Text2")->text(), "anyone?");
}

TEST_F(ChatWindows, WindowControlsPinSizeTextDragAndFollowTheBoard) {
  Side& s = *host;
  ChatWindow& w = *s.chat;
  // The pin button shows the upright pin (imgPin 0) or the lying one (1).
  auto pinShows = [&](int i) {
    const QImage pin = s.Control<QLabel>("imgPin", i)->pixmap().toImage();
    const QIcon icon = s.Control<QPushButton>("cmdOnTop")->icon();
    return !icon.isNull() && icon.pixmap(pin.size()).toImage().convertToFormat(pin.format()) == pin;
  };
  EXPECT_TRUE(pinShows(0)) << "before the first opening";
  test::Shot(w, "chat_unopened");
  s.game.prefs.BoardColor = 0x00336699;  // red in the low byte
  s.game.netState = 1;
  s.chat->Open();
  test::Shot(w, "chat_full");

  // The pin: on top at the opening, released by the first click, back by the second.
  EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(pinShows(0));
  test::Click(w, "cmdOnTop");
  EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(pinShows(1));
  test::Click(w, "cmdOnTop");
  EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(pinShows(0));

  // The size button shrinks to 0.8 and grows back; the buttons stay right-aligned.
  const QSize full = w.size();
  test::Click(w, "cmdSize");
  EXPECT_TRUE(w.ChatReduced());
  EXPECT_NEAR(w.width(), full.width() * 0.8, 2);
  EXPECT_NEAR(w.height(), full.height() * 0.8, 2);
  test::Shot(w, "chat_reduced");
  for (QWidget* c : {s.Control("cmdSize"), s.Control("CmdChat", 20), s.Control("Text1"), s.Control("avatarArea")})
    EXPECT_LE(c->geometry().right(), w.width()) << c->objectName().toStdString();
  const QWidget* bottom = s.Control("Line2", 1);
  EXPECT_EQ(bottom->geometry(), QRect(0, w.height() - 1, w.width(), 1));
  test::Click(w, "cmdSize");
  EXPECT_FALSE(w.ChatReduced());
  EXPECT_NEAR(w.width(), full.width(), 2);

  // The text-size buttons step both text boxes and stop at their bounds.
  const double start = s.Control("Text1")->font().pointSizeF();
  test::Click(w, "cmdText", 0);
  EXPECT_EQ(s.Control("Text1")->font().pointSizeF(), start + 2);
  EXPECT_EQ(s.Control("Text2")->font().pointSizeF(), start + 2);
  for (int i = 0; i < 30; ++i) test::Click(w, "cmdText", 1);
  EXPECT_EQ(s.Control("Text2")->font().pointSizeF(), kChatFontMin);

  // Dragging by the title moves the window with the pointer.
  const QPoint at = w.pos();
  QWidget* title = s.Control("lblChat");
  const QPointF grip(5, 5), globalGrip = title->mapToGlobal(grip);
  QMouseEvent press(QEvent::MouseButtonPress, grip, globalGrip, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(title, &press);
  QMouseEvent drag(QEvent::MouseMove, grip + QPointF(40, -30), globalGrip + QPointF(40, -30), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(title, &drag);
  QMouseEvent release(QEvent::MouseButtonRelease, grip, globalGrip, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(title, &release);
  EXPECT_EQ(w.pos(), at + QPoint(40, -30));

  // The background is the board's: its mat colour, or the picture it steps to.
  EXPECT_EQ(w.grab().toImage().pixelColor(w.width() / 2, 3), ColourOf(0x00336699));
  fs::create_directories(s.home.path + "/backgrounds");
  QImage green(8, 8, QImage::Format_RGB32);
  green.fill(QColor(0, 200, 0));
  ASSERT_TRUE(green.save(QString::fromStdString(s.home.path + "/backgrounds/Green.bmp"), "BMP"));
  ASSERT_TRUE(s.view.SelectBackground("Green.bmp"));
  w.TileBackground();
  EXPECT_EQ(w.grab().toImage().pixelColor(w.width() / 2, 3), QColor(0, 200, 0));

  // The chat follows the board into and out of the minimised state.
  s.board.show();
  s.board.setWindowState(Qt::WindowMinimized);
  EXPECT_TRUE(w.isMinimized());
  s.board.setWindowState(Qt::WindowNoState);
  EXPECT_FALSE(w.isMinimized());
  s.game.netState = 0;
}

TEST(ChatWindowEnd, TheBoardMayCloseBeforeTheChat) {
  // The board window's children go in the order they were made: the board first.
  test::TempHome home;
  LoopPlatform platform;
  auto view = std::make_unique<BoardView>(LayoutBaseFor(12000, false));
  Game game{*view, platform};
  game.AppPath = home.path;
  Records records{game};
  struct Host : ChatHost {
    explicit Host(BoardView& v) : view(v) {}
    BoardView& Board() override { return view; }
    void RunNetSaveDialog() override {}
    bool RunRestoreDialog(bool&) override { return false; }
    void OpenConnectHelp() override {}
    BoardView& view;
  } host(*view);
  auto chat = std::make_unique<ChatWindow>(game, records, platform, host);
  ChatLine line;
  line.prefix = "Remo: ";
  line.text = "hi";
  line.icon = "Wink.gif";
  chat->ChatReceive(line);
  chat->ShowNotice("Opponent quit!");
  view.reset();
  chat.reset();
}

}  // namespace
}  // namespace cv

#include "chat_window_test.moc"
