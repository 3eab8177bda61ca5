#include <gtest/gtest.h>

#include <QDir>
#include <QEventLoop>
#include <QPainter>
#include <QScreen>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <map>

#include "app/main_window.h"
#include "app/program_folder.h"
#include "board/board_view.h"
#include "commands/tip_marker.h"
#include "commands/tip_window.h"
#include "engine/invariants.h"
#include "records/fixture.h"
#include "support/widgets.h"
#include "tutorial/step_notes.h"

namespace cv {
namespace {

using tutorial::NoteMove;
using tutorial::ReadStepNotes;
using tutorial::StepNotes;

// The shipped program folder with one player, Tess, who has played before.
class TutorialWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(InstallMissingFromTemplate(CORVALLE_TEMPLATE_DIR, home.path), "");
    {
      test::RecordingTable table;
      test::RecordingPlatform platform;
      Game game(table, platform);
      game.AppPath = home.path;
      Records records(game);
      ASSERT_EQ(records.Open(), Records::OpenResult::Ready);
      ASSERT_EQ(records.players.ChoosePlayer("Tess"), Players::Choice::Created);
      records.Shutdown(std::nullopt);
    }
    window = std::make_unique<MainWindow>(platform, home.path, false);
    window->cardArtDir = CVDATA_DIR;
    ASSERT_TRUE(window->Start());
    game().SpeedDelay = 0;
    game().prefs.AnimSteps = 2;
  }
  void TearDown() override {
    if (window && !window->Exited()) window->close();
  }

  Game& game() { return window->game(); }
  TipDialog& tip() { return *window->tutorialWindow(); }
  QPushButton* Next() { return test::Control<QPushButton>(tip(), "cmdNextTip"); }
  bool NextOffered() { return Next()->isVisible() && Next()->isEnabled(); }
  StepNotes NotesOf(int step) {
    const auto& lines = tip().tutorial().TipLines;
    if (step < 1 || step > static_cast<int>(lines.size())) return {};
    return ReadStepNotes(ReadTipMarker(TipParagraphs(lines[step - 1])).rest);
  }

  // The mouse on the board, as a player drags a card from one pile onto another.
  void Mouse(QEvent::Type type, QPointF board, Qt::MouseButtons buttons) {
    BoardView& view = window->view();
    const QPoint at = view.mapFromScene(board);
    QMouseEvent e(type, QPointF(at), view.viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &e);
  }
  void Drag(PileRef from, PileRef to) {
    const QRect source = PileRect(window->view().layout(), from), target = PileRect(window->view().layout(), to);
    const QPoint grab = source.center() - source.topLeft();
    Mouse(QEvent::MouseButtonPress, source.center(), Qt::LeftButton);
    Mouse(QEvent::MouseMove, source.center() + QPoint(3, 3), Qt::LeftButton);
    Mouse(QEvent::MouseMove, target.topLeft() + QPoint(5, 5) + grab, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, target.topLeft() + QPoint(5, 5) + grab, Qt::NoButton);
  }
  void ClickPile(PileRef pile) {
    const QPointF at = PileRect(window->view().layout(), pile).center();
    Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
  }

  // With CORVALLE_SHOTS set to a folder, the screen as the reader sees it at each step:
  // the board and the tutorial window where they stand.
  void ShotOfScreen(int step) {
    const QString dir = qEnvironmentVariable("CORVALLE_SHOTS");
    const QString text = test::Control<QLabel>(tip(), "lblTipText")->text();
    if (dir.isEmpty() || text == shotText) return;
    shotText = text;
    QImage screen(window->screen()->geometry().size(), QImage::Format_RGB32);
    screen.fill(Qt::darkGray);
    QPainter painter(&screen);
    for (QWidget* w : {static_cast<QWidget*>(window.get()), static_cast<QWidget*>(&tip())})
      if (w->isVisible()) painter.drawPixmap(w->geometry().topLeft(), w->grab());
    painter.end();
    QDir().mkpath(dir);
    screen.save(dir + QString("/tutorial-%1.png").arg(step, 2, 10, QChar('0')));
  }

  // One thing a reader does next, as the tutorial offers it; false when there is nothing.
  bool Act() {
    if (!window->tutorialWindow() || !tip().tutorial().IsOpen()) return false;
    const int step = tip().tutorial().StepNumber;
    ShotOfScreen(step);
    const StepNotes notes = NotesOf(step);
    // Cards are moved and dealt from the idle board only, never from inside a move that
    // is still under way; Next is clicked from inside the game's waits.
    const bool idle = acting == 0;
    ++acting;
    struct Done {
      int& n;
      ~Done() { --n; }
    } done{acting};
    if (idle && notes.move && game().state.Turn == 1 && !moved[step]) {
      moved[step] = true;
      if (notes.attempt) {
        Drag(notes.attempt->from, notes.attempt->to);
        refusals.push_back(window->view().Message());
      }
      if (notes.move->to.kind == PileKind::None)
        ClickPile(notes.move->from);
      else
        Drag(notes.move->from, notes.move->to);
      return true;
    }
    if (idle && step == 2 && window->view().DealButtonVisible()) {
      window->view().boardScene().dealButton->click();
      return true;
    }
    if (NextOffered()) {
      Next()->click();
      return true;
    }
    return false;
  }

  // Lets the reader act, from inside the game's waits too, until `done`; then `finish`
  // (which must let every wait go) ends the reading. A timer is not run again while its
  // own handler runs, so every tick is a fresh single shot, set before the reader acts.
  void Read(const std::function<bool()>& done, const std::function<void()>& finish) {
    QEventLoop loop;
    bool over = false;
    std::function<void()> tick = [&] {
      if (over) return;
      if (done()) {
        over = true;
        finish();
        loop.quit();
        return;
      }
      QTimer::singleShot(1, &loop, tick);
      Act();
    };
    QTimer::singleShot(120000, &loop, [&] {
      if (over) return;
      over = true;
      ADD_FAILURE() << "the tutorial stopped at step " << tip().tutorial().StepNumber;
      tip().close();
      loop.quit();
    });
    QTimer::singleShot(1, &loop, tick);
    loop.exec();
  }

  test::TempHome home;
  QtPlatform platform;
  std::unique_ptr<MainWindow> window;
  std::map<int, bool> moved;
  QString shotText;
  int acting = 0;  // reader actions under way, the outer ones waiting in the game
  std::vector<std::string> refusals;
};

TEST_F(TutorialWindowTest, AReaderPlaysTheWholeTutorialOnTheEnabledPiles) {
  window->ShowTutorial();
  ASSERT_TRUE(tip().isVisible());
  EXPECT_EQ(tip().objectName(), "frmTip");
  EXPECT_EQ(tip().windowTitle(), "Corvalle Tutorial");
  const int steps = static_cast<int>(tip().tutorial().TipLines.size());
  ASSERT_GT(steps, 10);

  bool sane = true, nextShownAtEnd = true;
  int stepAtEnd = 0;
  Read(
      [&] {
        // Whatever the step, the board stays a position the game can be in.
        if (game().state.Turn != 0 && !CheckPosition(game().state).empty()) sane = false;
        return tip().tutorial().StepNumber > steps;
      },
      [&] {
        stepAtEnd = tip().tutorial().StepNumber;
        nextShownAtEnd = Next()->isVisible();
        // Closed at the end, the game goes on as an ordinary one: the computer plays its turn.
        test::Click(tip(), "cmdOK");
      });
  EXPECT_TRUE(sane);
  EXPECT_EQ(stepAtEnd, steps + 1);
  EXPECT_FALSE(nextShownAtEnd);
  for (const std::string& r : refusals) EXPECT_EQ(r.rfind("STOP!", 0), 0u) << r;
  EXPECT_FALSE(refusals.empty());
  EXPECT_FALSE(game().TutorialOn);
  EXPECT_FALSE(tip().isVisible());
  EXPECT_EQ(game().state.Turn, 1);
  EXPECT_FALSE(game().ComputerBusy);
  EXPECT_EQ(CheckPosition(game().state), "");
  EXPECT_TRUE(window->view().boardScene().picPlayer[kStock]->isEnabled());
}

TEST_F(TutorialWindowTest, ClosedDuringTheComputersTurnTheTurnFinishesWithoutWaits) {
  window->ShowTutorial();
  int step = 0;
  // Read on until the computer has made a few moves and waits for Next, then close.
  Read([&] { return game().ComputerBusy && game().state.Turn == 2 && tip().tutorial().StepNumber >= 6 && NextOffered(); },
       [&] {
         step = tip().tutorial().StepNumber;
         tip().close();  // the window's close box
         EXPECT_FALSE(game().TutorialOn);
       });
  // The rest of the computer's turn ran without a single wait.
  EXPECT_FALSE(game().ComputerBusy);
  EXPECT_EQ(game().state.Turn, 1);
  EXPECT_EQ(tip().tutorial().StepNumber, step);
  EXPECT_TRUE(window->view().boardScene().picPlayer[kReserve]->isEnabled());
  EXPECT_EQ(CheckPosition(game().state), "");
}

TEST_F(TutorialWindowTest, WithoutTheScriptTheWindowSaysWhatIsMissing) {
  ASSERT_TRUE(QFile::remove(QString::fromStdString(home.path + "/tutorial.txt")));
  window->ShowTutorial();
  EXPECT_EQ(test::Control<QLabel>(tip(), "lblTipText")->text(),
            "That the tutorial.txt file was not found? \n\nCreate a text file named tutorial.txt using NotePad with 1 "
            "instruction per line. Then place it in the same directory as the application. ");
  Next()->click();
  EXPECT_FALSE(Next()->isVisible());
  EXPECT_EQ(window->view().Message().rfind("Legal Moves:", 0), 0u);
  test::Click(tip(), "cmdOK");  // closes without a question
  EXPECT_FALSE(tip().isVisible());
  EXPECT_FALSE(game().TutorialOn);
}

TEST_F(TutorialWindowTest, ClosingTheBoardWhileTheTutorialIsOpenClosesAtOnce) {
  window->ShowTutorial();
  ASSERT_TRUE(game().TutorialOn);
  window->close();
  EXPECT_TRUE(window->Exited());
  EXPECT_FALSE(game().TutorialOn);
}

}  // namespace
}  // namespace cv
