#pragma once
#include <optional>

namespace cv {

// Sizes and places of the avatar and the slap picture, in twips.
struct TwipSize {
  int width = 0;
  int height = 0;
};
struct TwipPoint {
  int left = 0;
  int top = 0;
};

inline constexpr char kDefaultAvatar[] = "QZ.jpg";

// The avatar box: 1600 on screens up to 12000 twips wide, else 1800.
int AvatarBoxSize(int screenW);
// The avatar's size for a picture of picW x picH: a picture not much wider than tall
// (height/width >= 0.82) fills the box height, a wider one the box width. Ratios are
// single precision, products rounded half to even. None for a picture without area.
std::optional<TwipSize> AvatarSize(TwipSize box, int picW, int picH);
// The avatar stands 50 twips from the window's right edge.
int AvatarLeft(int windowW, int avatarW);
// The width that holds the widest avatar of a box (one just under 22 % wider than tall)
// with its margin, so no picture is cut at the left.
int AvatarRoomWidth(int box);
// The window is laid out in pixels: 15 twips to the pixel, rounded to the nearest.
int TwipsToPixels(int twips);
int PixelsToTwips(int pixels);
// The slap picture 50 twips left of the avatar and low in the window, moved as little as
// needed to lie wholly inside the window.
TwipPoint SlapPlacement(int avatarLeft, TwipSize window, TwipSize slap);

}  // namespace cv
