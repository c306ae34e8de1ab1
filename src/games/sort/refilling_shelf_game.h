// The drag-and-drop game of the sort-by-type and sort-by-shape games: after each placed item the
// shelf looks again for the items that fit (a column holds only as many as fit in the screen height),
// and the hint drags the finger from the first item still on the shelf to where it belongs.
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/game_object.h"
#include "framework/drag_and_drop_game.h"

namespace QuilloryApp {

class RefillingShelfGame : public DragAndDropGame {
 public:
  // While an item of the shelf is not installed: refill the shelf and close it up, all at once.
  // Otherwise the round is over (once): its outro, or the next round after 0.5 s.
  void ItemInstalled(qe::GameObject& item) override;
  void ShowHint() override;

 protected:
  // Where the hint drags the finger to from `item`, or nothing for no hint.
  virtual std::optional<qe::Vec3> HintTarget(const qe::GameObject& item) const = 0;
};

}  // namespace QuilloryApp
