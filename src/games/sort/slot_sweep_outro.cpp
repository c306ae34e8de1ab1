/*
 * Plays the closing sweep as separate timed steps: the slots' outros, the fanfare and the finish
 * count their delays from the same call, so none waits for another.
 */
#include "games/sort/slot_sweep_outro.h"

#include "engine/routine/start_routine.h"
#include "engine/routine/waits.h"
#include "framework/base_game_controller.h"
#include "framework/outro_slot.h"

namespace QuilloryApp {

namespace {

void PlaySlotOutro(const qe::Weak<qe::GameObject>& slot) {
  if (qe::GameObject* object = slot.Get())
    if (auto* outro = object->GetComponent<OutroSlot>()) outro->PlayOutro();
}

}  // namespace

qe::Routine SlotSweepOutro::AnimationFinished(float dt) {
  return ReportAfter(dt, &BaseGameController::OnOutroAnimationFinished);
}

void SlotSweepOutro::PlaySlotsAndFinish(float step, float fanfareDelay, float finishSeconds) {
  for (std::size_t k = 0; k < slots.size(); ++k) {
    // `k` starts at 0 here, so with a step of 0.3 the first slot plays after 0.3 s and the third
    // after 0.9 s.
    if (step == 0)
      PlaySlotOutro(slots[k]);
    else
      qe::StartRoutine(*this, PlaySlotOutroAfter(slots[k], step * static_cast<float>(k + 1)));
  }
  if (BaseGameController* controller = gameController.Get())
    qe::StartRoutine(*controller, controller->PlayFanfars(fanfareDelay));
  FinishIn(finishSeconds);
}

// The weak reference is looked up only after the wait, so a slot destroyed meanwhile is skipped.
qe::Routine SlotSweepOutro::PlaySlotOutroAfter(qe::Weak<qe::GameObject> slot, float delay) {
  co_await qe::Seconds(delay);
  PlaySlotOutro(slot);
}

}  // namespace QuilloryApp
