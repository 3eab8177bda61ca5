// The board view as the game drives it: elements by name, cards drawn from the sheet,
// labels, a cleared and a refreshed board, structures, backgrounds and flights.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsProxyWidget>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtMath>
#include <cmath>
#include <functional>

#include "board/art_pictures.h"
#include "board/board_fit.h"
#include "board/flight.h"
#include "board/step_keys.h"
#include "support/picture_difference.h"
#include "support/positions.h"
#include "support/widgets.h"
#include "view_fixture.h"

namespace cv::test {
namespace {

QImage Render(CardItem* item) {
  QImage image(item->Size(), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  item->paint(&painter, nullptr, nullptr);
  return image;
}

QColor Pixel(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

class BoardViewTest : public BoardFixture {};

TEST_F(BoardViewTest, EveryElementIsFoundByItsNameAtItsPlace) {
  for (const PlacedElement& e : Elements(view.layout())) {
    SCOPED_TRACE(std::string(e.name) + " " + std::to_string(e.index));
    QGraphicsObject* item = view.Element(e.name, e.index);
    ASSERT_NE(item, nullptr);
    // Pictures may be smaller than their place and stand centred in it.
    if (!dynamic_cast<PictureItem*>(item)) {
      EXPECT_EQ(item->pos().toPoint(), e.rect.topLeft());
    }
  }
  EXPECT_NE(view.Element("picSmoke", 0), nullptr);
  EXPECT_NE(view.Element("picPanel"), nullptr);
  auto* deal = dynamic_cast<QGraphicsProxyWidget*>(view.Element("cmdDeal"));
  ASSERT_NE(deal, nullptr);
  EXPECT_EQ(deal->widget()->objectName(), "cmdDeal");
  EXPECT_EQ(view.Element("picTableau", 9), nullptr);
  EXPECT_EQ(view.Element("picTableau"), nullptr);  // an array element needs its index
}

TEST_F(BoardViewTest, AFaceIsTheCardsCellOfTheSheetEdgeToEdge) {
  for (Card card : {1, 13, 14, 27, 52}) {
    SCOPED_TRACE(card);
    view.ShowCard(PileKind::Tableau, 3, card, false);
    const QImage shown = Render(Pile({PileKind::Tableau, 3}));
    // The first and last columns and rows of the cell: a cut one pixel off shows a neighbour.
    for (QPoint p : {QPoint(0, 0), QPoint(70, 95), QPoint(35, 48)}) EXPECT_EQ(Pixel(shown, p.x(), p.y()), FaceColour(card));
  }
}

// Card pictures are drawn for the screen pixels they cover and put there unscaled: a
// picture of one-pixel checks stays checked at any window size and pixel ratio, where a
// stretched or shifted picture would turn grey.
TEST_F(BoardViewTest, CardsAreDrawnPixelForPixelAtTheSizeShown) {
  BoardPictures pictures = PlaceholderPictures();
  std::vector<QSize> asked;
  pictures.drawCard = [&asked](CardPicture, Card, QSize pixels) {
    asked.push_back(pixels);
    QImage checks(pixels, QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y)
      for (int x = 0; x < pixels.width(); ++x) checks.setPixelColor(x, y, (x + y) % 2 ? Qt::white : Qt::black);
    return checks;
  };
  view.SetPictures(pictures);
  view.ShowCard(PileKind::Tableau, 3, 27, false);
  const struct {
    double scale, ratio;
  } cases[] = {{1, 1}, {1.37, 1}, {1, 2}, {1.61, 2}, {0.77, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scale << " x " << c.ratio);
    const QSize board = view.layout().board;
    QImage image((QSizeF(board) * c.scale * c.ratio).toSize(), QImage::Format_ARGB32);
    image.setDevicePixelRatio(c.ratio);
    image.fill(Qt::red);
    QPainter painter(&image);
    view.boardScene().scene().render(&painter, QRectF(QPointF(0, 0), QSizeF(board) * c.scale), QRectF(QPointF(0, 0), board));
    painter.end();
    for (PileRef pile : {PileRef{PileKind::Tableau, 3}, PileRef{PileKind::Center, 5}, PileRef{PileKind::Player, kStock}}) {
      const QRect r = PileRect(view.layout(), pile);
      const double pixels = c.scale * c.ratio;
      const QPoint at(static_cast<int>(std::lround(r.left() * pixels)), static_cast<int>(std::lround(r.top() * pixels)));
      EXPECT_EQ(asked.back(), ShownPixels(r.size(), pixels, pixels));
      for (int y = 10; y < 40; ++y)
        for (int x = 10; x < 40; ++x)
          ASSERT_EQ(image.pixelColor(at + QPoint(x, y)), QColor((x + y) % 2 ? Qt::white : Qt::black)) << x << "," << y;
    }
  }
}

TEST(CardPixmaps, ShownPixelsRoundToWholePixelsAndNeverVanish) {
  const struct {
    double sx, sy;
    QSize pixels;
  } cases[] = {{1, 1, {71, 96}}, {2, 2, {142, 192}}, {1.5, 1.5, {107, 144}}, {0.001, 0.001, {1, 1}}, {-1, -1, {71, 96}}};
  for (const auto& c : cases) EXPECT_EQ(ShownPixels({71, 96}, c.sx, c.sy), c.pixels) << c.sx;
}

// A picture with a drawing is drawn afresh at the screen pixels it covers, one size kept,
// as soon as the first paint at that size (stretched, so that nothing waits) has passed;
// without one, at one screen pixel a board pixel, or where the drawing fails, the
// picture itself is stretched.
TEST(PictureItem, ADrawingMakesThePictureAtTheScreenPixelsItCovers) {
  App();
  const QColor picture(Qt::blue), fresh(Qt::red);
  struct Case {
    const char* what;
    bool withDrawer, drawingFails;
    double scale;
    QColor shown;
    std::vector<QSize> asked;  // every size the drawing was asked for, three times painted
  } cases[] = {
      {"twice the size", true, false, 2, fresh, {{40, 20}}},
      {"a size between", true, false, 1.5, fresh, {{30, 15}}},
      {"one to one", true, false, 1, picture, {}},
      {"no drawing", false, false, 2, picture, {}},
      {"a failing drawing", true, true, 2, picture, {{40, 20}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<QSize> asked;
    PictureDrawer drawer;
    if (c.withDrawer)
      drawer = [&asked, &c, fresh](QSize pixels) {
        asked.push_back(pixels);
        QImage image(pixels, QImage::Format_ARGB32);
        image.fill(fresh);
        return c.drawingFails ? QImage() : image;
      };
    QPixmap plain(20, 10);
    plain.fill(picture);
    PictureItem item("imgStairs", -1, QRect(0, 0, 20, 10), false);
    item.SetPicture(plain, drawer);
    EXPECT_EQ(item.DrawnAfresh(), c.withDrawer && !c.drawingFails);
    asked.clear();
    const QSize canvas(qCeil(20 * c.scale), qCeil(10 * c.scale));
    for (int round = 0; round < 3; ++round) {
      QImage image(canvas, QImage::Format_ARGB32);
      image.fill(Qt::transparent);
      QPainter painter(&image);
      painter.scale(c.scale, c.scale);
      item.paint(&painter, nullptr, nullptr);
      painter.end();
      const QColor shown = round == 0 ? picture : c.shown;
      EXPECT_EQ(image.pixelColor(canvas.width() / 2, canvas.height() / 2), shown) << round;
      EXPECT_EQ(image.pixelColor(0, 0), shown) << round;
      QCoreApplication::processEvents();
    }
    EXPECT_EQ(asked, c.asked);
  }
}

TEST(CardPixmaps, HoldOneSizeAndDrawAgainWhenTheArtChanges) {
  int drawn = 0;
  CardArt art;
  art.draw = [&drawn](CardPicture, Card, QSize pixels) {
    ++drawn;
    QImage image(pixels, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
  };
  CardPixmaps cards;
  cards.SetArt(art);
  cards.Picture(CardShows::Face, 5, {71, 96});
  cards.Picture(CardShows::Face, 5, {71, 96});
  cards.Picture(CardShows::Back, 0, {71, 96});
  EXPECT_EQ(drawn, 2);
  cards.Picture(CardShows::Face, 5, {142, 192});  // the window was resized
  EXPECT_EQ(cards.Held(), 1u);
  cards.SetArt(art);  // nothing changed
  cards.Picture(CardShows::Face, 5, {142, 192});
  EXPECT_EQ(drawn, 3);
  art.deckColor = Qt::red;
  cards.SetArt(art);
  EXPECT_EQ(cards.Held(), 0u);
  const QImage back = cards.Picture(CardShows::Back, 0, {142, 192}).toImage();
  EXPECT_EQ(back.pixelColor(0, 0), QColor(Qt::black));  // the built-in back's border, a board pixel thick
  EXPECT_EQ(back.pixelColor(1, 1), QColor(Qt::black));
  EXPECT_EQ(back.pixelColor(70, 96), QColor(Qt::white));
}

// Under every structure, on every background the game ships and on the plain mat, every
// board text reads: measured on the board as drawn without its texts and cards, each
// text's ink stands out from what lies behind it, or carries a halo that does.
TEST_F(BoardViewTest, EveryTextReadsOnEveryShippedBackgroundAndStructure) {
  game.AppPath = CORVALLE_TEMPLATE_DIR;
  game.prefs.FontColor = 0;
  std::vector<LabelItem*> texts;
  for (QGraphicsItem* item : view.boardScene().scene().items())
    if (auto* label = dynamic_cast<LabelItem*>(item)) {
      if (label->text().isEmpty() && label->objectName() != "lblHouse" && label->objectName() != "lblCardFrame" &&
          label->objectName() != "lblFoundation")
        label->SetText("35");
      if (!label->text().isEmpty()) texts.push_back(label);
    }
  ASSERT_GE(texts.size(), 20u);
  QStringList backgrounds = QDir(CORVALLE_TEMPLATE_DIR "/backgrounds").entryList(QDir::Files);
  ASSERT_GE(backgrounds.size(), 3);
  backgrounds << "None";
  for (int structure = 1001; structure <= 1004; ++structure)
    for (const QString& background : backgrounds) {
      game.prefs.Structure = static_cast<int16_t>(structure);
      game.prefs.BackgroundName = background.toStdString();
      view.ApplyPreferences(game.prefs);
      std::vector<QGraphicsItem*> hidden;
      for (QGraphicsItem* item : view.boardScene().scene().items())
        if (item->isVisible() && (dynamic_cast<LabelItem*>(item) || dynamic_cast<CardItem*>(item))) {
          item->hide();
          hidden.push_back(item);
        }
      const QImage table = view.viewport()->grab().toImage();
      for (QGraphicsItem* item : hidden) item->show();
      for (const LabelItem* label : texts) {
        const QRect area = view.mapFromScene(label->sceneBoundingRect()).boundingRect().intersected(table.rect());
        double r = 0, g = 0, b = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
          for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = table.pixelColor(x, y);
            r += c.redF(), g += c.greenF(), b += c.blueF();
          }
        const double n = std::max(1, area.width() * area.height());
        const QColor behind = QColor::fromRgbF(float(r / n), float(g / n), float(b / n));
        const TextInk ink = label->ink();
        const QColor halo(ink.halo.rgb());
        EXPECT_TRUE(Contrast(ink.text, behind) >= 4.5 || (ink.halo.isValid() && Contrast(ink.text, halo) >= 4.5))
            << structure << " " << background.toStdString() << " " << label->objectName().toStdString() << " "
            << label->property("index").toInt() << ": " << ink.text.name().toStdString() << " on "
            << behind.name().toStdString();
      }
    }
}

TEST_F(BoardViewTest, BacksAndEmptyPiles) {
  game.prefs.BackStyle = 0;
  game.prefs.DeckColor = 0x0000FF;  // red
  view.ApplyPreferences(game.prefs);
  view.ShowCard(PileKind::Player, kStock, 0, false);
  QImage shown = Render(Pile({PileKind::Player, kStock}));
  EXPECT_EQ(Pixel(shown, 0, 0), QColor(Qt::black));  // the single-line border
  EXPECT_EQ(Pixel(shown, 3, 3), QColor(255, 0, 0));  // the deck colour round the built-in back
  EXPECT_EQ(Pixel(shown, 35, 48), kBackColour);

  game.prefs.BackStyle = 3;  // a library back: no border, no deck colour
  view.ApplyPreferences(game.prefs);
  shown = Render(Pile({PileKind::Player, kStock}));
  EXPECT_EQ(Pixel(shown, 3, 3).alpha(), 0);

  view.ShowCard(PileKind::Center, 2, 0, true);
  EXPECT_EQ(Pixel(Render(Pile({PileKind::Center, 2})), 35, 48), kMetalEmpty);
  game.prefs.EmptyStyle = true;
  view.ApplyPileImages();
  EXPECT_EQ(Pixel(Render(Pile({PileKind::Center, 2})), 35, 48), kWoodEmpty);
}

TEST_F(BoardViewTest, CountLabelsBesideTheirPiles) {
  struct Case {
    PileKind kind;
    int index;
    const char* label;
    int labelIndex;
  };
  const Case cases[] = {
      {PileKind::Player, kStock, "lblPHandCnt", -1},   {PileKind::Player, kReserve, "lblPResCnt", -1},
      {PileKind::Player, kWaste, "lblPWasteCnt", -1},  {PileKind::Opponent, kStock, "lblOHandCnt", -1},
      {PileKind::Opponent, kReserve, "lblOResCnt", -1}, {PileKind::Opponent, kWaste, "lblOWasteCnt", -1},
      {PileKind::Tableau, 1, "lblTabCnt", 1},          {PileKind::Tableau, 8, "lblTabCnt", 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    view.SetCountLabel(c.kind, c.index, "17");
    EXPECT_EQ(Label(c.label, c.labelIndex)->text(), "17");
  }
  view.SetCountLabel(PileKind::Center, 1, "3");  // Centers have no count: nothing happens
}

TEST_F(BoardViewTest, RefreshShowsThePositionOfTheGame) {
  GameState& s = game.state;
  s = QuietBoard();
  SetTableau(s, 2, {});
  SetTableau(s, 4, {26, 12});
  SetCenter(s, 5, {1, 2});
  SetReserve(s, 0, {40, 41, 42}, 2);
  SetStock(s, 0, {5, 6});
  SetWaste(s, 0, {});
  SetReserve(s, 1, {});
  SetStock(s, 1, {30});
  SetWaste(s, 1, {31, 32});
  s.StockUp = true;
  game.GameOver = false;
  view.RefreshBoard();

  EXPECT_EQ(Pile({PileKind::Player, kStock})->card(), 6);  // turned up: the local player is on turn
  EXPECT_EQ(Pile({PileKind::Player, kReserve})->card(), 42);
  EXPECT_EQ(Pile({PileKind::Player, kWaste})->shows(), CardItem::Shows::Empty);
  EXPECT_EQ(Pile({PileKind::Opponent, kStock})->shows(), CardItem::Shows::Back);
  EXPECT_EQ(Pile({PileKind::Opponent, kReserve})->shows(), CardItem::Shows::Empty);
  EXPECT_EQ(Pile({PileKind::Opponent, kWaste})->card(), 32);
  EXPECT_EQ(Pile({PileKind::Tableau, 4})->card(), 12);
  EXPECT_EQ(Pile({PileKind::Tableau, 2})->shows(), CardItem::Shows::Empty);
  EXPECT_EQ(Pile({PileKind::Center, 5})->card(), 2);
  EXPECT_EQ(Pile({PileKind::Center, 6})->shows(), CardItem::Shows::Empty);
  EXPECT_EQ(Label("lblTabCnt", 2)->text(), "0");  // an empty pile counts 0, not blank
  EXPECT_EQ(Label("lblTabCnt", 4)->text(), "2");
  EXPECT_EQ(Label("lblPResCnt")->text(), "3");
  EXPECT_EQ(Label("lblOWasteCnt")->text(), "2");
  EXPECT_EQ(bar.Panel(2).toStdString(), " 5");
  EXPECT_EQ(bar.Panel(3).toStdString(), " 3");

  game.GameOver = true;  // a finished game shows both Stocks face down
  view.RefreshBoard();
  EXPECT_EQ(Pile({PileKind::Player, kStock})->shows(), CardItem::Shows::Back);
}

TEST_F(BoardViewTest, RefreshAppliesTheChosenFontsAndColours) {
  game.prefs.FontSize = 16;
  game.prefs.FontColor = 0x00FF00;
  view.RefreshBoard();
  EXPECT_EQ(Label("lblMessage")->font().pixelSize(), BoardFont(16).pixelSize());
  EXPECT_EQ(Label("lblPResCnt")->font().pixelSize(), BoardFont(13).pixelSize());
  EXPECT_EQ(Label("lblTurn")->colour(), QColor(0, 255, 0));
}

TEST_F(BoardViewTest, ClearingLeavesAnEmptyTableWithTwoStocksFaceDown) {
  StartLocalTurn();
  game.SampleGame = true;
  platform.settings["Options/Tip Number"] = "4";
  view.SetMessage("left over");
  view.ShowFrameMarker(2, true);
  view.EnablePiles(false);
  view.ShowLogo();
  ASSERT_TRUE(view.clock().Running());

  view.ClearBoard();
  for (int t = 1; t <= 8; ++t) {
    EXPECT_EQ(Pile({PileKind::Tableau, t})->shows(), CardItem::Shows::Empty);
    EXPECT_EQ(Pile({PileKind::Center, t})->shows(), CardItem::Shows::Empty);
    EXPECT_EQ(Label("lblTabCnt", t)->text(), "");
  }
  for (PileKind kind : {PileKind::Player, PileKind::Opponent}) {
    EXPECT_EQ(Pile({kind, kStock})->shows(), CardItem::Shows::Back);
    EXPECT_EQ(Pile({kind, kReserve})->shows(), CardItem::Shows::Empty);
  }
  EXPECT_TRUE(Pile({PileKind::Player, kReserve})->isEnabled());
  EXPECT_EQ(Label("lblPHandCnt")->text(), "");
  EXPECT_EQ(view.Message(), "");
  EXPECT_FALSE(Label("lblCardFrame", 2)->fill().isValid());
  EXPECT_FALSE(view.Element("ImgTurn1")->isVisible());
  EXPECT_FALSE(view.Element("imgLogo")->isVisible());
  EXPECT_FALSE(view.clock().Running());
  EXPECT_EQ(bar.Panel(1).toStdString(), "Tester   Sample Game Number 4");
  EXPECT_EQ(bar.Panel(2), "");
}

TEST_F(BoardViewTest, DealButtonHidesItselfAndTellsTheProgram) {
  int clicks = 0;
  QObject::connect(&view, &BoardView::dealClicked, [&] { ++clicks; });
  view.ShowDealButton(true);
  ASSERT_TRUE(view.DealButtonVisible());
  const QPoint button = At(view.layout().cmdDeal.center());
  Press(button);
  Release(button);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(view.DealButtonVisible());
}

// A program folder with structure and background pictures, each a plain colour.
class LooksTest : public BoardFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    QDir(home.path()).mkpath("Data");
    QDir(home.path()).mkpath("backgrounds");
    game.AppPath = home.path().toStdString();
  }
  void Picture(const QString& file, QColor colour, const char* format = "PNG") {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(home.filePath(file), format));
  }
  QColor ColourOf(PictureItem* item) { return item->picture().toImage().pixelColor(1, 1); }
  QColor BoardPixel() { return view.viewport()->grab().toImage().pixelColor(2, 300); }
  QTemporaryDir home;
};

TEST_F(LooksTest, AMissingStructurePictureFallsBackToTheFirstStructure) {
  const QColor first(10, 20, 30);
  const std::pair<int, QColor> structures[] = {{1001, first}, {1002, QColor(40, 50, 60)}, {1003, QColor(70, 80, 90)}};
  for (const auto& [n, colour] : structures)
    for (const char* letter : {"c", "s", "t"})
      if (n != 1003 || QString(letter) != "c") Picture(QString("Data/%1%2.dat").arg(n).arg(letter), colour);
  auto& items = view.boardScene();
  EXPECT_EQ(view.ChangeStructure(kKeyDown), 1002);  // from 1001
  EXPECT_EQ(items.lblTabCnt[1]->colour(), QColor(Qt::white));
  const QColor col1002 = ColourOf(items.imgCol[0]);

  // 1003 has no column picture: the first column keeps 1002's, the rest is 1001's.
  EXPECT_EQ(view.ChangeStructure(1003), 1001);
  EXPECT_EQ(ColourOf(items.imgCol[0]), col1002);
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(ColourOf(items.imgCol[c]), first);
  EXPECT_EQ(ColourOf(items.imgStairs), first);
  EXPECT_EQ(ColourOf(items.imgTop), first);
  EXPECT_EQ(items.lblTabCnt[1]->colour(), QColor(Qt::black));
  EXPECT_EQ(view.ChangeStructure(kKeyUp), 1001);  // 1004, which is missing entirely
  EXPECT_EQ(view.Structure(), 1001);
}

// The game's own structure pictures are drawn afresh at any size by the drawing that
// made them; a picture the player put in their place is shown as it is.
TEST_F(LooksTest, OnlyTheShippedStructurePicturesAreDrawnAfresh) {
  PictureStore store;
  BoardPictures pictures = PlaceholderPictures();
  pictures.drawShipped = PicturesFromArt(store).drawShipped;
  view.SetPictures(pictures);
  const QString shipped = CORVALLE_TEMPLATE_DIR "/Data/";
  auto copy = [&](const QString& file) {
    QFile::remove(home.filePath("Data/" + file));
    ASSERT_TRUE(QFile::copy(shipped + file, home.filePath("Data/" + file)));
  };
  auto touched = [&](const QString& file) {  // the shipped picture with one pixel changed
    QImage image(shipped + file);
    image.setPixelColor(image.width() / 2, image.height() - 1, QColor(1, 2, 3));
    ASSERT_TRUE(image.save(home.filePath("Data/" + file), "PNG"));
  };
  auto& items = view.boardScene();
  struct Case {
    const char* what;
    std::function<void()> prepare;  // on top of the shipped 1002 files
    bool columns, stairs, top;      // drawn afresh
  } cases[] = {
      {"as shipped", [] {}, true, true, true},
      {"the player's own stairs", [&] { touched("1002s.dat"); }, true, false, true},
      {"a plain picture for the top", [&] { Picture("Data/1002t.dat", QColor(9, 9, 9)); }, true, true, false},
      {"another structure's columns", [&] { QFile::remove(home.filePath("Data/1002c.dat"));
                                           ASSERT_TRUE(QFile::copy(shipped + "1003c.dat", home.filePath("Data/1002c.dat"))); },
       false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* letter : {"c", "s", "t"}) {
      copy(QString("1001%1.dat").arg(letter));
      copy(QString("1002%1.dat").arg(letter));
    }
    c.prepare();
    ASSERT_EQ(view.ChangeStructure(1002), 1002);
    for (PictureItem* column : items.imgCol) EXPECT_EQ(column->DrawnAfresh(), c.columns);
    EXPECT_EQ(items.imgStairs->DrawnAfresh(), c.stairs);
    EXPECT_EQ(items.imgTop->DrawnAfresh(), c.top);
  }
}

// The turn markers, the menu tab and strip, the tutorial's pointers and the logo are
// drawn afresh at a larger size by their own drawing: what shows at twice the size is the
// picture itself, only sharper (the pointer at the Deal button turned over like its
// picture).
TEST_F(BoardViewTest, TheBoardsOwnPicturesAreDrawnAfreshEachByItsOwnDrawing) {
  PictureStore store;
  view.SetPictures(PicturesFromArt(store));
  auto& items = view.boardScene();
  auto atTwice = [](PictureItem* item) {
    const QSize canvas = item->picture().size() * 2;
    QImage image(canvas, QImage::Format_ARGB32_Premultiplied);
    for (int round = 0; round < 2; ++round) {  // the first paint is stretched
      image.fill(Qt::transparent);
      QPainter painter(&image);
      painter.scale(2, 2);
      item->paint(&painter, nullptr, nullptr);
      painter.end();
      QCoreApplication::processEvents();
    }
    return image;
  };
  for (PictureItem* item :
       {items.ImgTurn1, items.ImgTurn2, items.imgMenu, items.imgTip, items.imgTipUp, items.imgLogo, items.picPanel}) {
    SCOPED_TRACE(item->objectName().toStdString());
    ASSERT_TRUE(item->DrawnAfresh());
    const QImage picture = item->picture().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage stretched = picture.scaled(picture.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage drawn = atTwice(item);
    EXPECT_LT(MeanDifference(drawn, stretched), 12);
    // Against the picture turned over, a wrong way round would be as close.
    EXPECT_LT(MeanDifference(drawn, stretched), MeanDifference(drawn, stretched.mirrored(true, false)));
  }
}

TEST_F(LooksTest, UpAndDownStepThroughThePicturesAndTheMatColour) {
  // The loader goes by the content, whatever the name says.
  Picture("backgrounds/a.gif", QColor(10, 200, 10));
  Picture("backgrounds/b.bmp", QColor(200, 10, 10), "BMP");
  Picture("backgrounds/readme.txt", Qt::white);
  game.prefs.BoardColor = 0xFF0000;  // blue mat
  game.prefs.BackgroundName = "b.bmp";
  view.ApplyPreferences(game.prefs);
  EXPECT_EQ(view.backgrounds().BgCount(), 2);
  EXPECT_EQ(BoardPixel(), QColor(200, 10, 10));

  view.StepBackground(kKeyDown);
  EXPECT_EQ(game.prefs.BackgroundName, "None");
  EXPECT_EQ(BoardPixel(), QColor(0, 0, 255));
  view.StepBackground(kKeyDown);
  EXPECT_EQ(game.prefs.BackgroundName, "a.gif");
  EXPECT_EQ(BoardPixel(), QColor(10, 200, 10));

  // A picture added to the folder is shown at once.
  Picture("backgrounds/added.bmp", QColor(10, 10, 200), "BMP");
  view.ShowAddedBackground("added.bmp");
  EXPECT_EQ(game.prefs.BackgroundName, "added.bmp");
  EXPECT_EQ(BoardPixel(), QColor(10, 10, 200));
  view.StepBackground(kKeyDown);
  EXPECT_EQ(game.prefs.BackgroundName, "b.bmp");

  // Chosen by name, as a theme does; a name not in the folder changes nothing.
  EXPECT_FALSE(view.SelectBackground("missing.gif"));
  EXPECT_EQ(game.prefs.BackgroundName, "b.bmp");
  EXPECT_TRUE(view.SelectBackground("a.gif"));
  EXPECT_EQ(game.prefs.BackgroundName, "a.gif");
  EXPECT_EQ(BoardPixel(), QColor(10, 200, 10));
  EXPECT_EQ(view.BackgroundPicture().pixelColor(0, 0), QColor(10, 200, 10));
  EXPECT_TRUE(view.SelectBackground("b.bmp"));

  // A stored picture that has gone gives the mat colour.
  QFile::remove(home.filePath("backgrounds/b.bmp"));
  view.ApplyPreferences(game.prefs);
  EXPECT_EQ(game.prefs.BackgroundName, "None");
  EXPECT_EQ(BoardPixel(), QColor(0, 0, 255));
  EXPECT_TRUE(view.BackgroundPicture().isNull());
}

TEST_F(BoardViewTest, TheWholeBoardShowsAtEveryWindowSizeWithTheMenuTabAtTheTop) {
  const QRect shown = ShownBoard(view.layout());
  const QSize sizes[] = {{800, 580}, {1260, 760}, {1920, 1050}, {640, 900}, {1600, 400}, {1024, 700}};
  for (const QSize& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    view.resize(size);
    QApplication::processEvents();
    const QRect inView = view.mapFromScene(QRectF(shown)).boundingRect();
    const QRect room = view.viewport()->rect().adjusted(-1, -1, 1, 1);  // a pixel of rounding
    EXPECT_TRUE(room.contains(inView)) << inView.x() << "," << inView.y() << " " << inView.width() << "x"
                                       << inView.height();
    // It fills the window along one side at least.
    EXPECT_TRUE(inView.width() >= size.width() - 2 || inView.height() >= size.height() - 2);
    EXPECT_LE(view.mapFromScene(QPointF(view.layout().imgMenu.topLeft())).y(), 3);
    Shot(view, QString("board-%1x%2").arg(size.width()).arg(size.height()));
  }
}

TEST_F(BoardViewTest, AFlightFollowsItsPathAboveTheUnderCard) {
  game.prefs.AnimSteps = 10;
  const PileRef from{PileKind::Opponent, kReserve}, to{PileKind::Tableau, 6};
  const QPoint home = PileRect(view.layout(), from).topLeft();
  const QPoint target = PileRect(view.layout(), to).topLeft();
  CardItem* source = Pile(from);
  std::vector<QPoint> seen;
  platform.onPause = [&] { seen.push_back(source->pos().toPoint()); };
  view.FlyCard(from.kind, from.index, to.kind, to.index, {UnderCard::Face, 7});
  platform.onPause = nullptr;

  const std::vector<QPoint> path = FlightPath(home, target, 10);
  ExpectFramesAlong(seen, path, home);
  EXPECT_EQ(seen.back(), path.back());  // the whole way, whatever the frames
  EXPECT_FALSE(source->isVisible());
  EXPECT_EQ(source->pos().toPoint(), home);
  CardItem* under = view.boardScene().picSmoke;
  EXPECT_TRUE(under->isVisible());
  EXPECT_EQ(under->pos().toPoint(), home);
  EXPECT_EQ(under->card(), 7);
  EXPECT_LT(Pile(to)->zValue(), Pile({PileKind::Tableau, 5})->zValue());  // sent to the back

  // A close asked for: later flights do nothing at all.
  view.ShowCard(from.kind, from.index, 9, false);
  game.Closing = true;
  view.FlyCard(from.kind, from.index, to.kind, to.index, {UnderCard::Empty});
  EXPECT_TRUE(source->isVisible());
  EXPECT_EQ(source->pos().toPoint(), home);
}

// On a wide screen a window that gives the narrow board larger cards gets it, and the
// wide board back when it no longer does: between games at once, in a game from the
// next clearing of the board on, never while a card flies.
TEST(BoardLayoutChoice, ANarrowWindowOnAWideScreenGetsTheNarrowBoardBetweenGames) {
  App();
  EventPlatform platform;
  BoardView view{LayoutBaseFor(19200, false)};
  Game game{view, platform};
  view.SetGame(&game);
  view.SetPictures(PlaceholderPictures());
  game.prefs.AnimSteps = 10;
  game.GameOver = true;
  view.show();
  // Every element at its place in the layout the board shows.
  auto expectPlaced = [&](bool wide) {
    EXPECT_EQ(view.Wide(), wide);
    const BoardLayout expected = LayOutBoard(LayoutBaseFor(wide ? 19200 : 12000, false));
    EXPECT_EQ(view.layout().board, expected.board);
    for (const PlacedElement& e : Elements(expected)) {
      const QGraphicsObject* item = view.Element(e.name, e.index);
      ASSERT_NE(item, nullptr) << e.name;
      if (dynamic_cast<const PictureItem*>(item)) continue;  // centred in their places
      EXPECT_EQ(item->pos().toPoint(), e.rect.topLeft()) << e.name << " " << e.index;
    }
    EXPECT_EQ(view.Element("imgLogo")->pos().toPoint(), expected.imgLogo.topLeft());
    EXPECT_EQ(view.Element("imgStairs")->pos().toPoint(), expected.imgStairs.topLeft());
  };
  const QSize narrowWindow(800, 900), wideWindow(1600, 700);
  view.resize(wideWindow);
  QApplication::processEvents();
  expectPlaced(true);
  view.resize(narrowWindow);
  QApplication::processEvents();
  expectPlaced(false);
  EXPECT_GT(view.transform().m11() * CardW, 71 * 0.99);  // a card a board pixel to the pixel, or more

  // In a game: the next game's clearing of the board changes it.
  game.GameOver = false;
  game.state.Turn = 1;
  view.resize(wideWindow);
  QApplication::processEvents();
  expectPlaced(false);
  game.ClearBoard();
  expectPlaced(true);

  // A flight keeps to the layout it started in, also between games.
  game.GameOver = true;
  std::vector<bool> wideInFlight;
  platform.onPause = [&] {
    if (wideInFlight.empty()) view.resize(narrowWindow);
    QApplication::processEvents();
    wideInFlight.push_back(view.Wide());
  };
  view.FlyCard(PileKind::Opponent, kReserve, PileKind::Tableau, 6, {UnderCard::Empty});
  platform.onPause = nullptr;
  ASSERT_FALSE(wideInFlight.empty());
  EXPECT_EQ(wideInFlight, std::vector<bool>(wideInFlight.size(), true));
  game.ClearBoard();
  expectPlaced(false);
}

TEST_F(BoardViewTest, AFaceFlyingFromTheReserveHidesTheBackBelowItAtItsCorners) {
  // The computer plays its Reserve's top card while the card below is still face down.
  view.SetPictures(RoundedFacePictures());
  game.prefs.AnimSteps = 8;
  const PileRef reserve{PileKind::Opponent, kReserve};
  view.ShowCard(reserve.kind, reserve.index, 40, false);
  int steps = 0;
  platform.onPause = [&] {
    ++steps;
    ExpectTableAtCorners(view, Pile(reserve));
  };
  view.FlyCard(reserve.kind, reserve.index, PileKind::Center, 3, {UnderCard::Back});
  platform.onPause = nullptr;
  EXPECT_GT(steps, 2);

  // The next card turned up at home, the under-card still there beneath it.
  view.ShowCard(reserve.kind, reserve.index, 39, false);
  view.BringToFront(reserve.kind, reserve.index);
  ExpectTableAtCorners(view, Pile(reserve));
}

TEST_F(BoardViewTest, TheClockRunsFromTheDealUntilTheGameEnds) {
  StartLocalTurn();
  EXPECT_TRUE(view.clock().Running());
  game.GameStart = platform.now;
  platform.now += 65.0 / 86400.0;
  Q_EMIT view.clock().tick();
  EXPECT_EQ(bar.Panel(10).toStdString(), "00:01:05");
  view.MarkWinningStock(0);
  EXPECT_FALSE(view.clock().Running());
}

}  // namespace
}  // namespace cv::test
