// Clocks that drive the frame loop: the real one when playing, a virtual one in tests and headless runs.
#pragma once

#include <chrono>

namespace qe {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds elapsed since the previous call (the first call returns the first frame's step).
  virtual double NextFrameDelta() = 0;
};

// Advances by a fixed step every frame, whatever the wall clock does.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(double step = 1.0 / 60.0) : step_(step) {}
  double NextFrameDelta() override { return step_; }
  double Step() const { return step_; }
  void SetStep(double step) { step_ = step; }

 private:
  double step_;
};

// Measures the wall clock; a long stall (a breakpoint, a suspended laptop) counts as at most `maxDelta`.
class RealClock final : public Clock {
 public:
  explicit RealClock(double maxDelta = 0.1, double firstDelta = 1.0 / 60.0);
  double NextFrameDelta() override;

 private:
  std::chrono::steady_clock::time_point last_{};
  double maxDelta_, firstDelta_;
  bool started_ = false;
};

}  // namespace qe
