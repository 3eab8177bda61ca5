#include "cardart/card_drawing.h"

#include "artgen/backs.h"
#include "artgen/board_art.h"
#include "artgen/faces.h"

namespace cv {

QImage DrawCardFace(int16_t faceStyle, Card card, QSize size) {
  if (card < 1 || card > 52 || size.isEmpty()) return {};
  switch (faceStyle) {
    case 1: return artgen::DrawFace(artgen::FaceStyle::Standard, CardSuit(card), CardValue(card), size);
    case 2: return artgen::DrawFace(artgen::FaceStyle::Steel, CardSuit(card), CardValue(card), size);
    case 3: return artgen::DrawFace(artgen::FaceStyle::Tile, CardSuit(card), CardValue(card), size);
    default: return {};
  }
}

QImage DrawCardBack(int16_t backStyle, QSize size) {
  if (size.isEmpty()) return {};
  if (backStyle == 0) return artgen::DrawBuiltinBack(size);
  if (backStyle >= 1 && backStyle <= artgen::kBackDesigns) return artgen::DrawBack(backStyle - 1, size);
  return {};
}

QImage DrawEmptyPile(bool wood, QSize size) {
  return size.isEmpty() ? QImage() : artgen::DrawEmptyPile(wood, false, size);
}

}  // namespace cv
