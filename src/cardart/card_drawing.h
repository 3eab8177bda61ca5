#pragma once
// Card pictures drawn afresh at any size by the same drawing that made the 71 x 96
// pictures, so a card shown larger stays sharp and looks the same.
#include <QImage>
#include <QSize>
#include <cstdint>

#include "engine/cards.h"

namespace cv {

// A face of face style 1 "Standard", 2 "Steel" or 3 "Tile"; a null image for another
// style or a card outside 1..52.
QImage DrawCardFace(int16_t faceStyle, Card card, QSize size);
// Back style 0 (the game's own back, its outer ring left clear) or 1..9 (the library's
// back designs 0..8); a null image for another style.
QImage DrawCardBack(int16_t backStyle, QSize size);
// The card-sized empty-pile picture: tan textured ("Wood") or grey dotted ("Metal").
QImage DrawEmptyPile(bool wood, QSize size);

}  // namespace cv
