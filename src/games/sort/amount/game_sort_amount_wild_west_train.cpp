/*
 * Two separate jobs: LateUpdate sets the wheels from the train's x, whatever moves it, and
 * TurnCovers starts one delayed routine per cover, which turns it and plays its sound.
 */
#include "games/sort/amount/game_sort_amount_wild_west_train.h"

#include "engine/routine/start_routine.h"
#include "engine/routine/waits.h"
#include "games/sort/slot_sounds.h"
#include "utils/tween_extension.h"

namespace QuilloryApp::GameSortAmount {

using StageUtils::CustomTweenExtension::TweenExtension;

namespace {

constexpr float kFirstCoverDelay = 0.1f;
constexpr float kCoverStep = 0.2f;
constexpr float kCoverSeconds = 0.3f;

}  // namespace

void WildWestTrain::LateUpdate() {
  const qe::GameObject* engine = train.Get();
  if (!engine) return;
  // Taken from the position, not added up frame by frame, so no error gathers: at x = 3 the wheels
  // stand at -180 degrees.
  const float angle = WheelAngle(engine->GetTransform().Position().x);
  for (const auto& wheel : wheels)
    if (qe::GameObject* rolling = wheel.Get()) rolling->GetTransform().SetLocalRotation(angle);
}

// The sound is copied into the routine, because the reference TurnCovers was given may not last
// through the wait.
qe::Routine WildWestTrain::TurnCoverAfter(qe::Weak<qe::GameObject> cover, float delay, float degrees, qe::Ease ease,
                                          qe::AudioClipRef sound) {
  co_await qe::Seconds(delay);
  qe::GameObject* turning = cover.Get();
  // A cover lost during the wait makes no sound either.
  if (!turning) co_return;
  TweenExtension::DoRotate2D(*turning, degrees, true, kCoverSeconds, ease);
  PlaySlotSound(sound);
}

void WildWestTrain::TurnCovers(float degrees, qe::Ease ease, const qe::AudioClipRef& sound) {
  for (std::size_t k = 0; k < covers.size(); ++k) {
    qe::GameObject* cover = covers[k].Get();
    // An absent cover still uses up its turn: without the second, the third keeps its 0.7 s.
    if (!cover) continue;
    const float delay = kFirstCoverDelay + kCoverStep * static_cast<float>(k + 1);
    qe::StartRoutine(*this, TurnCoverAfter(cover, delay, degrees, ease, sound));
  }
}

}  // namespace QuilloryApp::GameSortAmount
