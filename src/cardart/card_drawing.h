#pragma once
// Card and board pictures drawn afresh at any size by the same drawing that made the
// shipped pictures, so a picture shown larger stays sharp and looks the same.
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <cstdint>
#include <memory>
#include <string_view>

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

// The pieces of the structures 1001..1004 as shipped in their ".dat" files. What each
// structure is built of is made once and kept, since that takes most of the time.
enum class StructurePiece { Column, Stairs, Top };
class StructureDrawing {
 public:
  StructureDrawing();
  ~StructureDrawing();
  StructureDrawing(const StructureDrawing&) = delete;
  StructureDrawing& operator=(const StructureDrawing&) = delete;
  // A null image for another structure.
  QImage Draw(int structure, StructurePiece piece, QSize size);

 private:
  struct Materials;
  std::unique_ptr<Materials> materials_;
};
// The caption plate a board element shows (imgPStock .. imglblCenters); a null image for
// another element.
QImage DrawCaption(std::string_view element, QSize size);
// The game's own pictures drawn at any size (logos, menu strips, turn markers, tutorial
// pointers, menu tab, slap and mouse pointers) by the file the game is built with
// ("turn_player.png"); a null image for another file.
QImage DrawOwnPicture(std::string_view file, QSize size);
// One of those pictures at its own size on screen, drawn for the pixels of a screen of
// `pixelRatio`; the stored picture where the drawing fails.
QPixmap OwnPixmap(std::string_view file, double pixelRatio);
// The chat window's pin, 16 x 16 on screen, for a screen of `pixelRatio`: pushed in while
// the window stays on top, else lying.
QPixmap PinPixmap(bool onTop, double pixelRatio);

}  // namespace cv
