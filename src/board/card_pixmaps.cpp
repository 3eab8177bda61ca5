/*
 * Keeps one set of card pictures at the size the screen currently shows them. SetArt swaps in new
 * art and drops the held pictures only when the pictures, empty-pile choice, back choice or deck
 * colour differ. Picture looks a picture up by what it shows and which card. On a miss it draws
 * the picture with Draw, and it drops every held picture first when the requested size changes.
 * Draw asks the art's drawer for an exact-size image and otherwise scales the stored pixmap. For
 * the game's own back it then paints that image over the deck colour with a black border.
 */
#include "board/card_pixmaps.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "board/metrics.h"
#include "cardart/picture_store.h"

namespace cv {
namespace {

int Pixels(int boardPixels, double scale) {
  // Rounds to the nearest pixel, with at least 1. A mirrored (negative) scale gives the same size.
  // Example: 71 board pixels at scale 1.5 is 106.5, which lround makes 107.
  return std::max(1, static_cast<int>(std::lround(boardPixels * std::abs(scale))));
}

// Compares Qt cache keys, so only pixmaps sharing the same data count as the same. A separately
// loaded but identical picture counts as different, which only costs a redraw.
bool SamePixmap(const QPixmap& a, const QPixmap& b) { return a.cacheKey() == b.cacheKey(); }

}  // namespace

QSize ShownPixels(QSize size, double scaleX, double scaleY) {
  return QSize(Pixels(size.width(), scaleX), Pixels(size.height(), scaleY));
}

void CardPixmaps::SetArt(const CardArt& art) {
  const bool same = SamePixmap(art.faceSheet, art_.faceSheet) && SamePixmap(art.back, art_.back) &&
                    SamePixmap(art.empty, art_.empty) && art.tanEmpty == art_.tanEmpty &&
                    art.builtInBack == art_.builtInBack && art.deckColor == art_.deckColor;
  art_ = art;
  if (!same) pictures_.clear();
}

QPixmap CardPixmaps::Picture(CardShows what, Card card, QSize pixels) {
  if (pixels != size_) {
    pictures_.clear();
    size_ = pixels;
  }
  // One key per kind, plus the card for faces; every other kind uses card 0, so only one picture
  // of it is held. Example: Face (enum value 1) with card 13 gives 77, and Back (2) gives 128.
  const int key = static_cast<int>(what) * 64 + (what == CardShows::Face ? card : 0);
  auto it = pictures_.find(key);
  // A picture is drawn at most once per key and size. Nothing is cached too, as a null pixmap
  // under key 0.
  if (it == pictures_.end()) it = pictures_.emplace(key, Draw(what, card, pixels)).first;
  return it->second;
}

QPixmap CardPixmaps::Draw(CardShows what, Card card, QSize pixels) const {
  if (what == CardShows::Nothing) return {};
  const CardPicture kind = what == CardShows::Face   ? CardPicture::Face
                           : what == CardShows::Back ? CardPicture::Back
                           : art_.tanEmpty           ? CardPicture::EmptyTanTextured
                                                     : CardPicture::EmptyGreyDotted;
  // The drawer's image is taken only when its size matches exactly; anything else falls back to
  // the stored pixmaps.
  QImage drawn = art_.draw ? art_.draw(kind, card, pixels) : QImage();
  if (drawn.size() != pixels) {
    const QPixmap& source = what == CardShows::Face ? art_.faceSheet : what == CardShows::Back ? art_.back : art_.empty;
    // A face is cut out of the sheet at the card's cell before scaling.
    const QImage picture = what == CardShows::Face ? source.copy(CardCell(card)).toImage() : source.toImage();
    // A null picture is passed through unscaled. Other pictures are stretched to fill the size,
    // ignoring the aspect ratio.
    drawn = picture.size() == pixels || picture.isNull()
                ? picture
                : picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  // Every picture except the built-in back is returned as drawn.
  if (what != CardShows::Back || !art_.builtInBack) return QPixmap::fromImage(drawn);
  // The game's own back lies on the deck colour inside a single-line border, the line
  // as thick as one board pixel.
  QImage back(pixels, QImage::Format_ARGB32_Premultiplied);
  back.fill(art_.deckColor);
  QPainter p(&back);
  p.drawImage(0, 0, drawn);
  // One board pixel scaled to the screen. CardW is 71, so a card 142 pixels wide gets a 2-pixel
  // line.
  const int line = std::max(1, static_cast<int>(std::lround(pixels.width() / double(CardW))));
  const QRect edge(QPoint(0, 0), pixels);
  // Top, bottom, left and right strips in turn, each `line` pixels thick, inside the picture's
  // edge.
  p.fillRect(QRect(0, 0, edge.width(), line), Qt::black);
  p.fillRect(QRect(0, edge.height() - line, edge.width(), line), Qt::black);
  p.fillRect(QRect(0, 0, line, edge.height()), Qt::black);
  p.fillRect(QRect(edge.width() - line, 0, line, edge.height()), Qt::black);
  // The painter is ended so the image is finished before it is converted.
  p.end();
  return QPixmap::fromImage(back);
}

}  // namespace cv
