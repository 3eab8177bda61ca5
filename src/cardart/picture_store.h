#pragma once
#include <QImage>
#include <QRect>
#include <cstdint>

#include "engine/cards.h"

namespace cv {

// The cell of a card on a face sheet: value across from x = 1, suit down from y = 0.
QRect CardCell(Card card);

// The hidden picture holders the board draws cards from: the active face sheet, the
// current back, the built-in back and the empty-pile pictures.
class PictureStore {
 public:
  PictureStore();

  const QImage& FaceSheet() const { return faceSheet_; }
  // One face cut from the active sheet; a null image for card 0.
  QImage Face(Card card) const;
  const QImage& CurrentBack() const { return currentBack_; }
  const QImage& BuiltinBack() const { return builtinBack_; }
  // "Wood" is the tan textured pair, otherwise the grey dotted ("Metal") pair.
  const QImage& EmptyPile(bool wood, bool small) const;

  // The built-in sheet comes back, as when the holder is made anew.
  void ResetFaceSheet();
  // `style` is the face or back style the picture was drawn in, so that the board can
  // draw it afresh at the size it shows it; kOtherPicture for a picture from elsewhere.
  void SetFaceSheet(const QImage& sheet, int16_t style = kOtherPicture);
  void SetCurrentBack(const QImage& back, int16_t style = kOtherPicture);
  int16_t FaceStyle() const { return faceStyle_; }
  int16_t BackStyle() const { return backStyle_; }

  static constexpr int16_t kOtherPicture = -1;

 private:
  QImage faceSheet_, currentBack_, builtinBack_;
  int16_t faceStyle_ = 1, backStyle_ = 0;
  QImage empty_[2][2];  // [wood][small]
};

}  // namespace cv
