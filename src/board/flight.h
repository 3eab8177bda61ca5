#pragma once
// The path of a card flying from its pile to another pile picture: about AnimSteps
// steps along its longer axis, at a fixed time per step. The screen shows at most one
// frame per refresh, so a frame takes every step that has come due since the last.
#include <QPoint>
#include <vector>

namespace cv {

// The step along one axis: distance / animSteps to the nearest whole pixel, a half
// going to the even neighbour; never less than 1. animSteps 0 reads as the default.
int FlightStep(int distance, int animSteps);

// The positions of the card's top-left corner after each step, from `home` towards
// `target`. The longer axis leads (the horizontal one on equal distances) and the
// flight ends at its stop line: half a card past the target's left edge horizontally,
// half a card short of its top going down, at or past its top going up.
std::vector<QPoint> FlightPath(QPoint home, QPoint target, int animSteps);

// How many of a path's `steps` are due `elapsed` seconds after it set off, one every
// `stepSeconds`; all of them once the path's time is up (or the clock went back).
size_t StepsDue(double elapsed, double stepSeconds, size_t steps);
// The time between two frames for a display refreshing `refreshRate` times a second;
// an unknown or odd rate reads as 60.
double FrameSeconds(double refreshRate);

}  // namespace cv
