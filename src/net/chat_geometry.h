#pragma once

namespace cv {

// The chat window's geometry, in twips like its design.
struct TwipRect {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const TwipRect&) const = default;
};

struct ScaleFactors {
  double fx = 1, fy = 1;
};

// ScaleChatWindow's factors: mode 4 fits a window designed for 800 x 600 pixels to the
// screen; mode 5 grows (step 2, x 1.25) or shrinks (step 3, x 0.8) it.
ScaleFactors ChatScaleFactors(int mode, int step, int screenW, int screenH);
// A control scaled by the factors; a drop-down list keeps its height (it follows its font).
TwipRect ScaleControl(const TwipRect& r, ScaleFactors f, bool keepHeight = false);
// A font size scaled across, kept within what the text boxes show well.
double ScaleFontSize(double points, ScaleFactors f);

// The text-size buttons step the chat's font by 2 points within these bounds.
inline constexpr double kChatFontMin = 6, kChatFontMax = 28;
double StepChatFont(double points, bool larger);

// How the window opens on a screen ScreenW twips wide.
enum class ChatOpeningFit { Reduce, NarrowTranscript, FitScreen };
ChatOpeningFit OpeningFit(int screenW);

// ArrangeChatButtons: where the title, the icon and sound buttons, the size and text
// buttons and the sound list stand, from the widths they depend on.
struct ChatButtonWidths {
  int window, text1Left, showSounds, onTop, icon;
};
struct ChatButtonLefts {
  int lblChat, showSounds, size, textLarger, textSmaller, icon, lstWavs;
};
inline constexpr int kSmallButtonW = 350, kSmallButtonH = 315;
ChatButtonLefts ArrangeChatButtons(const ChatButtonWidths& w);

// IconShow: the input line beside the chosen icon, or the whole row without one.
struct InputLine {
  int left, width;
};
InputLine IconShowLayout(bool show, int picture1Width, int iconLeft, int iconWidth);

}  // namespace cv
