#include "avatar.h"

#include <algorithm>
#include <cmath>

namespace cv {

int AvatarBoxSize(int screenW) { return screenW <= 12000 ? 1600 : 1800; }

std::optional<TwipSize> AvatarSize(TwipSize box, int picW, int picH) {
  if (picW <= 0 || picH <= 0) return std::nullopt;
  const float rW = static_cast<float>(picW) / static_cast<float>(picH);
  const float rH = static_cast<float>(picH) / static_cast<float>(picW);
  // nearbyint rounds halves to even under the default rounding mode.
  const auto times = [](int side, float ratio) { return static_cast<int>(std::nearbyint(static_cast<float>(side) * ratio)); };
  // The single-precision ratio meets the constant 0.82 as it is: 82/100 falls just short.
  if (static_cast<double>(rH) >= 0.82) return TwipSize{times(box.width, rW), box.height};
  return TwipSize{box.width, times(box.height, rH)};
}

int AvatarLeft(int windowW, int avatarW) { return windowW - avatarW - 50; }

int AvatarRoomWidth(int box) {
  // Up to height/width 0.82 the picture fills the box height: its width stays below box / 0.82.
  return (box * 100 + 81) / 82 + 50;
}

int TwipsToPixels(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }
int PixelsToTwips(int pixels) { return pixels * 15; }

TwipPoint SlapPlacement(int avatarLeft, TwipSize window, TwipSize slap) {
  // The old placement (window height - slap height + 300) put the picture's foot 300
  // twips below the window; clamp both ways so it is always seen whole.
  const auto inside = [](int at, int size, int room) { return std::max(0, std::min(at, room - size)); };
  return {inside(avatarLeft - 50, slap.width, window.width), inside(window.height - slap.height + 300, slap.height, window.height)};
}

}  // namespace cv
