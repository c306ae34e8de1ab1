/*
 * Brings the monkey in from the right with a single jump that lands where the scene placed it,
 * then loops its "out" animation.
 */
#include "games/sort/shapes/game_sort_shapes_jungle_outro.h"

#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "games/sort/slot_animations.h"
#include "games/sort/slot_sounds.h"
#include "utils/screen_utils.h"

namespace QuilloryApp::GameSortShapes {

using StageUtils::ScreenUtils;

// ShapeOutro::Start hides what is returned here; OwnStep has to activate it again.
std::vector<qe::GameObject*> GameSortShapesJungleOutro::Actors() const {
  if (qe::SkeletonAnimation* monkey = skeleton.Get()) return {&monkey->GetGameObject()};
  return {};
}

void GameSortShapesJungleOutro::OwnStep() {
  constexpr float kJumpSeconds = 1.3f;
  if (qe::SkeletonAnimation* monkey = skeleton.Get()) {
    monkey->GetGameObject().SetActive(true);
    qe::Transform& t = monkey->GetTransform();
    // The landing place must be read before the shift below, or the monkey would jump on the spot
    // off to the side.
    const qe::Vec3 place = t.Position();
    t.SetPosition(place + qe::Vec3{ScreenUtils::ScreenWidth(0.7f), 0, 0});
    GetEngine().System<qe::TweenManager>().Jump(t, place, ScreenUtils::ScreenHeight(0.4f), 1, kJumpSeconds);
  }
  SetLooping(skeleton, "out");
  PlaySlotSound(soundMonkey);
}

}  // namespace QuilloryApp::GameSortShapes
