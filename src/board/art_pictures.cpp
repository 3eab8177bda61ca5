/*
 * Fills a BoardPictures from the picture store and the built-in art. TakeCardPictures supplies the
 * face sheet, the back and the card drawer, and it can also be called alone to refresh just those.
 */
#include "board/art_pictures.h"

#include <memory>
#include <utility>

#include "board/appearance.h"
#include "cardart/art.h"
#include "cardart/card_drawing.h"

namespace cv {

BoardPictures PicturesFromArt(const PictureStore& store) {
  BoardPictures p;
  TakeCardPictures(store, p);
  // The order follows the enum: grey dotted first, then tan textured.
  p.empty = {store.EmptyPile(false, false), store.EmptyPile(true, false)};
  p.logo = {QImage(art::LogoSmall), QImage(art::LogoLarge)};
  p.panel = {QImage(art::PanelWood), QImage(art::PanelMetal)};
  p.turn = {QImage(art::TurnPlayer), QImage(art::TurnOpponent)};
  p.menuTab = QImage(art::MenuTab);
  p.tip = {QImage(art::Tip), QImage(art::TipUp)};
  p.captions = {
      {"imgPStock", QImage(art::CaptionPStock)},         {"imgPReserve", QImage(art::CaptionPReserve)},
      {"imgPWaste", QImage(art::CaptionPWaste)},         {"imgOStock", QImage(art::CaptionOStock)},
      {"imgOReserve", QImage(art::CaptionOReserve)},     {"imgOWaste", QImage(art::CaptionOWaste)},
      {"imglblTableauL", QImage(art::CaptionTableauLeft)}, {"imglblTableauR", QImage(art::CaptionTableauRight)},
      {"imglblCenters", QImage(art::CaptionCenters)},
  };
  p.drawCaption = [](std::string_view element, QSize pixels) { return DrawCaption(element, pixels); };
  p.drawOwn = [](std::string_view file, QSize pixels) { return DrawOwnPicture(file, pixels); };
  // The drawing is held by shared_ptr so that the lambda can be copied, as std::function needs,
  // and all copies share one StructureDrawing.
  p.drawShipped = [drawing = std::make_shared<StructureDrawing>()](std::string_view file, QSize pixels) -> QImage {
    const std::pair<StructureSlot, StructurePiece> pieces[] = {
        {StructureSlot::Column0, StructurePiece::Column},
        {StructureSlot::Stairs, StructurePiece::Stairs},
        {StructureSlot::Top, StructurePiece::Top}};
    // Tries every structure number with each of its three slots until one's file name matches. For
    // example, a file that belongs to no structure falls through to a null image.
    for (int n = kFirstStructure; n <= kLastStructure; ++n)
      for (const auto& [slot, piece] : pieces)
        if (StructureFile(n, slot) == file) return drawing->Draw(n, piece, pixels);
    return {};
  };
  return p;
}

void TakeCardPictures(const PictureStore& store, BoardPictures& pictures) {
  pictures.faceSheet = store.FaceSheet();
  pictures.back = store.CurrentBack();
  // The init-captures copy the face and back styles in use at this call. A later change of style
  // is drawn only after TakeCardPictures runs again.
  pictures.drawCard = [face = store.FaceStyle(), back = store.BackStyle()](CardPicture what, Card card, QSize pixels) {
    switch (what) {
      case CardPicture::Face: return DrawCardFace(face, card, pixels);
      case CardPicture::Back: return DrawCardBack(back, pixels);
      case CardPicture::EmptyGreyDotted: return DrawEmptyPile(false, pixels);
      case CardPicture::EmptyTanTextured: return DrawEmptyPile(true, pixels);
    }
    // Reached only for a value outside the four enumerators. The null image tells the board to
    // scale the stored picture instead.
    return QImage();
  };
}

}  // namespace cv
