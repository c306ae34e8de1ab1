// What a routine can wait for, besides another routine, a routine handle and an async operation.
//
// Every wait that suspends resumes in a later phase than the one it began in, so a routine that loops on
// a wait never spins within one phase.
#pragma once

#include <functional>
#include <utility>

namespace qe {

// Resumes in the Routines phase of the first later frame whose scaled time (`engine.Time().time`) is at
// least the time of the wait's start plus `seconds`. Zero or less means the next frame. At a time scale
// of 0 the wait never ends.
struct Seconds {
  explicit Seconds(float s) : seconds(s) {}
  float seconds;
};

// As Seconds, on unscaled time (`engine.Time().unscaledTime`): the time scale does not affect it.
struct SecondsRealtime {
  explicit SecondsRealtime(float s) : seconds(s) {}
  float seconds;
};

// Resumes in the Routines phase of the next frame.
struct NextFrame {};

// Resumes in the EndOfFrame phase of the current frame, after LateUpdate; awaited during or after that
// phase (or between frames), in the EndOfFrame phase of the next frame.
struct EndOfFrame {};

// Resumes in the first Routines phase in which `condition` returns true; does not suspend when it is
// true already. An empty condition counts as true.
struct Until {
  explicit Until(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
};

}  // namespace qe
