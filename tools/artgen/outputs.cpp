/*
 * Turns the drawing functions into the files the game ships. LibraryPictures and ProgramPictures
 * list what is drawn, and WriteLibraryBlob packs an ordered list of pictures into one binary file.
 * The blob stores no names, so each picture is known only by its place in the list.
 */
#include "outputs.h"

#include <QFile>
#include <QSaveFile>
#include <cstdint>

#include "backs.h"
#include "board_art.h"
#include "faces.h"
#include "icons.h"

namespace artgen {

// This order is the blob's order: the Tile face sheet, then the Steel one, then backs 0 to
// kBackDesigns-1.
std::vector<QImage> LibraryPictures() {
  std::vector<QImage> pictures = {DrawFaceSheet(FaceStyle::Tile), DrawFaceSheet(FaceStyle::Steel)};
  for (int i = 0; i < kBackDesigns; ++i) pictures.push_back(DrawBack(i));
  return pictures;
}

// The layout is a tag word, the picture count, a width and height pair for each picture, and then
// each picture's pixels in the same order. Every word is 32 bits in the machine's byte order.
bool WriteLibraryBlob(const QString& file, const std::vector<QImage>& pictures) {
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly)) return false;
  auto word = [&out](uint32_t w) { out.write(reinterpret_cast<const char*>(&w), sizeof w); };
  word(0x52415643);  // "CVAR"
  word(static_cast<uint32_t>(pictures.size()));
  for (const QImage& img : pictures) {
    word(static_cast<uint32_t>(img.width()));
    word(static_cast<uint32_t>(img.height()));
  }
  for (const QImage& img : pictures) {
    // Converting first keeps the stored pixels 4 bytes each, whatever format the picture was drawn
    // in.
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
      out.write(reinterpret_cast<const char*>(argb.constScanLine(y)), qsizetype(argb.width()) * 4);
  }
  // QSaveFile replaces the target only on commit, so a failed run leaves any earlier blob in
  // place.
  return out.commit();
}

std::vector<NamedImage> ProgramPictures() {
  std::vector<NamedImage> pictures = {
      {"faces_standard.png", DrawFaceSheet(FaceStyle::Standard)},
      {"back_builtin.png", DrawBuiltinBack()},
      {"empty_metal.png", DrawEmptyPile(false, false)},
      {"empty_metal_small.png", DrawEmptyPile(false, true)},
      {"empty_wood.png", DrawEmptyPile(true, false)},
      {"empty_wood_small.png", DrawEmptyPile(true, true)},
      {"logo_small.png", DrawLogo(false)},
      {"logo_large.png", DrawLogo(true)},
      {"panel_wood.png", DrawPanel(false)},
      {"panel_metal.png", DrawPanel(true)},
      {"turn_player.png", DrawTurnMarker(true)},
      {"turn_opponent.png", DrawTurnMarker(false)},
      {"tip.png", DrawTipPointer(false)},
      {"tip_up.png", DrawTipPointer(true)},
      {"menu_tab.png", DrawMenuTab()},
      {"slap.png", DrawSlap()},
      {"mouse_avatar.png", DrawHandPointer(false)},
      {"mouse_slap.png", DrawHandPointer(true)},
  };
  // The caption plates come after the fixed entries, each under its own file name.
  for (const CaptionPlate& plate : kCaptionPlates) pictures.push_back({plate.file, DrawCaption(plate)});
  return pictures;
}

}  // namespace artgen
