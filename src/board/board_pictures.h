#pragma once
// Every picture the board draws, handed over by the program. The view reads no
// picture files of its own except the structures and the backgrounds.
#include <QImage>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/cards.h"
#include "options/preferences.h"

namespace cv {

// What a card picture shows: a face, the current back, or an empty-pile picture.
enum class CardPicture { Face, Back, EmptyGreyDotted, EmptyTanTextured };
// Draws a card picture afresh at a size in screen pixels; a null image where it cannot,
// and the board then scales the 71 x 96 picture instead.
using CardDrawer = std::function<QImage(CardPicture what, Card card, QSize pixels)>;
// Draws a caption picture (by its element's name) or a picture the game ships in its
// folder (by its file name under Data/, a structure's "1002s.dat") afresh at a size in
// screen pixels; a null image for one it does not draw.
using NamedDrawer = std::function<QImage(std::string_view name, QSize pixels)>;

struct BoardPictures {
  QImage faceSheet;             // 927 x 394: values across, suits down
  QImage back;                  // the current back, 71 x 96
  std::array<QImage, 2> empty;  // by EmptyPicture: grey dotted, tan textured; 71 x 96
  std::array<QImage, 2> logo;   // small, large
  std::array<QImage, 2> panel;  // the menu strip: wood, metal
  std::array<QImage, 2> turn;   // ImgTurn1 (the local player's), ImgTurn2
  QImage menuTab;               // imgMenu
  std::array<QImage, 2> tip;    // the tutorial's pointers: imgTip (right), imgTipUp (up)
  // Caption pictures by element name, imgPStock .. imglblCenters.
  std::map<std::string, QImage, std::less<>> captions;
  CardDrawer drawCard;  // the faces, back and empty piles above at any size
  NamedDrawer drawCaption;
  // The logos, menu strips, turn markers, pointers and menu tab above by the file the
  // game is built with ("logo_small.png", "logo_large.png", "panel_wood.png",
  // "panel_metal.png", "turn_player.png", "turn_opponent.png", "tip.png", "tip_up.png",
  // "menu_tab.png").
  NamedDrawer drawOwn;
  NamedDrawer drawShipped;
};

// Puts the faces and the back of a player's styles into the pictures: the card-art
// client's work, which the program supplies.
using CardStyleLoader = std::function<void(const Preferences&, BoardPictures&)>;

}  // namespace cv
