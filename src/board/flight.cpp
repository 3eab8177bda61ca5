/*
 * Pure helpers for the flying-card animation, with no shared state. FlightStep gives the pixel
 * step along one axis. FlightPath uses one step per axis to list the corner position after each
 * step. StepsDue tells a frame how many of those positions should have been passed by a given
 * time. FrameSeconds turns the display's refresh rate into the time between frames.
 */
#include "board/flight.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "board/metrics.h"
#include "opponent/speed.h"

namespace cv {

int FlightStep(int distance, int animSteps) {
  if (animSteps <= 0) animSteps = kDefaultAnimSteps;
  distance = std::abs(distance);
  // Rounds half to even. Example: 250 over 20 steps is 12 remainder 10; twice 10 equals 20 and 12
  // is even, so the step stays 12. For 270 it is 13 remainder 10, and 13 is odd, so the step
  // becomes 14.
  int step = distance / animSteps;
  const int twiceRest = 2 * (distance % animSteps);
  if (twiceRest > animSteps || (twiceRest == animSteps && step % 2 == 1)) ++step;
  // A zero step would never reach the stop line, so it becomes 1; a distance of 0 also gives 1.
  return step == 0 ? 1 : step;
}

std::vector<QPoint> FlightPath(QPoint home, QPoint target, int animSteps) {
  const int dx = std::abs(home.x() - target.x()), dy = std::abs(home.y() - target.y());
  const int stepX = FlightStep(dx, animSteps), stepY = FlightStep(dy, animSteps);
  int left = home.x(), top = home.y();
  std::vector<QPoint> path;

  if (dx >= dy) {
    // Stop line half a card width (35.5) past the target's left edge; compared doubled.
    const int stopTwice = 2 * target.x() + CardW;
    const bool toLeft = home.x() > target.x();
    const bool down = target.y() >= home.y();
    // A card already past the stop line gets an empty path.
    while (toLeft ? 2 * left > stopTwice : 2 * left < stopTwice) {
      left += toLeft ? -stepX : stepX;
      // The shorter axis moves only while short of the target and can pass it by less than one
      // step.
      if (down && top < target.y()) top += stepY;
      else if (!down && top > target.y()) top -= stepY;
      path.emplace_back(left, top);
    }
  } else {
    const bool up = target.y() < home.y();
    // Going up, the flight ends at or above the target's top; going down, it ends half a card
    // short of it.
    while (up ? top > target.y() : top < target.y() - CardH / 2) {
      top += up ? -stepY : stepY;
      // Horizontally the card steps towards the target every step, with no stop of its own.
      left += left > target.x() ? -stepX : stepX;
      path.emplace_back(left, top);
    }
  }
  return path;
}

size_t StepsDue(double elapsed, double stepSeconds, size_t steps) {
  // Written as negations so that a NaN elapsed or step time also gives every step.
  if (!(stepSeconds > 0) || !(elapsed >= 0)) return steps;
  // A hair of slack: a clock that ticks in whole milliseconds lands on a step's time.
  const double due = std::floor(elapsed / stepSeconds + 1e-6);
  return due >= static_cast<double>(steps) ? steps : static_cast<size_t>(due);
}

double FrameSeconds(double refreshRate) {
  constexpr double kSlowest = 30, kFastest = 240, kUsual = 60;
  // Example: 144 Hz gives 1/144 s; 15 Hz or infinity reads as 60 and gives 1/60 s.
  if (!std::isfinite(refreshRate) || refreshRate < kSlowest || refreshRate > kFastest) refreshRate = kUsual;
  return 1.0 / refreshRate;
}

}  // namespace cv
