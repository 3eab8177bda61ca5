/*
 * Shared test support for board view tests: one QApplication for the whole run, placeholder card
 * pictures with one flat colour per card, and a fixture that wires a view, a game, a computer
 * opponent and a recording platform together. Tests drive the view with synthetic mouse events
 * sent to its viewport at design size, so pile rectangles from the layout serve directly as click
 * points. EventPlatform processes pending events at every animation pause and then runs an
 * optional hook, which lets a test sample positions or send input while a card is moving.
 * StartLocalTurn must come before any move, since it deals until the local player has the turn.
 */
#include "view_fixture.h"

#include "board/board_fit.h"

#include <QMouseEvent>
#include <QPainter>
#include <memory>
#include <vector>

namespace cv::test {

namespace {

// The application lives from before the first test to after the last, and goes before
// the program's exit, where Qt's own globals are already gone.
class QtEnvironment : public ::testing::Environment {
 public:
  // Creating the application in SetUp makes it exist before any test body runs.
  void SetUp() override { App(); }
  // Destroying it in TearDown runs it down while Qt's globals are still alive, rather than at
  // static destruction.
  void TearDown() override { app_.reset(); }
  // argc and argv are static because QApplication keeps references to them for its whole lifetime.
  QApplication& Get() {
    static int argc = 1;
    static char name[] = "board_view_tests";
    static char* argv[] = {name, nullptr};
    if (!app_) app_ = std::make_unique<QApplication>(argc, argv);
    return *app_;
  }

 private:
  std::unique_ptr<QApplication> app_;
};

// Registering at static initialisation hands ownership to googletest, which calls SetUp and
// TearDown around the run.
QtEnvironment* const environment =
    static_cast<QtEnvironment*>(::testing::AddGlobalTestEnvironment(new QtEnvironment));

}  // namespace

QApplication& App() { return environment->Get(); }

// A distinct colour per card lets a test identify a drawn card from a single pixel. For example,
// card 44 gives (176, 79, 92). Cards up to 52 keep the first two channels within 0 to 255.
QColor FaceColour(Card card) { return QColor(card * 4, 255 - card * 4, (card * 37) % 256); }

// Cells are 71x96, laid out by value across and suit down, starting one pixel in from the left;
// the rest of the sheet stays black.
BoardPictures PlaceholderPictures() {
  BoardPictures p;
  p.faceSheet = QImage(927, 394, QImage::Format_ARGB32);
  p.faceSheet.fill(Qt::black);
  {
    QPainter painter(&p.faceSheet);
    for (int suit = 1; suit <= 4; ++suit)
      for (int value = 1; value <= 13; ++value)
        painter.fillRect((value - 1) * 71 + 1, (suit - 1) * 96, 71, 96, FaceColour(MakeCard(suit, value)));
  }
  // A back with a clear ring round it, where the deck colour shows.
  p.back = QImage(71, 96, QImage::Format_ARGB32);
  // Only the inner 59x84 is painted, leaving a clear 6-pixel ring.
  p.back.fill(Qt::transparent);
  QPainter(&p.back).fillRect(6, 6, 59, 84, kBackColour);
  auto plain = [](QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
  };
  p.empty = {plain({71, 96}, kMetalEmpty), plain({71, 96}, kWoodEmpty)};
  p.logo = {plain({165, 89}, Qt::darkRed), plain({307, 131}, Qt::red)};
  p.panel = {plain({680, 72}, Qt::darkYellow), plain({684, 93}, Qt::gray)};
  p.turn = {plain({36, 36}, Qt::green), plain({36, 36}, Qt::magenta)};
  for (const char* name : {"imgPStock", "imgPReserve", "imgPWaste", "imgOStock", "imgOReserve", "imgOWaste"})
    p.captions[name] = plain({60, 16}, Qt::darkBlue);
  for (const char* name : {"imglblTableauL", "imglblTableauR", "imglblCenters"}) p.captions[name] = plain({72, 21}, Qt::darkBlue);
  return p;
}

// Clearing a 5x5 square centred on each cell corner, clipped to the cell, leaves a 3x3 transparent
// notch at every corner of every face.
BoardPictures RoundedFacePictures() {
  BoardPictures p = PlaceholderPictures();
  QPainter painter(&p.faceSheet);
  painter.setCompositionMode(QPainter::CompositionMode_Clear);
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 13; ++column) {
      const QRect cell(column * 71 + 1, row * 96, 71, 96);
      for (QPoint corner : {cell.topLeft(), cell.topRight(), cell.bottomLeft(), cell.bottomRight()})
        painter.fillRect(QRect(corner - QPoint(2, 2), QSize(5, 5)).intersected(cell), Qt::transparent);
    }
  return p;
}

namespace {
// The board at design size, one scene pixel to one image pixel.
QImage DrawBoard(BoardView& view) {
  // Source and target rectangles are equal, so one scene unit maps to one image pixel; the odd
  // fill colour marks areas the scene does not cover.
  QImage image(view.layout().board, QImage::Format_ARGB32);
  image.fill(QColor(1, 2, 3));
  QPainter painter(&image);
  view.boardScene().scene().render(&painter, QRectF(image.rect()), QRectF(image.rect()));
  return image;
}
}  // namespace

// Draws the board twice, with and without all visible cards, and then restores them. The card's
// centre pixel must show its face colour, and each corner pixel inside the image must match the
// bare table. So a face with clear corners must not let a card below it show through.
void ExpectTableAtCorners(BoardView& view, const CardItem* card) {
  const QImage drawn = DrawBoard(view);
  std::vector<QGraphicsItem*> hidden;
  for (QGraphicsItem* item : view.boardScene().scene().items())
    if (dynamic_cast<CardItem*>(item) && item->isVisible()) {
      item->hide();
      hidden.push_back(item);
    }
  const QImage table = DrawBoard(view);
  for (QGraphicsItem* item : hidden) item->show();

  const QPoint at = card->pos().toPoint();
  EXPECT_EQ(drawn.pixelColor(at + QPoint(35, 48)), FaceColour(card->card())) << "the card itself is drawn";
  for (QPoint corner : {QPoint(0, 0), QPoint(70, 0), QPoint(0, 95), QPoint(70, 95)}) {
    const QPoint p = at + corner;
    if (drawn.rect().contains(p)) {
      EXPECT_EQ(drawn.pixelColor(p), table.pixelColor(p)) << "at " << p.x() << "," << p.y();
    }
  }
}

// Processing events here lets each animation frame reach the scene before the onPause hook
// inspects it or injects input.
void EventPlatform::Pause(double seconds) {
  RecordingPlatform::Pause(seconds);
  QCoreApplication::processEvents();
  if (onPause) onPause();
}

void EventPlatform::ProcessEvents() { QCoreApplication::processEvents(); }

// Zero delay and two animation steps keep moves short while still giving at least one intermediate
// frame; the size matches the shown board so view and board pixels coincide.
BoardFixture::BoardFixture() {
  view.SetGame(&game);
  view.SetStatusBar(&bar);
  view.SetPictures(PlaceholderPictures());
  game.SetOpponent(&computer);
  game.SpeedDelay = 0;
  game.prefs.AnimSteps = 2;
  game.PlayerName = "Tester";
  view.resize(ShownBoard(view.layout()).size());  // design size: one board pixel a pixel
  view.show();
  view.ClearBoard();
}

LabelItem* BoardFixture::Label(std::string_view name, int index) {
  return dynamic_cast<LabelItem*>(view.Element(name, index));
}

namespace {
// The event is delivered synchronously, and its global position is derived from the widget
// position through mapToGlobal.
void Send(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &event);
}
}  // namespace

void BoardFixture::Press(QPoint at, Qt::MouseButton button) {
  // During a press, the pressed button also counts as held.
  Send(view.viewport(), QEvent::MouseButtonPress, at, button, button);
}

// Moves always report the left button held, as in a left-button drag.
void BoardFixture::MoveTo(QPoint at) { Send(view.viewport(), QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }

void BoardFixture::Release(QPoint at, Qt::MouseButton button) {
  // No button is held after a release.
  Send(view.viewport(), QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

void BoardFixture::Click(PileRef pile) {
  Press(CentreOf(pile));
  Release(CentreOf(pile));
}

// Follows the event order a real double-click produces: press, release, double-click, release.
void BoardFixture::DoubleClick(PileRef pile) {
  const QPoint at = CentreOf(pile);
  Press(at);
  Release(at);
  Send(view.viewport(), QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
  Release(at);
}

// grab is the pointer's offset inside the card; for a 71x96 rect it is (35,47), since
// QRect::center rounds down. A small first move starts the drag. The pointer then goes where the
// card's top-left lands at the target's top-left plus offset.
void BoardFixture::Drag(PileRef from, PileRef to, QPoint offset) {
  const QRect source = PileRect(view.layout(), from), target = PileRect(view.layout(), to);
  const QPoint grab = source.center() - source.topLeft();
  Press(At(source.center()));
  MoveTo(At(source.center() + QPoint(3, 3)));
  MoveTo(At(target.topLeft() + offset + grab));
  Release(At(target.topLeft() + offset + grab));
}

// Fixed seeds make the deals repeatable. Up to 20 games are dealt until the local player (Turn 1)
// moves first. Any setUp edits to the state are then pushed to the view by RefreshBoard.
void BoardFixture::StartLocalTurn(const std::function<void(GameState&)>& setUp) {
  platform.clockSeed = 1;
  game.rng.Seed(5);
  for (int tries = 0; tries < 20; ++tries) {
    game.NewGame();
    if (game.state.Turn == 1) break;
  }
  ASSERT_EQ(game.state.Turn, 1);
  if (setUp) {
    setUp(game.state);
    view.RefreshBoard();
  }
}

}  // namespace cv::test
