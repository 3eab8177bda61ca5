#pragma once
// Waiting in tests through the event loop, bounded in time.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

namespace test {

// Runs the event loop until the condition holds; false after `seconds`.
inline bool Until(const std::function<bool()>& done, double seconds = 10) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > seconds * 1000) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }
  return true;
}

}  // namespace test
