#include "app/main_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QLockFile>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/program_folder.h"
#include "app/quit_signals.h"
#include "app/window_geometry.h"
#include "board/appearance.h"
#include "board/board_fit.h"
#include "board/board_view.h"
#include "engine/invariants.h"
#include "options/theme.h"
#include "records/fixture.h"
#include "support/opened_records.h"
#include "support/widgets.h"

namespace cv {
namespace {

using HeadlessRecords = test::OpenedRecords<>;

// Answers every yes/no box that shows while it lives (for at most five seconds) with
// `answer`, keeping what was asked.
class Answerer {
 public:
  explicit Answerer(QMessageBox::StandardButton answer) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this, answer] {
      if (++ticks_ > 500) timer_.stop();
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->button(answer)) return;
      asked.push_back(box->text().toStdString());
      box->button(answer)->click();
    });
    timer_.start();
  }
  std::vector<std::string> asked;

 private:
  QTimer timer_;
  int ticks_ = 0;
};

// The shipped program folder with one player, Tess, who played last.
// The shipped program folder, with one player, Tess, who played last, or none yet.
void PrepareHome(const std::string& path, bool withPlayer) {
  ASSERT_EQ(InstallMissingFromTemplate(CORVALLE_TEMPLATE_DIR, path), "");
  if (!withPlayer) return;
  HeadlessRecords r(path);
  ASSERT_TRUE(r.opened);
  ASSERT_EQ(r.records.players.ChoosePlayer("Tess"), Players::Choice::Created);
  r.records.Shutdown(std::nullopt);
}

std::vector<QDialog*> OpenDialogs() {
  std::vector<QDialog*> open;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) open.push_back(d);
  return open;
}

// Sends the program SIGTERM, as a user's kill would, as soon as the first dialog or
// message box is open, and notes what it showed. Should the program not honour it,
// the dialogs are closed after a few seconds, so that the test fails instead of hanging.
class QuitAtFirstDialog {
 public:
  QuitAtFirstDialog() {
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
    poll_.start();
  }
  std::string shown;
  bool forced = false;  // something still waited for an answer after the quit

 private:
  void Poll() {
    const std::vector<QDialog*> open = OpenDialogs();
    if (++polls_ > 500) {
      forced = forced || !open.empty();
      for (QDialog* d : open) d->done(QDialog::Rejected);
      return;
    }
    if (open.empty() || !shown.empty()) return;
    const auto* box = qobject_cast<QMessageBox*>(open.front());
    shown = box ? box->text().toStdString() : open.front()->objectName().toStdString();
    std::raise(SIGTERM);
  }
  QTimer poll_;
  int polls_ = 0;
};

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { PrepareHome(home.path, true); }

  void Key(MainWindow& w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QCoreApplication::sendEvent(&w, &press);
  }

  std::string Data(const std::string& f) const { return home.Data(f); }

  test::TempHome home;
  QtPlatform platform;
};

}  // namespace

TEST_F(MainWindowTest, StartsDealsPlaysAndClosesCleanly) {
  {
    MainWindow w(platform, home.path, false);
    w.cardArtDir = CVDATA_DIR;
    ASSERT_TRUE(w.Start());
    EXPECT_EQ(w.objectName(), "frmPlay");
    EXPECT_EQ(w.game().PlayerName, "Tess");
    EXPECT_TRUE(w.game().GameOver);
    EXPECT_TRUE(w.view().DealButtonVisible());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Data("~105.tmp"))));  // the sounds are ready

    Key(w, Qt::Key_F2);  // the first key only arms the others
    EXPECT_EQ(w.game().state.Turn, 0);
    w.game().prefs.AnimSteps = 2;
    w.game().SpeedDelay = 0;
    Key(w, Qt::Key_F2);
    EXPECT_EQ(w.game().state.Turn, 1);  // dealt, and the computer's first turn (if any) played
    EXPECT_EQ(CheckPosition(w.game().state), "");
    EXPECT_FALSE(w.view().DealButtonVisible());

    Key(w, Qt::Key_Down, Qt::ControlModifier);  // the next structure
    EXPECT_EQ(w.game().prefs.Structure, 1002);
    for (const QSize size : {QSize(800, 600), QSize(1296, 789), QSize(1920, 1080)}) {
      w.resize(size);
      test::Shot(w, QString("window-%1x%2").arg(size.width()).arg(size.height()));
    }
    w.close();
    EXPECT_TRUE(w.Exited());
  }
  EXPECT_FALSE(QFile::exists(QString::fromStdString(Data("~105.tmp"))));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(Data("~tempmoves.sav"))));
  // The player's choice was stored at the end.
  HeadlessRecords r(home.path);
  ASSERT_TRUE(r.opened);
  EXPECT_EQ(r.game.prefs.Structure, 1002);
}

TEST_F(MainWindowTest, TheChatWindowShowsTheOpponentsPictureAndTheSlapsHeReceives) {
  MainWindow w(platform, home.path, false);
  w.cardArtDir = CVDATA_DIR;
  ASSERT_TRUE(w.Start());
  ChatWindow& chat = w.chat();
  auto* avatar = test::Control<QWidget>(chat, "ImgAvatar");
  auto* slap = test::Control<QWidget>(chat, "imgSlap");
  chat.ShowAvatar("QZ.jpg");  // the shipped picture
  EXPECT_FALSE(avatar->isHidden());
  EXPECT_TRUE(slap->isHidden());
  test::Shot(chat, "avatar_chat_plain");
  chat.net().ChatReceive("SY 4#Bob: <smack>", 1);
  EXPECT_FALSE(slap->isHidden());
  test::Shot(chat, "avatar_chat");
  w.close();
}

// Each card style's theme in the window sizes players use, mid game, and in the size the
// window first comes up in on common screens: the theme's own structure and shipped
// background come up, and the whole board shows above the status bar, every picture as
// far as it is drawn. With CORVALLE_SHOTS set the boards are saved to be looked at (run
// it also with QT_SCALE_FACTOR=2 and a large offscreen screen for the high-density look).
TEST_F(MainWindowTest, EveryThemeShowsTheWholeBoardAtEveryWindowSize) {
  MainWindow w(platform, home.path, false);
  w.cardArtDir = CVDATA_DIR;
  ASSERT_TRUE(w.Start());
  Preferences& p = w.game().prefs;
  BoardView& view = w.view();
  auto expectWholeBoard = [&](const QString& shot) {
    QApplication::processEvents();
    const QRect room = view.viewport()->rect().adjusted(-1, -1, 1, 1);  // a pixel of rounding
    const int boardW = view.layout().board.width();
    for (const PlacedElement& e : Elements(view.layout())) {
      // A picture shows as far as it is drawn, which may be beyond its place; the roof
      // and the stairs overhang the board's sides and may run off there.
      const auto* picture = dynamic_cast<const PictureItem*>(view.Element(e.name, e.index));
      QRectF place = picture ? picture->sceneBoundingRect() : QRectF(e.rect);
      place.setLeft(std::max(0.0, place.left()));
      place.setRight(std::min<qreal>(boardW, place.right()));
      const QRect shown = view.mapFromScene(place).boundingRect();
      EXPECT_TRUE(room.contains(shown)) << e.name << " " << e.index << ": " << shown.y() << "+" << shown.height()
                                        << " in " << room.height();
    }
    test::Shot(w, shot);
  };
  // The window's first size on these screens, each less a desktop panel, with the board
  // the screen starts with.
  const int barHeight = w.statusBar()->sizeHint().height();
  auto firstStart = [&](QSize screen) {
    const BoardLayout start = LayOutBoard(LayoutBaseFor(screen.width() * 15, false));
    return FirstWindowSize(screen - QSize(0, 40), ShownBoard(start, view.boardScene().PictureReach()).size(), barHeight);
  };
  const QSize screens[] = {{1440, 900}, {1280, 1024}, {1920, 1080}, {800, 600}};
  // The idle board at the start, with the logo and the deal button: the wide board's
  // large logo where the window shows it whole beside the board (at 1920 x 1080 it does),
  // else the small one.
  for (const QSize size : {QSize(800, 600), QSize(1920, 1080)}) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    w.resize(size);
    expectWholeBoard(QString("idle-%1x%2").arg(size.width()).arg(size.height()));
    const QRect large(view.layout().imgLogo.topLeft(), LogoSize(true));
    const bool largeShows = view.viewport()->rect().adjusted(-1, -1, 1, 1).contains(view.mapFromScene(QRectF(large)).boundingRect());
    EXPECT_TRUE(largeShows || size.width() < 1920);
    EXPECT_EQ(view.Element("imgLogo")->boundingRect().width(), view.Wide() && largeShows ? 307 : 165);
  }
  for (const QSize screen : screens) {
    SCOPED_TRACE("first start on " + std::to_string(screen.width()) + "x" + std::to_string(screen.height()));
    w.resize(firstStart(screen));
    expectWholeBoard(QString("idle-first-%1x%2").arg(screen.width()).arg(screen.height()));
  }
  p.AnimSteps = 2;
  w.game().SpeedDelay = 0;
  Key(w, Qt::Key_F2);  // the first key only arms the others
  Key(w, Qt::Key_F2);
  ASSERT_EQ(w.game().state.Turn, 1);
  for (int face = 1; face <= 3; ++face) {
    SCOPED_TRACE(face);
    const Theme t = ThemeForFace(face);
    p.FaceStyle = static_cast<int16_t>(face);
    p.Structure = t.structure;
    p.EmptyStyle = t.woodEmptyPiles;
    p.SoundTheme = t.soundTheme;
    p.BackStyle = t.backStyle;
    p.BackgroundName = t.background;
    view.ApplyPreferences(p);
    view.RefreshBoard();
    EXPECT_EQ(p.BackgroundName, t.background);
    EXPECT_EQ(view.Structure(), t.structure);
    for (const QSize size : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080)}) {
      SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
      w.resize(size);
      expectWholeBoard(QString("theme%1-%2x%3").arg(face).arg(size.width()).arg(size.height()));
    }
    for (const QSize screen : screens) {
      SCOPED_TRACE("first start on " + std::to_string(screen.width()) + "x" + std::to_string(screen.height()));
      w.resize(firstStart(screen));
      expectWholeBoard(QString("theme%1-first-%2x%3").arg(face).arg(screen.width()).arg(screen.height()));
    }
  }
  // Every other shipped background decodes and shows.
  for (const char* name : {"Felt.gif", "Parquet.bmp", "Slate.jpg"}) {
    EXPECT_TRUE(view.SelectBackground(name)) << name;
    expectWholeBoard(QString("background-%1").arg(name));
  }
  w.close();
}

TEST_F(MainWindowTest, ACloseDuringTheComputersTurnWaitsForTheHandOver) {
  MainWindow w(platform, home.path, false);
  w.cardArtDir = CVDATA_DIR;
  ASSERT_TRUE(w.Start());
  w.game().ComputerBusy = true;  // as while the computer plays
  w.close();
  EXPECT_FALSE(w.Exited());
  EXPECT_TRUE(w.game().Closing);
  w.game().ComputerBusy = false;
  w.close();
  EXPECT_TRUE(w.Exited());
}

TEST_F(MainWindowTest, AGameLeftOnClosingIsResumedAtTheNextStart) {
  GameState left;
  int16_t player = 0;
  {
    MainWindow w(platform, home.path, false);
    w.cardArtDir = CVDATA_DIR;
    ASSERT_TRUE(w.Start());
    // Quick flights and a quick computer, kept with the player for the next starts.
    w.game().prefs.AnimSteps = 2;
    w.game().prefs.SpeedIndex = 6;
    w.game().SpeedDelay = 0;
    Key(w, Qt::Key_F2);
    Key(w, Qt::Key_F2);
    ASSERT_EQ(w.game().state.Turn, 1);
    // A match to 31 points: the player file alone would not bring it back.
    w.records().match.MatchOn = true;
    w.records().match.MatchPoints = 31;
    left = w.game().state;
    player = w.records().players.PlayerRecord;
    w.close();
    ASSERT_TRUE(w.Exited());
  }
  const std::string kept = Data("resume" + std::to_string(player) + ".sav");
  ASSERT_TRUE(std::filesystem::exists(kept));

  {
    Answerer yes(QMessageBox::Yes);
    MainWindow w(platform, home.path, false);
    w.cardArtDir = CVDATA_DIR;
    ASSERT_TRUE(w.Start());
    EXPECT_EQ(yes.asked, std::vector<std::string>{"Resume the game you left?"});
    const GameState& now = w.game().state;
    EXPECT_EQ(now.Reserve, left.Reserve);
    EXPECT_EQ(now.Stock, left.Stock);
    EXPECT_EQ(now.Waste, left.Waste);
    EXPECT_EQ(now.Tableau, left.Tableau);
    EXPECT_EQ(now.Center, left.Center);
    EXPECT_EQ(now.Turn, 1);
    EXPECT_EQ(now.TurnCount, left.TurnCount);
    EXPECT_FALSE(w.game().GameOver);
    EXPECT_FALSE(w.view().DealButtonVisible());
    EXPECT_TRUE(w.records().match.MatchOn);
    EXPECT_EQ(w.records().match.MatchPoints, 31);
    EXPECT_FALSE(std::filesystem::exists(kept));
    // Left again while the computer was on turn.
    w.game().state.Turn = 2;
    left = w.game().state;
    w.close();
  }

  {
    Answerer yes(QMessageBox::Yes);
    MainWindow w(platform, home.path, false);
    w.cardArtDir = CVDATA_DIR;
    ASSERT_TRUE(w.Start());
    ASSERT_EQ(yes.asked.size(), 1u);
    // The computer played its turn on and handed it back.
    EXPECT_EQ(w.game().state.Turn, 1);
    EXPECT_EQ(w.game().state.TurnCount, left.TurnCount + 1);
    EXPECT_EQ(CheckPosition(w.game().state), "");
    w.game().GameOver = true;  // a game over is not kept
    w.close();
  }
  EXPECT_FALSE(std::filesystem::exists(kept));
}

TEST_F(MainWindowTest, NoOrADamagedFileStartsAnIdleBoard) {
  int16_t player = 0;
  {
    MainWindow w(platform, home.path, false);
    w.cardArtDir = CVDATA_DIR;
    ASSERT_TRUE(w.Start());
    player = w.records().players.PlayerRecord;
    w.game().prefs.AnimSteps = 2;
    w.game().SpeedDelay = 0;
    Key(w, Qt::Key_F2);
    Key(w, Qt::Key_F2);
    w.close();
  }
  const std::string kept = Data("resume" + std::to_string(player) + ".sav");
  {
    Answerer no(QMessageBox::No);
    MainWindow w(platform, home.path, false);
    w.cardArtDir = CVDATA_DIR;
    ASSERT_TRUE(w.Start());
    EXPECT_EQ(no.asked.size(), 1u);
    EXPECT_TRUE(w.game().GameOver);
    EXPECT_EQ(w.game().state.Turn, 0);
    EXPECT_TRUE(w.view().DealButtonVisible());
    EXPECT_FALSE(std::filesystem::exists(kept));
    w.close();
  }
  std::ofstream(kept, std::ios::binary) << "CVRESUME and then a torn write";
  {
    Answerer no(QMessageBox::No);
    MainWindow w(platform, home.path, false);
    w.cardArtDir = CVDATA_DIR;
    ASSERT_TRUE(w.Start());
    EXPECT_TRUE(no.asked.empty());
    EXPECT_EQ(w.view().Message(), "The game you left could not be read.");
    EXPECT_TRUE(w.view().DealButtonVisible());
    EXPECT_FALSE(std::filesystem::exists(kept));
    EXPECT_TRUE(std::filesystem::exists(Data("resume" + std::to_string(player) + ".bad")));
    w.close();
  }
}

TEST_F(MainWindowTest, F6InsidePreferencesOpensNoSecondOne) {
  MainWindow w(platform, home.path, false);
  w.cardArtDir = CVDATA_DIR;
  ASSERT_TRUE(w.Start());
  Key(w, Qt::Key_F6);  // the first key only arms the others
  int opened = 0;
  QTimer::singleShot(0, [&] {
    const std::vector<QDialog*> first = OpenDialogs();
    ASSERT_EQ(first.size(), 1u);
    // Counted from inside whatever the key opens, then everything closed.
    QTimer::singleShot(0, [&] {
      for (QDialog* d : OpenDialogs()) opened += d->objectName() == "frmOptions";
      for (QDialog* d : OpenDialogs()) d->done(QDialog::Rejected);
    });
    QKeyEvent f6(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier);
    QCoreApplication::sendEvent(first.front(), &f6);
  });
  Key(w, Qt::Key_F6);
  QCoreApplication::processEvents();  // nothing of this test left to run later
  EXPECT_EQ(opened, 1);
}

TEST(StartUp, AQuitWhileAStartUpMessageIsOpenEndsTheProgramWritingNothing) {
  struct Case {
    const char* name;
    bool withPlayer, withCardArt;
    std::function<void(const test::TempHome&)> arrange;
    const char* shown;  // a piece of the message, or the dialog's name
  };
  std::unique_ptr<QLockFile> otherCopy;
  const Case cases[] = {
      {"another copy is running", true, true,
       [&](const test::TempHome& h) {
         otherCopy = std::make_unique<QLockFile>(QString::fromStdString(h.path + "/.corvalle.lock"));
         ASSERT_TRUE(otherCopy->tryLock(0));
       },
       "The game is already running."},
      {"the player file is missing", true, true,
       [](const test::TempHome& h) { std::filesystem::remove(h.Data("players.sav")); }, "Files are missing."},
      {"the saved-game file cannot be opened", true, true,
       [](const test::TempHome& h) {
         std::filesystem::remove(h.Data("backup.sav"));
         std::filesystem::create_directory(h.Data("backup.sav"));
       },
       "is a folder, not a file"},
      {"the card-art library is not there", true, false,
       [](const test::TempHome& h) { qputenv("CORVALLE_REGISTRY", QByteArray::fromStdString(h.path + "/none")); },
       "Unexpected error while setting up Corvalle"},
      {"the first player's name is asked for", false, true, [](const test::TempHome&) {}, "frmName"},
  };
  const QByteArray registry = qgetenv("CORVALLE_REGISTRY");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempHome home;
    PrepareHome(home.path, c.withPlayer);
    c.arrange(home);
    const bool hadPlayers = std::filesystem::exists(home.Data("players.sav"));
    const std::vector<uint8_t> players = test::FileBytes(home.Data("players.sav"));
    {
      QtPlatform platform;
      MainWindow w(platform, home.path, false);
      // Without it, a folder that holds no library.
      w.cardArtDir = c.withCardArt ? QString(CVDATA_DIR) : QString::fromStdString(home.path);
      QuitSignals quit;
      QObject::connect(&quit, &QuitSignals::quitRequested, &w, &MainWindow::RequestClose);
      QuitAtFirstDialog killer;
      EXPECT_FALSE(w.Start());
      EXPECT_NE(killer.shown.find(c.shown), std::string::npos) << killer.shown;
      EXPECT_FALSE(killer.forced);
      EXPECT_TRUE(OpenDialogs().empty());
    }
    EXPECT_EQ(std::filesystem::exists(home.Data("players.sav")), hadPlayers);
    EXPECT_TRUE(test::FileBytes(home.Data("players.sav")) == players) << "the player file was written";
    EXPECT_FALSE(std::filesystem::exists(home.Data("~tempmoves.sav")));
    EXPECT_FALSE(std::filesystem::exists(home.Data("~105.tmp")));
    if (registry.isNull())
      qunsetenv("CORVALLE_REGISTRY");
    else
      qputenv("CORVALLE_REGISTRY", registry);
    otherCopy.reset();
  }
}

}  // namespace cv

namespace cv {

// Whatever the board is doing, a quit signal ends the program the orderly way: the
// player file written whole, the temporary files gone, no window left open.
TEST_F(MainWindowTest, AQuitSignalInEveryStateClosesTheOrderlyWay) {
  struct Case {
    const char* state;
    int signal;
    std::function<void(MainWindow&, const std::function<void()>&)> during;  // runs `raise` in that state
  };
  const auto key = [this](MainWindow& w, int k) { Key(w, k); };
  const Case cases[] = {
      {"an idle board", SIGTERM, [](MainWindow&, const std::function<void()>& raise) { raise(); }},
      {"a dialog open", SIGHUP,
       [&](MainWindow& w, const std::function<void()>& raise) {
         key(w, Qt::Key_F6);
         QTimer::singleShot(0, raise);
         key(w, Qt::Key_F6);
       }},
      {"the tutorial open", SIGINT,
       [](MainWindow& w, const std::function<void()>& raise) {
         w.game().TutorialOn = true;
         raise();
       }},
      {"the computer playing", SIGTERM,
       [&](MainWindow& w, const std::function<void()>& raise) {
         w.game().SpeedDelay = 0.05f;
         Answerer yes(QMessageBox::Yes);  // a new deal over a game in play is asked for
         QTimer poll;
         bool raised = false;
         QObject::connect(&poll, &QTimer::timeout, [&] {
           if (raised || !w.game().ComputerBusy || w.game().state.Turn != 2) return;
           raised = true;
           raise();
         });
         poll.start(5);
         key(w, Qt::Key_F2);
         // The toss decides who begins: deal until the computer does, a bounded number of times.
         for (int deal = 0; deal < 30 && !raised && !w.Exited(); ++deal) key(w, Qt::Key_F2);
         ASSERT_TRUE(raised);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    test::TempHome fresh;
    PrepareHome(fresh.path, true);
    {
      MainWindow w(platform, fresh.path, false);
      w.cardArtDir = CVDATA_DIR;
      QuitSignals quit;
      QObject::connect(&quit, &QuitSignals::quitRequested, &w, &MainWindow::RequestClose);
      ASSERT_TRUE(w.Start());
      w.game().prefs.AnimSteps = 2;
      w.game().SpeedDelay = 0;
      c.during(w, [sig = c.signal] { std::raise(sig); });
      // The signal arrives through the event loop; a turn under way ends first.
      for (int i = 0; i < 200 && !w.Exited(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      EXPECT_TRUE(w.Exited());
      EXPECT_TRUE(OpenDialogs().empty());
    }
    EXPECT_FALSE(std::filesystem::exists(fresh.Data("~tempmoves.sav")));
    EXPECT_FALSE(std::filesystem::exists(fresh.Data("~105.tmp")));
    EXPECT_EQ(std::filesystem::file_size(fresh.Data("players.sav")) % kPlayerRecSize, 0u);
    HeadlessRecords r(fresh.path);
    ASSERT_TRUE(r.opened);
    EXPECT_EQ(r.game.PlayerName, "Tess");
  }
}

}  // namespace cv
