#pragma once
// The card pictures at the size the window shows them, so that a card is drawn pixel
// for pixel on the screen instead of stretched.
#include <QColor>
#include <QPixmap>
#include <QSize>
#include <map>

#include "board/board_pictures.h"

namespace cv {

enum class CardShows { Nothing, Face, Back, Empty };

// What the card pictures are drawn from, shared by every pile picture.
struct CardArt {
  QPixmap faceSheet;
  QPixmap back;
  QPixmap empty;            // the empty-pile picture in use
  bool tanEmpty = false;    // which one it is, for drawing it afresh
  bool builtInBack = true;  // the game's own back: drawn on DeckColor with a border
  QColor deckColor = Qt::black;
  CardDrawer draw;          // the same pictures at any size; none: the above scaled
};

// Screen pixels of a picture `size` board pixels large where one board pixel is
// `scaleX` by `scaleY` screen pixels; never less than one pixel.
QSize ShownPixels(QSize size, double scaleX, double scaleY);

// The card pictures of one size. Each is drawn when it is first shown; they are kept
// until the art changes or the cards are shown at another size (the window was
// resized), so only one set of pictures is ever held.
class CardPixmaps {
 public:
  const CardArt& art() const { return art_; }
  // Takes the art; the pictures are drawn again only when it differs.
  void SetArt(const CardArt& art);
  QPixmap Picture(CardShows what, Card card, QSize pixels);
  size_t Held() const { return pictures_.size(); }

 private:
  QPixmap Draw(CardShows what, Card card, QSize pixels) const;

  CardArt art_;
  QSize size_;
  std::map<int, QPixmap> pictures_;  // by what and card
};

}  // namespace cv
