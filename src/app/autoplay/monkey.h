// A monkey for any scene: seeded random input for a number of events on the virtual clock, as a
// restless child and a careless phone give it: taps, long presses, fast drags, drags let go off the
// screen, drags cut off when the app loses focus, the back key, and the app paused and resumed. Half
// of the presses land on something that can be touched (a collider's object), the rest anywhere. It
// answers the quit question with the back key: a run that quits the game explores nothing more.
// Everything goes through the input system's injected events and the front end's pause, so the game
// sees nothing a device couldn't send.
#pragma once

#include <cstdint>
#include <random>

#include "app/autoplay/touch_gesture.h"
#include "engine/core/math.h"
#include "engine/scene/engine.h"

namespace quillory {

class Monkey {
 public:
  Monkey(qe::Engine& engine, std::uint64_t seed, int events) : engine_(engine), random_(seed), left_(events) {}

  // Plays this frame's part of the current event, or starts the next one. Call before each frame.
  void Step();
  // True once every event has been played out, with the pointer up and the app resumed.
  bool Done() const { return left_ == 0 && !finger_.Playing() && waitFrames_ == 0 && !paused_; }
  int EventsLeft() const { return left_; }

 private:
  void StartEvent();
  // A point to press: on a random touchable object half of the time, else anywhere on the screen.
  qe::Vec2 PressPoint();
  qe::Vec2 AnyPoint();
  // A point just outside the screen, past a random edge.
  qe::Vec2 OffScreenPoint();
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  void Pause(bool paused);

  qe::Engine& engine_;
  std::mt19937_64 random_;
  int left_;
  TouchPlayer finger_;
  int waitFrames_ = 0;        // frames to wait before the next event (or before resuming)
  bool paused_ = false;       // the app was paused by the last event and resumes when the wait ends
  bool loseMidDrag_ = false;  // the drag under way ends by the app losing focus, not by a release
};

}  // namespace quillory
