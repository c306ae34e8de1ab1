/*
 * Drags the puzzle's quarters to their end positions one at a time. A drag starts only when the
 * finger is idle and all quarters rest at their start places, and the finger is stepped on every
 * call, whether or not a drag began.
 */
#include "app/autoplay/puzzles_bot.h"

#include <vector>

#include "engine/input/input_system.h"
#include "engine/render/camera.h"

namespace quillory {

using QuilloryApp::DragableObject;
using QuilloryApp::PuzzlesGame::GamePuzzles;

namespace {

constexpr int kMoveFrames = 24;    // about 0.4 s: a child's drag, not a jump
constexpr int kHoldFrames = 24;    // the quarter trails the finger by 0.2 s and snaps within 0.5
constexpr float kAtPlace = 0.01f;  // world units from its start place that count as arrived

qe::Vec2 ScreenOf(qe::Engine& engine, qe::Vec3 world) { return qe::Camera::Main(engine).WorldToScreenPoint(world); }

bool AtStartPlace(const DragableObject& quarter) {
  const qe::GameObject* place = quarter.initObject.Get();
  return place &&
         qe::Distance(quarter.GetTransform().Position().Xy(), place->GetTransform().Position().Xy()) < kAtPlace;
}

}  // namespace

// One quarter that is missing or away from its start place throws away the stillness gathered so
// far, so the wait begins anew. An empty list never counts as settled.
bool PuzzlesBot::QuartersSettled(const GamePuzzles& game) {
  std::vector<qe::Vec2> points;
  for (const auto& item : game.items) {
    const DragableObject* quarter = item.Get();
    if (!quarter || !AtStartPlace(*quarter)) {
      stillness_.Reset();
      return false;
    }
    points.push_back(ScreenOf(engine_, quarter->GetTransform().Position()));
  }
  return !points.empty() && stillness_.Still(points);
}

void PuzzlesBot::Step(GamePuzzles& game) {
  if (!finger_.Playing() && QuartersSettled(game)) {
    // QuartersSettled has just shown that the list is not empty and its entries are live, so the
    // front can be dereferenced.
    const DragableObject& quarter = *game.items.front().Get();
    const qe::Vec2 place{quarter.endPosition.x, quarter.endPosition.y};
    finger_.Play(DragTouches(ScreenOf(engine_, quarter.GetTransform().Position()),
                             ScreenOf(engine_, {place.x, place.y, 0}), kMoveFrames, kHoldFrames));
    stillness_.Reset();
  }
  finger_.Step(engine_.System<qe::InputSystem>());
}

}  // namespace quillory
