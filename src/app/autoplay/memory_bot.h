// A player for the memory game that uses the screen as a child does: once the covers are in (a cell
// takes taps only when its cover has its collider), it taps the covered cells one after another, row
// by row, a few frames apart, until every hidden item has been found. Every touch goes through the
// input system's injected pointer events at screen pixels.
#pragma once

#include "app/autoplay/touch_gesture.h"
#include "engine/scene/engine.h"
#include "games/memory/game_memory.h"

namespace quillory {

class MemoryBot {
 public:
  explicit MemoryBot(qe::Engine& engine) : engine_(engine) {}

  // Injects this frame's touch for `game`, if any. Call once before each engine frame.
  void Step(QuilloryApp::MemoryGame::GameMemory& game);

 private:
  qe::Engine& engine_;
  TouchPlayer finger_;
  int pause_ = 0;  // frames to wait before the next tap
};

}  // namespace quillory
