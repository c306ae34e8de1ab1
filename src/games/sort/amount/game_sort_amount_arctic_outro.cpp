/*
 * Play starts one delayed routine per floe that has a particle system, then the fanfare, the sound
 * and the countdown to the end, without waiting for the floes. Each routine holds weak handles and
 * looks at them again after its delay.
 */
#include "games/sort/amount/game_sort_amount_arctic_outro.h"

#include "engine/routine/start_routine.h"
#include "engine/routine/waits.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "framework/base_game_controller.h"
#include "games/sort/slot_sounds.h"
#include "utils/screen_utils.h"

namespace QuilloryApp::GameSortAmount {

namespace {

constexpr float kStep = 0.3f;
constexpr float kDriftSeconds = 3;
constexpr float kFinishSeconds = 3;

}  // namespace

void GameSortAmountArcticOutro::Play() {
  for (std::size_t k = 0; k < slots.size(); ++k) {
    if (k >= particles.size() || !particles[k].Get()) continue;
    // The first floe leaves at 0.3 s and the third at 0.9 s. The delay follows the index, so a
    // skipped floe leaves a gap in the sequence.
    qe::StartRoutine(*this, DriftOffAfter(slots[k], particles[k], kStep * static_cast<float>(k + 1)));
  }
  if (BaseGameController* controller = gameController.Get()) qe::StartRoutine(*controller, controller->PlayFanfars(0));
  PlaySlotSound(outSound);
  // Counted from Play, so even the first floe, drifting from 0.3 s to 3.3 s, is still moving when
  // this time is up.
  FinishIn(kFinishSeconds);
}

qe::Routine GameSortAmountArcticOutro::AnimationFinished(float dt) {
  return ReportAfter(dt, &BaseGameController::OnOutroAnimationFinished);
}

qe::Routine GameSortAmountArcticOutro::DriftOffAfter(qe::Weak<qe::GameObject> slot, qe::Weak<qe::ParticleBurst> puff,
                                                     float delay) {
  co_await qe::Seconds(delay);
  if (qe::ParticleBurst* burst = puff.Get()) {
    burst->GetGameObject().SetActive(true);
    burst->Play();
  }
  // Checked apart from the puff: a puff that has gone does not keep its floe from leaving.
  qe::GameObject* floe = slot.Get();
  if (!floe) co_return;
  qe::Transform& t = floe->GetTransform();
  // The goal is one screen width from where the floe is now, after the delay, not from where it
  // was when Play ran.
  GetEngine()
      .System<qe::TweenManager>()
      .MoveX(t, t.Position().x + StageUtils::ScreenUtils::ScreenWidth(1), kDriftSeconds)
      .SetEase(qe::Ease::InSine);
}

}  // namespace QuilloryApp::GameSortAmount
