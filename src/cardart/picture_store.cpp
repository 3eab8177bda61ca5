/*
 * Holds the pictures the board draws cards from, seeded from built-in art, and cuts single faces
 * from the current face sheet of 71 x 96 cells. Each setter records the style the picture was
 * drawn in alongside the picture.
 */
#include "picture_store.h"

#include "cardart/art.h"

namespace cv {

QRect CardCell(Card card) {
  if (card < 1 || card > 52) return {};
  // For example, value 13 of suit 4 gives x = 1 + 12 * 71 = 853 and y = 3 * 96 = 288.
  return QRect(1 + (CardValue(card) - 1) * 71, (CardSuit(card) - 1) * 96, 71, 96);
}

PictureStore::PictureStore()
    : faceSheet_(art::FacesStandard), currentBack_(art::BuiltinBack), builtinBack_(art::BuiltinBack) {
  empty_[0][0] = QImage(art::EmptyMetal);
  empty_[0][1] = QImage(art::EmptyMetalSmall);
  empty_[1][0] = QImage(art::EmptyWood);
  empty_[1][1] = QImage(art::EmptyWoodSmall);
}

QImage PictureStore::Face(Card card) const {
  const QRect cell = CardCell(card);
  // A card outside 1..52 gives a null cell and so a null image; copy leaves the sheet untouched.
  return cell.isNull() ? QImage() : faceSheet_.copy(cell);
}

const QImage& PictureStore::EmptyPile(bool wood, bool small) const { return empty_[wood ? 1 : 0][small ? 1 : 0]; }

void PictureStore::ResetFaceSheet() {
  faceSheet_ = QImage(art::FacesStandard);
  // The style goes back to 1 together with the sheet, matching the initial state.
  faceStyle_ = 1;
}

void PictureStore::SetFaceSheet(const QImage& sheet, int16_t style) {
  faceSheet_ = sheet;
  faceStyle_ = style;
}

void PictureStore::SetCurrentBack(const QImage& back, int16_t style) {
  currentBack_ = back;
  backStyle_ = style;
}

}  // namespace cv
