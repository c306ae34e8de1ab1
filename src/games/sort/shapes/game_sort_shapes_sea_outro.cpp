/*
 * Shows two fish in turn and sends them off in opposite directions, each with its own pop-in and
 * sound.
 */
#include "games/sort/shapes/game_sort_shapes_sea_outro.h"

#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "games/sort/slot_sounds.h"

namespace QuilloryApp::GameSortShapes {

namespace {

// Has to match the growing time inside PopIn, since it delays the swim until the fish has its full
// size.
constexpr float kGrowSeconds = 0.2f;
constexpr float kRightFishLater = 0.8f;

}  // namespace

std::vector<qe::GameObject*> GameSortShapesSeaOutro::Actors() const {
  std::vector<qe::GameObject*> actors;
  for (const auto* fish : {&skeletonLeft, &skeletonRight})
    if (qe::SkeletonAnimation* swimmer = fish->Get()) actors.push_back(&swimmer->GetGameObject());
  return actors;
}

void GameSortShapesSeaOutro::OwnStep() {
  SwimAway(skeletonLeft, -14, 2.5f);
  // Counted from the outro's start, the left fish appears at 0.4 s and swims from 0.6 s; the right
  // one appears at 1.2 s and swims from 1.4 s.
  After(kRightFishLater, [this] { SwimAway(skeletonRight, 14, 3); });
}

void GameSortShapesSeaOutro::SwimAway(const qe::Weak<qe::SkeletonAnimation>& fish, float x, float seconds) {
  if (qe::SkeletonAnimation* swimmer = fish.Get()) {
    PopIn(*swimmer);
    GetEngine()
        .System<qe::TweenManager>()
        .MoveX(swimmer->GetTransform(), x, seconds)
        .SetEase(qe::Ease::InSine)
        .SetDelay(kGrowSeconds);
  }
  PlaySlotSound(soundAppear);
}

}  // namespace QuilloryApp::GameSortShapes
