// Cards drawn at any size are the library's and the game's own pictures, drawn afresh.
#include "cardart/card_drawing.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>

#include "cardart/cls_dll.h"
#include "cardart/picture_store.h"
#include "support/picture_difference.h"

namespace cv {
namespace {

using test::MeanDifference;

QImage Plain(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

// The library is found beside the program; no registry of the user's is read.
class CardDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("CORVALLE_REGISTRY", dir.filePath("components").toLocal8Bit().constData(), 1); }
  void TearDown() override { unsetenv("CORVALLE_REGISTRY"); }
  QTemporaryDir dir;
};

TEST_F(CardDrawingTest, AtCardSizeEveryStyleIsThePictureTheGameAndTheLibraryShip) {
  PictureStore store;
  clsDLL library(CVDATA_DIR);
  const QSize card(71, 96);
  for (Card c : {1, 11, 25, 39, 52}) {
    EXPECT_EQ(Plain(DrawCardFace(1, c, card)), Plain(store.Face(c))) << "Standard " << c;
    EXPECT_EQ(Plain(DrawCardFace(2, c, card)), Plain(library.CardImage(1).copy(CardCell(c)))) << "Steel " << c;
    EXPECT_EQ(Plain(DrawCardFace(3, c, card)), Plain(library.CardImage(0).copy(CardCell(c)))) << "Tile " << c;
  }
  EXPECT_EQ(Plain(DrawCardBack(0, card)), Plain(store.BuiltinBack()));
  for (int16_t b = 1; b <= 9; ++b)
    EXPECT_EQ(Plain(DrawCardBack(b, card)), Plain(library.CardBack(static_cast<int16_t>(b - 1), false))) << b;
  EXPECT_EQ(Plain(DrawEmptyPile(false, card)), Plain(store.EmptyPile(false, false)));
  EXPECT_EQ(Plain(DrawEmptyPile(true, card)), Plain(store.EmptyPile(true, false)));
}

TEST(CardDrawing, LargerPicturesAreTheSameCardsInFinerPixels) {
  PictureStore store;
  const QSize big(213, 288);  // three times the card
  auto shrunk = [](const QImage& image) {
    return image.scaled(71, 96, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  };
  const QImage king = DrawCardFace(1, 13, big), back = DrawCardBack(7, big), wood = DrawEmptyPile(true, big);
  EXPECT_EQ(king.size(), big);
  EXPECT_LT(MeanDifference(shrunk(king), store.Face(13)), 12);
  EXPECT_LT(MeanDifference(shrunk(back), DrawCardBack(7, {71, 96})), 12);
  EXPECT_LT(MeanDifference(shrunk(wood), store.EmptyPile(true, false)), 12);
  // Not a stretched small picture: the large one has detail the small one cannot have.
  const QImage stretched = store.Face(13).scaled(big, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  EXPECT_GT(MeanDifference(king, stretched), 1);
}

TEST(CardDrawing, StylesAndCardsOutsideTheirRangesDrawNothing) {
  const QSize card(71, 96);
  EXPECT_TRUE(DrawCardFace(4, 1, card).isNull());
  EXPECT_TRUE(DrawCardFace(PictureStore::kOtherPicture, 1, card).isNull());
  EXPECT_TRUE(DrawCardFace(1, 0, card).isNull());
  EXPECT_TRUE(DrawCardFace(1, 53, card).isNull());
  EXPECT_TRUE(DrawCardBack(10, card).isNull());
  EXPECT_TRUE(DrawCardBack(PictureStore::kOtherPicture, card).isNull());
  EXPECT_TRUE(DrawCardFace(1, 1, QSize()).isNull());
}

// The game's own small pictures shown outside the board come drawn for the screen's
// pixels: the stored picture at one screen pixel each, twice as many pixels at twice the
// ratio, the same size on screen either way.
TEST(CardDrawing, OwnPicturesAreDrawnForTheScreensPixels) {
  for (const char* file : {"logo_small.png", "slap.png", "mouse_avatar.png", "mouse_slap.png", "menu_tab.png"}) {
    SCOPED_TRACE(file);
    const QImage stored(QString(":/art/") + file);
    ASSERT_FALSE(stored.isNull());
    EXPECT_EQ(Plain(OwnPixmap(file, 1).toImage()), Plain(stored));
    const QPixmap twice = OwnPixmap(file, 2);
    EXPECT_EQ(twice.size(), stored.size() * 2);
    EXPECT_EQ(twice.deviceIndependentSize().toSize(), stored.size());
    const QImage shrunk = twice.toImage().scaled(stored.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LT(MeanDifference(shrunk, stored), 12);
  }
  EXPECT_TRUE(OwnPixmap("nothing.png", 2).isNull());
  for (bool onTop : {true, false}) {
    const QPixmap pin = PinPixmap(onTop, 2);
    EXPECT_EQ(pin.size(), QSize(32, 32));
    EXPECT_EQ(pin.deviceIndependentSize().toSize(), QSize(16, 16));
  }
  EXPECT_NE(PinPixmap(true, 1).toImage(), PinPixmap(false, 1).toImage());
}

TEST_F(CardDrawingTest, TheStoreKnowsWhichStylesItsPicturesWereDrawnIn) {
  PictureStore store;
  EXPECT_EQ(store.FaceStyle(), 1);
  EXPECT_EQ(store.BackStyle(), 0);
  clsDLL library(CVDATA_DIR);
  library.GetCardFaces(3, store);
  library.GetCardBacks(5, store);
  EXPECT_EQ(store.FaceStyle(), 3);
  EXPECT_EQ(store.BackStyle(), 5);
  store.SetCurrentBack(QImage(71, 96, QImage::Format_ARGB32));  // a picture from elsewhere
  EXPECT_EQ(store.BackStyle(), PictureStore::kOtherPicture);
  store.ResetFaceSheet();
  EXPECT_EQ(store.FaceStyle(), 1);
}

}  // namespace
}  // namespace cv
