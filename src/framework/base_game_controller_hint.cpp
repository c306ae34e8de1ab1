// The hint system of the game controller: a scheduler that asks the game for a hint every
// `hintInterval` seconds, and the finger sprite's three routines (press, move, release).
#include "engine/render/sprite_renderer.h"
#include "engine/routine/start_routine.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "framework/base_game_controller.h"
#include "session/sorting_layer_names.h"
#include "utils/animation_duration.h"
#include "utils/game_object_extension.h"

namespace QuilloryApp {

using StageUtils::CustomGameObjectExtension::GameObjectExtension;
using StageUtils::CustomTweenExtension::AnimationDuration;

namespace {

// The finger stays here from its creation until the first TouchDown moves it. Later hints end by
// fading it out, not by parking it again.
constexpr qe::Vec3 kParkedFinger{10000, 100000, 0};
constexpr int kFingerOrder = 1000;
constexpr float kPressSeconds = 0.2f;
constexpr float kPressedScale = 0.85f;

}  // namespace

void BaseGameController::CreateHint() {
  if (hintSprite) return;
  qe::GameObject* finger = GetEngine().CreateObject("hint-sprite");
  finger->AddComponent<qe::SpriteRenderer>()->sprite = hintActualSprite;
  GameObjectExtension::SetSortingLayerAndOrderInLayer(*finger, QuilloryHelpers::SortingLayerNames::Drag, kFingerOrder,
                                                      true);
  finger->GetTransform().SetPosition(kParkedFinger);
  hintSprite = finger;
}

// The old schedule is stopped first, so two never run side by side. The interval replaces the
// value hintInterval had from the document; with 8 and 8, ShowHint runs about 8, 16 and 24 s after
// the call.
void BaseGameController::StartGameHint(float startDelay, float interval) {
  StopGameHint();
  hintInterval = interval;
  hintScheduleCorutine = qe::StartRoutine(*this, HintScheduler(startDelay));
}

void BaseGameController::StopGameHint() {
  hintScheduleCorutine.Stop();
  CancelHint();
}

qe::Routine BaseGameController::HintScheduler(float delay) {
  co_await qe::Seconds(delay);
  ShowHint();
  // Each wait is a new routine whose handle replaces the finished one's, so StopGameHint can reach
  // the wait that is pending.
  hintScheduleCorutine = qe::StartRoutine(*this, HintScheduler(hintInterval));
}

void BaseGameController::StopFingerRoutines() {
  for (qe::RoutineHandle* handle : {&touchDownCorutine, &moveCorutine, &touchUpCorutine}) {
    handle->Stop();
    *handle = {};
  }
}

void BaseGameController::CancelHint() {
  // The routines go first, because a TouchDown or TouchUp still waiting would start new tweens on
  // the finger after the fade-out below.
  StopFingerRoutines();
  qe::GameObject* finger = hintSprite.Get();
  auto* renderer = finger ? finger->GetComponent<qe::SpriteRenderer>() : nullptr;
  if (!renderer) return;
  auto& tweens = GetEngine().System<qe::TweenManager>();
  // A fade-in still running would work against the fade to transparent.
  tweens.Kill(*renderer);
  tweens.ChangeColor(*renderer, qe::Color::White().WithAlpha(0), fadeAnimaitonTime);
}

// With the default times the finger fades in by 0.2 s and is pressed from 0.3 to 0.5 s. TouchUp
// starts at 0.5 s, and after its own delay the finger grows back and fades out from 0.8 to 1.0 s.
void BaseGameController::HintTap(qe::Vec3 startPos) {
  StopFingerRoutines();
  touchDownCorutine = qe::StartRoutine(*this, TouchDown(startPos, 0));
  touchUpCorutine = qe::StartRoutine(*this, TouchUp(tapAniamtionTime));
}

// The move and the release must use the same GetDefault duration, or the finger would lift before
// or after it arrives. If that duration is 1 s, the press ends at 0.5 s, the move at 1.5 s and the
// fade-out at 2.0 s.
void BaseGameController::HintDrag(qe::Vec3 startPos, qe::Vec3 endPos) {
  StopFingerRoutines();
  touchDownCorutine = qe::StartRoutine(*this, TouchDown(startPos, 0));
  moveCorutine = qe::StartRoutine(*this, MoveFinger(startPos, endPos, tapAniamtionTime));
  touchUpCorutine =
      qe::StartRoutine(*this, TouchUp(AnimationDuration::GetDefault(startPos, endPos) + tapAniamtionTime));
}

qe::Routine BaseGameController::TouchDown(qe::Vec3 startPos, float delay) {
  co_await qe::Seconds(delay);
  qe::GameObject* finger = hintSprite.Get();
  if (!finger) co_return;
  auto& tweens = GetEngine().System<qe::TweenManager>();
  auto* renderer = finger->GetComponent<qe::SpriteRenderer>();
  // An unfinished move or scale from an earlier hint would pull the finger away from the pose set
  // here.
  tweens.Kill(finger->GetTransform());
  finger->GetTransform().SetPosition(startPos);
  finger->GetTransform().SetLocalScale({1, 1, 1});
  if (renderer) {
    tweens.Kill(*renderer);
    renderer->color = qe::Color::White().WithAlpha(0);
    tweens.Fade(*renderer, 1, fadeAnimaitonTime);
  }
  // The delay makes the press end exactly at tapAniamtionTime, when HintDrag starts the move. It
  // stays non-negative while tapAniamtionTime is at least kPressSeconds.
  tweens.Scale(finger->GetTransform(), kPressedScale, kPressSeconds)
      .SetEase(qe::Ease::InSine)
      .SetDelay(tapAniamtionTime - kPressSeconds);
}

qe::Routine BaseGameController::MoveFinger(qe::Vec3 startPos, qe::Vec3 endPos, float delay) {
  co_await qe::Seconds(delay);
  if (qe::GameObject* finger = hintSprite.Get())
    GetEngine()
        .System<qe::TweenManager>()
        .Move(finger->GetTransform(), endPos, AnimationDuration::GetDefault(startPos, endPos))
        .SetEase(qe::Ease::InOutSine);
}

qe::Routine BaseGameController::TouchUp(float delay) {
  co_await qe::Seconds(delay);
  // Looked up after the wait, since the sprite may have gone in the meantime.
  qe::GameObject* finger = hintSprite.Get();
  if (!finger) co_return;
  auto& tweens = GetEngine().System<qe::TweenManager>();
  tweens.Scale(finger->GetTransform(), 1, kPressSeconds)
      .SetEase(qe::Ease::OutSine)
      .SetDelay(tapAniamtionTime - kPressSeconds);
  if (auto* renderer = finger->GetComponent<qe::SpriteRenderer>())
    tweens.Fade(*renderer, 0, fadeAnimaitonTime).SetDelay(tapAniamtionTime - fadeAnimaitonTime);
}

}  // namespace QuilloryApp
