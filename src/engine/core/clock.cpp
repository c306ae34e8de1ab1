/*
 * Turns steady-clock readings into frame steps, each measured from the reading that the previous
 * call stored.
 */
#include "engine/core/clock.h"

#include <algorithm>

namespace qe {

RealClock::RealClock(double maxDelta, double firstDelta) : maxDelta_(maxDelta), firstDelta_(firstDelta) {}

double RealClock::NextFrameDelta() {
  const auto now = std::chrono::steady_clock::now();
  if (!started_) {
    started_ = true;
    last_ = now;
    return firstDelta_;
  }
  const double delta = std::chrono::duration<double>(now - last_).count();
  last_ = now;
  // Time above maxDelta_ is dropped, since last_ has already moved on: a 3 s stall yields 0.1 by
  // default.
  return std::clamp(delta, 0.0, maxDelta_);
}

}  // namespace qe
