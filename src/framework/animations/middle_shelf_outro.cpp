/*
 * Starts the slots' outros, the sound and the controller's fanfare in one call without waiting for
 * any of them, then sets the end by a fixed time. AnimationFinished passes the controller's outro
 * handler to ReportAfter.
 */
#include "framework/animations/middle_shelf_outro.h"

#include "engine/routine/start_routine.h"
#include "framework/game_sounds.h"
#include "framework/outro_slot.h"
#include "utils/sound_effect.h"

namespace QuilloryApp {

namespace {

constexpr float kSeconds = 2.0f;

}  // namespace

void MiddleShelfOutro::Play() {
  // Slots whose object is gone or carries no OutroSlot are skipped.
  for (const auto& slot : slots)
    if (qe::GameObject* object = slot.Get())
      if (auto* outro = object->GetComponent<OutroSlot>()) outro->PlayOutro();
  StageUtils::SoundManager::Audio::SoundEffect::PlaySound(GameAudio(), outroSound, 1);
  if (BaseGameController* controller = gameController.Get())
    qe::StartRoutine(*controller, controller->PlayFanfars(0.1f));
  FinishIn(kSeconds);
}

qe::Routine MiddleShelfOutro::AnimationFinished(float dt) {
  return ReportAfter(dt, &BaseGameController::OnOutroAnimationFinished);
}

}  // namespace QuilloryApp
