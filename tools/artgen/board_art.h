#pragma once
#include <QImage>
#include <QString>
#include <string_view>

namespace artgen {

// Empty-pile placeholders: "Metal" grey dotted, "Wood" tan textured; designed at
// 71 x 96 or 59 x 80 and drawn at `size` (the design size when it is empty).
QImage DrawEmptyPile(bool wood, bool small, QSize size = QSize());
// Pictures below that take a `size` are designed at the size given and drawn at `size`
// (the design size when it is empty).
// The game's name as a logo: 165 x 89 (small) or 307 x 131 (large).
QImage DrawLogo(bool large, QSize size = QSize());
// The menu strip: wood 680 x 72, metal 684 x 93, with the four menu titles.
QImage DrawPanel(bool metal, QSize size = QSize());
// A caption plate over a player's pile, 16 high and 43..87 wide.
QImage DrawPileCaption(const QString& text, QSize size = QSize());
// A caption plate under a structure column, 72 x 21.
QImage DrawColumnCaption(const QString& text, QSize size = QSize());
// The caption plates the board shows, by the element that shows each, with the file the
// game is built with.
struct CaptionPlate {
  const char* element;
  const char* file;
  const char* text;
  bool column;  // under a structure column, else over a player's pile
};
inline constexpr CaptionPlate kCaptionPlates[] = {
    {"imgPStock", "caption_pstock.png", "YOUR STOCK", false},
    {"imgPReserve", "caption_preserve.png", "YOUR RESERVE", false},
    {"imgPWaste", "caption_pwaste.png", "YOUR WASTE", false},
    {"imgOStock", "caption_ostock.png", "STOCK", false},
    {"imgOReserve", "caption_oreserve.png", "RESERVE", false},
    {"imgOWaste", "caption_owaste.png", "WASTE", false},
    {"imglblTableauL", "caption_tableau_left.png", "TABLEAU", true},
    {"imglblTableauR", "caption_tableau_right.png", "TABLEAU", true},
    {"imglblCenters", "caption_centers.png", "CENTERS", true},
};
QImage DrawCaption(const CaptionPlate& plate, QSize size = QSize());
// Turn marker, 36 x 36: the local player's (pointing down to his piles) or the opponent's.
QImage DrawTurnMarker(bool local, QSize size = QSize());
// Tutorial pointers: one pointing right at the deal button (48 x 36), one up (36 x 48).
QImage DrawTipPointer(bool up, QSize size = QSize());
QImage DrawMenuTab(QSize size = QSize());  // 80 x 18
// The chat window's pin, 20 x 20: pushed in while the window stays on top, else lying.
QImage DrawPin(bool onTop, QSize size = QSize());

QImage DrawSlap(QSize size = QSize());  // 110 x 90
// Mouse pointers over the chat avatar, 32 x 32: an open hand, and the hand that slapped.
QImage DrawHandPointer(bool slapping, QSize size = QSize());

// The game's own pictures above that are drawn at any size (logos, menu strips, turn
// markers, tutorial pointers, menu tab, slap and mouse pointers) by the file the game is
// built with ("turn_player.png"); a null image for another file.
QImage DrawOwnPicture(std::string_view file, QSize size = QSize());

}  // namespace artgen
