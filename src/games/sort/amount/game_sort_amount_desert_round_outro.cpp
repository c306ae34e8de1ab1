/*
 * Play goes through the palms, replays the clip each one stored in `tempAudioClip` and sends off
 * the birds collected in its `tempSkeletons`; both are filled by the desert slot as items are
 * installed. The lists are read and not emptied here, and the end is timed apart from the flights.
 */
#include "games/sort/amount/game_sort_amount_desert_round_outro.h"

#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "framework/base_game_controller.h"
#include "games/sort/amount/game_sort_amount_desert_slot.h"
#include "games/sort/slot_animations.h"
#include "games/sort/slot_sounds.h"
#include "utils/screen_utils.h"

namespace QuilloryApp::GameSortAmount {

namespace {

constexpr float kFlySeconds = 2;
constexpr float kFinishSeconds = 1.5f;
constexpr float kSpreadOut = 0.1f;  // of a bird's x, added to it on the way up

void FlyOff(const qe::Weak<qe::SkeletonAnimation>& bird) {
  qe::SkeletonAnimation* skeleton = bird.Get();
  if (!skeleton) return;
  SetLooping(bird, "put");
  qe::Transform& t = skeleton->GetTransform();
  const qe::Vec3 p = t.Position();
  // The shift is proportional to x, so birds spread away from the world's centre line: one at x =
  // 5 heads for 5.5, one at -3 for -3.3.
  const qe::Vec3 away{p.x + kSpreadOut * p.x, p.y + StageUtils::ScreenUtils::ScreenHeight(1), p.z};
  // The handle is captured by value, since the flight ends long after this call and the bird may
  // be gone by then.
  skeleton->GetEngine().System<qe::TweenManager>().Move(t, away, kFlySeconds).OnComplete([bird] {
    if (qe::SkeletonAnimation* flown = bird.Get()) flown->State().SetEmptyAnimation(kSlotTrack, 0);
  });
}

}  // namespace

void GameSortAmountDesertRoundOutro::Play() {
  for (const auto& entry : slots) {
    qe::GameObject* object = entry.Get();
    auto* palm = object ? object->GetComponent<GameSortAmoutnDesertSlot>() : nullptr;
    // An entry that is gone or has no desert slot component is passed over, without sound or
    // birds.
    if (!palm) continue;
    PlaySlotSound(palm->tempAudioClip);
    for (const auto& bird : palm->tempSkeletons) FlyOff(bird);
  }
  FinishIn(kFinishSeconds);
}

qe::Routine GameSortAmountDesertRoundOutro::AnimationFinished(float dt) {
  return ReportAfter(dt, &BaseGameController::OnRoundOutroAnimationFinished);
}

}  // namespace QuilloryApp::GameSortAmount
