/*
 * Maps the game's numbered styles, structure numbers, element names and file names onto artgen
 * drawing calls. Each function returns a null QImage for an empty size or for a number or name it
 * does not handle, and a null image means no drawing was made. StructureDrawing computes each
 * structure's material once, on first use, and keeps it for later pieces. The pixmap helpers draw
 * at the screen's device pixels and tag the result with the pixel ratio, so Qt shows it at its
 * logical size.
 */
#include "cardart/card_drawing.h"

#include <map>

#include "artgen/backs.h"
#include "artgen/board_art.h"
#include "artgen/faces.h"
#include "artgen/structures.h"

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
  // Style numbers run one above the library's design index: style 1 draws design 0, and the
  // highest style is kBackDesigns.
  if (backStyle >= 1 && backStyle <= artgen::kBackDesigns) return artgen::DrawBack(backStyle - 1, size);
  return {};
}

QImage DrawEmptyPile(bool wood, QSize size) {
  return size.isEmpty() ? QImage() : artgen::DrawEmptyPile(wood, false, size);
}

struct StructureDrawing::Materials {
  std::map<int, artgen::StructureMaterial> byStructure;
};

StructureDrawing::StructureDrawing() : materials_(std::make_unique<Materials>()) {}
StructureDrawing::~StructureDrawing() = default;

QImage StructureDrawing::Draw(int structure, StructurePiece piece, QSize size) {
  // Only structures 1001..1004 are drawn.
  if (structure < 1001 || structure > 1004 || size.isEmpty()) return {};
  // Any piece that is neither Column nor Stairs is drawn as the top.
  const artgen::StructurePart part = piece == StructurePiece::Column   ? artgen::StructurePart::Column
                                     : piece == StructurePiece::Stairs ? artgen::StructurePart::Stairs
                                                                       : artgen::StructurePart::Top;
  // The material map fills lazily, one entry per structure drawn, and lasts as long as this
  // StructureDrawing.
  auto it = materials_->byStructure.find(structure);
  if (it == materials_->byStructure.end())
    it = materials_->byStructure.emplace(structure, artgen::MaterialOf(structure)).first;
  return artgen::DrawStructure(it->second, structure, part, size);
}

QImage DrawCaption(std::string_view element, QSize size) {
  if (size.isEmpty()) return {};
  // The plates are searched in order by element name, and the first match is drawn.
  for (const artgen::CaptionPlate& plate : artgen::kCaptionPlates)
    if (element == plate.element) return artgen::DrawCaption(plate, size);
  return {};
}

QImage DrawOwnPicture(std::string_view file, QSize size) {
  return size.isEmpty() ? QImage() : artgen::DrawOwnPicture(file, size);
}

namespace {

QPixmap ForScreen(const QImage& drawn, double pixelRatio) {
  QPixmap pixmap = QPixmap::fromImage(drawn);
  // The pixmap keeps its device pixels: a 32 x 32 drawing at ratio 2 shows as 16 x 16.
  pixmap.setDevicePixelRatio(pixelRatio);
  return pixmap;
}

}  // namespace

QPixmap OwnPixmap(std::string_view file, double pixelRatio) {
  // The stored picture comes from the Qt resource path ":/art/" plus the file name. Its size times
  // pixelRatio is the drawing size, so a 48 x 48 picture at 1.5 is drawn at 72 x 72.
  const QString stored = QStringLiteral(":/art/") + QString::fromLatin1(file.data(), qsizetype(file.size()));
  const QImage picture(stored);
  const QImage drawn = DrawOwnPicture(file, picture.size() * pixelRatio);
  // When drawing fails, the stored picture is shown as loaded, without a pixel ratio being set.
  return drawn.isNull() ? QPixmap::fromImage(picture) : ForScreen(drawn, pixelRatio);
}

QPixmap PinPixmap(bool onTop, double pixelRatio) {
  // The pin is 16 x 16 logical pixels, so at ratio 2 it is drawn at 32 x 32.
  return ForScreen(artgen::DrawPin(onTop, QSize(16, 16) * pixelRatio), pixelRatio);
}

}  // namespace cv
