// A player for the colouring game that uses the screen as a child does: it looks at the selected
// pot, taps a point of a part still waiting for that colour (a point the ray-cast gives to that
// part, so never the preview or anything drawn over the part), and taps another pot when the
// selected one's colour has no part left. It waits until the pots stand still before each tap.
// Every touch goes through the input system's injected pointer events at screen pixels.
#pragma once

#include <optional>

#include "app/autoplay/stillness.h"
#include "app/autoplay/touch_gesture.h"
#include "engine/core/math.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "games/coloring/game_coloring.h"

namespace quillory {

class ColoringBot {
 public:
  explicit ColoringBot(qe::Engine& engine) : engine_(engine) {}

  // Injects this frame's touch for `game`, if any. Call once before each engine frame.
  void Step(QuilloryApp::ColoringGame::GameColoring& game);

  // A screen point inside `part` that the ray-cast resolves to `part`, if there is one.
  std::optional<qe::Vec2> PointOn(const qe::GameObject& part) const;

 private:
  // The screen point of the next tap: a part of the selected colour, or a pot still needed.
  std::optional<qe::Vec2> NextTap(QuilloryApp::ColoringGame::GameColoring& game) const;
  bool PotsSettled(QuilloryApp::ColoringGame::GameColoring& game);

  qe::Engine& engine_;
  TouchPlayer finger_;
  Stillness stillness_{12};
};

}  // namespace quillory
