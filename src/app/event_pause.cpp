/*
 * Waits by running nested event loops that timers end; each running loop is kept on loops_ so
 * Interrupt can quit all of them together.
 */
#include "event_pause.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace cv {

void EventPause::Pause(double seconds) {
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  // Clamped to a day, so 86400000 ms fits an int; zero or negative waits end after one pass of
  // pending events.
  const int ms = seconds > 0 ? static_cast<int>(std::lround(std::min(seconds, 86400.0) * 1000.0)) : 0;
  timer.start(ms);
  loops_.push_back(&loop);
  loop.exec();
  loops_.erase(std::find(loops_.begin(), loops_.end(), &loop));
}

void EventPause::WaitForEvents() {
  QTimer guard;
  guard.setSingleShot(true);
  // The guard timer makes sure an event arrives within 250 ms, so processEvents cannot sleep
  // longer than that.
  guard.start(250);
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void EventPause::Interrupt() {
  for (QEventLoop* loop : loops_) loop->quit();
}

}  // namespace cv
