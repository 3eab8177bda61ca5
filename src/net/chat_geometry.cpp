/*
 * Layout arithmetic for the chat window in twips: scale factors chosen by mode are applied to
 * controls and fonts, the opening fit is chosen by screen width, and button and input-line
 * positions are derived from widths.
 */
#include "chat_geometry.h"

#include <algorithm>
#include <cmath>

namespace cv {

ScaleFactors ChatScaleFactors(int mode, int step, int screenW, int screenH) {
  // 12000 by 9000 twips is the 800 by 600 design at 15 twips a pixel, so a screen 15360 twips wide
  // gives fx 1.28.
  if (mode == 4) return {screenW / 12000.0, screenH / 9000.0};
  if (mode == 5 && step == 2) return {1.25, 1.25};
  if (mode == 5 && step == 3) return {0.8, 0.8};
  return {};
}

TwipRect ScaleControl(const TwipRect& r, ScaleFactors f, bool keepHeight) {
  const auto times = [](int v, double k) { return static_cast<int>(std::lround(v * k)); };
  return {times(r.left, f.fx), times(r.top, f.fy), times(r.width, f.fx), keepHeight ? r.height : times(r.height, f.fy)};
}

double ScaleFontSize(double points, ScaleFactors f) { return std::clamp(points * f.fx, kChatFontMin, kChatFontMax); }

double StepChatFont(double points, bool larger) {
  return std::clamp(points + (larger ? 2 : -2), kChatFontMin, kChatFontMax);
}

ChatOpeningFit OpeningFit(int screenW) {
  if (screenW < 10000) return ChatOpeningFit::Reduce;
  if (screenW <= 12000) return ChatOpeningFit::NarrowTranscript;
  return ChatOpeningFit::FitScreen;
}

ChatButtonLefts ArrangeChatButtons(const ChatButtonWidths& w) {
  ChatButtonLefts at{};
  at.lblChat = w.showSounds;
  at.showSounds = w.text1Left - w.showSounds;
  // For window 9000 and onTop 400 the size button stands at 8240 and the text buttons at 7890 and
  // 7540.
  at.size = w.window - kSmallButtonW - w.onTop - 10;
  at.textLarger = at.size - kSmallButtonW;
  at.textSmaller = at.textLarger - kSmallButtonW;
  at.icon = at.showSounds - w.icon;
  at.lstWavs = at.showSounds + w.showSounds - 50;
  return at;
}

InputLine IconShowLayout(bool show, int picture1Width, int iconLeft, int iconWidth) {
  if (!show) return {0, picture1Width};
  return {iconLeft + iconWidth, std::max(0, picture1Width - iconWidth)};
}

}  // namespace cv
