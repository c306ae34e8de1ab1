// How a test moves an engine's time on, frame by frame on its clock (the virtual clock in every
// test): some frames, up to a moment, or until something holds. A fixture that owns an engine
// derives from FrameStepping and hands it the engine:
//
//   class TweenFixture : public ::testing::Test, protected qe::testing::FrameStepping {
//    protected:
//     TweenFixture() : FrameStepping(engine) {}
//     Engine engine{...};
//   };
#pragma once

#include <functional>

#include "engine/scene/engine.h"

namespace qe::testing {

class FrameStepping {
 protected:
  // `engine` may be a member of the fixture that is not made yet: it is used only when a test steps.
  explicit FrameStepping(Engine& engine) : engine_(engine) {}

  double Now() const { return engine_.Time().time; }
  // Runs `count` frames.
  void Frames(int count) { engine_.RunFrames(count); }
  // Runs frames until `seconds` after `from` (a time read with Now()).
  void RunUntil(double from, double seconds) {
    while (Now() < from + seconds - kTolerance) engine_.RunFrame();
  }
  // Runs frames until `done` holds, for at most `limit` seconds; the time it first held (or the
  // time when the limit came).
  double TimeWhen(const std::function<bool()>& done, double limit = 20) {
    const double start = Now();
    while (!done() && Now() < start + limit) engine_.RunFrame();
    return Now();
  }

 private:
  static constexpr double kTolerance = 1e-9;  // a frame time summed from steps may fall short by a rounding

  Engine& engine_;
};

}  // namespace qe::testing
