/*
 * Runs the picture's flight and fade beside a shorter timer that starts the eating. Taps and the
 * outro share the "out" animation: a tap plays it once and returns to "idle", the outro loops it.
 * `enableToTap` is the gate between a tap and the routine that allows the next one.
 */
#include "games/sort/colors/game_sort_colors_jungle_slot.h"

#include "engine/render/sprite_renderer.h"
#include "engine/routine/start_routine.h"
#include "engine/routine/waits.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "games/sort/slot_animations.h"
#include "games/sort/slot_sounds.h"
#include "utils/game_object_extension.h"
#include "utils/tween_extension.h"

namespace QuilloryApp::GameSortColors {

namespace {

constexpr float kFlySeconds = 0.3f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kBiteSeconds = 0.2f;
constexpr float kTapPauseSeconds = 1;

}  // namespace

void GameSortColorsJungleSlot::Start() { SetLooping(skeleton, "idle"); }

void GameSortColorsJungleSlot::InstallItem(qe::GameObject& item) {
  const auto delivery = Receive(item);
  if (!delivery) return;
  StageUtils::CustomTweenExtension::TweenExtension::DoTransform2D(delivery->picture, delivery->target.GetTransform(),
                                                                  kFlySeconds, false, true, qe::Ease::InSine);
  // The fade outlasts the 0.3 s flight by 0.2 s, so the picture goes on fading at the mouth. One
  // without a sprite renderer still flies, but does not fade.
  if (qe::SpriteRenderer* sprite =
          StageUtils::CustomGameObjectExtension::GameObjectExtension::GetSpriteRenderer(delivery->picture))
    GetEngine().System<qe::TweenManager>().ChangeColor(*sprite, qe::Color::White().WithAlpha(0), kFadeSeconds);
  // The bite comes at 0.2 s, before the flight ends. The sound is captured by value because
  // `delivery` is a local that is gone by then.
  ReportInstalledAfter(item, kBiteSeconds, [this, sound = delivery->item.soundRight](qe::GameObject&) {
    PlaySlotSound(sound);
    SetOnceThenLoop(skeleton, "eat", "idle");
  });
}

void GameSortColorsJungleSlot::PlayOutro() {
  SetLooping(skeleton, "out");
  PlaySlotSound(tap);
}

void GameSortColorsJungleSlot::OnPointerDown(const qe::PointerEventData& /*eventData*/) {
  // Only the routine started below sets the flag again, so a scene that loads it as false gets no
  // answer to taps.
  if (!enableToTap) return;
  // Cleared before the wait begins: of taps at 0, 0.6 and 1.2 s, the first and third are answered.
  enableToTap = false;
  PlaySlotSound(tap);
  SetOnceThenLoop(skeleton, "out", "idle");
  qe::StartRoutine(*this, EnableTapAfter(kTapPauseSeconds));
}

qe::Routine GameSortColorsJungleSlot::EnableTapAfter(float delay) {
  co_await qe::Seconds(delay);
  enableToTap = true;
}

}  // namespace QuilloryApp::GameSortColors
