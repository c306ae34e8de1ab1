// The moments an animation passes while its track time moves on: its events and the ends of its
// passes (where completion is reported). Times come from float steps summed up, so two times closer
// than `kTimeTolerance` count as equal: an event at 0.3 s is reached by three steps of 0.1 s.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/skeleton/animation.h"

namespace qe {

inline constexpr double kTimeTolerance = 1e-5;

inline bool Reached(double moment, double now) { return moment <= now + kTimeTolerance; }

// Calls `passed(&event)` for every event and `passed(nullptr)` for every pass end that the track
// time reaches when it moves from `from` (already reached before) to `to`, in time order; at equal
// times the events of a pass come before its end, and the end of a pass before the next pass's
// events. A non-looping animation has one pass and ends once; a looping one ends each pass. An
// animation of no duration passes all its moments at once: once, or in every step that moves on when looping.
template <class Passed>
void ForEachMoment(const Animation& animation, bool loop, double from, double to, Passed&& passed) {
  const double duration = animation.duration;
  const auto passOnce = [&](double start) {
    for (const AnimationEvent& event : animation.events)
      if (Reached(start + event.time, to) && !Reached(start + event.time, from)) passed(&event);
    if (Reached(start + duration, to) && !Reached(start + duration, from)) passed(nullptr);
  };
  if (duration <= 0) {
    if (!Reached(0, to)) return;
    if (!loop) return passOnce(0);
    if (to <= from) return;
    for (const AnimationEvent& event : animation.events) passed(&event);
    return passed(nullptr);
  }
  if (!loop) return passOnce(0);
  // A step larger than this many passes (an absurd time scale) reports the last ones only.
  constexpr double kMaxPasses = 1000;
  const double last = std::floor((to + kTimeTolerance) / duration);
  const double first = std::max({0.0, std::floor((from + kTimeTolerance) / duration), last - kMaxPasses});
  const auto passes = static_cast<long long>(last - first);
  for (long long pass = 0; pass <= passes; ++pass) passOnce((first + static_cast<double>(pass)) * duration);
}

}  // namespace qe
