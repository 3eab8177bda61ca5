#pragma once
#include <vector>

class QEventLoop;

namespace cv {

// Waits while window events go on: a nested event loop ended by a timer, never a busy
// loop. Interrupt() ends every wait under way at once (a close was asked for).
class EventPause {
 public:
  void Pause(double seconds);
  void Interrupt();
  // Sleeps until at least one event has come and been handled; a quarter of a second
  // at most, so the caller reads its flags again.
  static void WaitForEvents();

 private:
  std::vector<QEventLoop*> loops_;
};

}  // namespace cv
