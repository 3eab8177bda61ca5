// The board takes every picture it draws from the game's own art.
#include "board/art_pictures.h"

#include "board/appearance.h"
#include "view_fixture.h"

namespace cv::test {
namespace {

TEST(ArtPictures, EveryPictureOfTheBoardComesFromTheArt) {
  App();
  PictureStore store;
  const BoardPictures p = PicturesFromArt(store);
  // The card sheet is 927 by 394, and the back and each empty-pile picture share the 71 by 96 card
  // size.
  EXPECT_EQ(p.faceSheet.size(), QSize(927, 394));
  EXPECT_EQ(p.back.size(), QSize(71, 96));
  for (const QImage& empty : p.empty) EXPECT_EQ(empty.size(), QSize(71, 96));
  EXPECT_EQ(p.logo[0].size(), LogoSize(false));
  EXPECT_EQ(p.logo[1].size(), LogoSize(true));
  EXPECT_EQ(p.panel[0].size(), PanelSize(0));
  EXPECT_EQ(p.panel[1].size(), PanelSize(1));
  for (const QImage& marker : p.turn) EXPECT_FALSE(marker.isNull());
  const BoardLayout layout = LayOutBoard(LayoutBaseFor(12000, false));
  for (const PlacedElement& e : Elements(layout)) {
    const std::string_view n = e.name;
    // Only elements whose names start with imgP, imgO or imglbl need a caption; each must be found
    // in captions and be non-null.
    if (!n.starts_with("imgP") && !n.starts_with("imgO") && !n.starts_with("imglbl")) continue;
    const auto it = p.captions.find(n);
    ASSERT_NE(it, p.captions.end()) << n;
    EXPECT_FALSE(it->second.isNull()) << n;
  }

  // The captions and the structures of the program folder are what their drawings give
  // at the pictures' own size, so a picture drawn larger looks the same, only sharper.
  auto same = [](const QImage& a, const QImage& b) {
    // Both are converted to ARGB32 first, so a difference only in pixel format does not count as a
    // change.
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
  };
  for (const auto& [name, caption] : p.captions) {
    // Drawn at its own size, a caption matches the stored one exactly; at double size only the
    // dimensions are checked.
    EXPECT_TRUE(same(p.drawCaption(name, caption.size()), caption)) << name;
    EXPECT_EQ(p.drawCaption(name, caption.size() * 2).size(), caption.size() * 2) << name;
  }
  const std::pair<const char*, QImage> own[] = {
      {"logo_small.png", p.logo[0]}, {"logo_large.png", p.logo[1]}, {"turn_player.png", p.turn[0]},
      {"turn_opponent.png", p.turn[1]}, {"tip.png", p.tip[0]},      {"tip_up.png", p.tip[1]},
      {"menu_tab.png", p.menuTab},     {"panel_wood.png", p.panel[0]}, {"panel_metal.png", p.panel[1]}};
  for (const auto& [file, picture] : own) {
    EXPECT_TRUE(same(p.drawOwn(file, picture.size()), picture)) << file;
    EXPECT_EQ(p.drawOwn(file, picture.size() * 2).size(), picture.size() * 2) << file;
  }
  // Every structure number, in each of its three slots, must have a shipped Data file that loads
  // and that drawShipped reproduces, also at three times the size.
  for (int n = kFirstStructure; n <= kLastStructure; ++n)
    for (StructureSlot slot : {StructureSlot::Column0, StructureSlot::Stairs, StructureSlot::Top}) {
      const std::string file = StructureFile(n, slot);
      const QImage shipped(QString::fromStdString(CORVALLE_TEMPLATE_DIR "/Data/" + file));
      ASSERT_FALSE(shipped.isNull()) << file;
      EXPECT_TRUE(same(p.drawShipped(file, shipped.size()), shipped)) << file;
      EXPECT_EQ(p.drawShipped(file, shipped.size() * 3).size(), shipped.size() * 3) << file;
    }
  // Unknown names, the empty one included, make each drawer return a null image.
  for (const char* unknown : {"imgLogo", "1005s.dat", "1001x.dat", ""}) {
    EXPECT_TRUE(p.drawCaption(unknown, {20, 20}).isNull()) << unknown;
    EXPECT_TRUE(p.drawShipped(unknown, {20, 20}).isNull()) << unknown;
    EXPECT_TRUE(p.drawOwn(unknown, {20, 20}).isNull()) << unknown;
  }

  // Another back style: only the card pictures change.
  BoardPictures changed = p;
  // The changes go into a copy of p. Setting the store's current back to the first empty picture
  // must reach the copy's back after TakeCardPictures.
  store.SetCurrentBack(p.empty[0]);
  TakeCardPictures(store, changed);
  EXPECT_EQ(changed.back, p.empty[0]);
}

}  // namespace
}  // namespace cv::test
