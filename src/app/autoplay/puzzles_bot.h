// A player for the puzzles game that uses the screen as a child does: it waits until the quarters of
// the board have flown in and stand at their start places, presses the first one still to be placed,
// drags it over several frames to its place and holds it there until it snaps in, then lets go; then
// it waits for the quarters again (and, after the fourth, for the next board). Every touch goes
// through the input system's injected pointer events at screen pixels.
#pragma once

#include "app/autoplay/stillness.h"
#include "app/autoplay/touch_gesture.h"
#include "engine/scene/engine.h"
#include "games/puzzles/game_puzzles.h"

namespace quillory {

class PuzzlesBot {
 public:
  explicit PuzzlesBot(qe::Engine& engine) : engine_(engine) {}

  // Injects this frame's touch for `game`, if any. Call once before each engine frame.
  void Step(QuilloryApp::PuzzlesGame::GamePuzzles& game);

 private:
  // True when every quarter left stands at its start place and has been still for a while.
  bool QuartersSettled(const QuilloryApp::PuzzlesGame::GamePuzzles& game);

  qe::Engine& engine_;
  TouchPlayer finger_;
  Stillness stillness_{10};
};

}  // namespace quillory
