/*
 * Takes items in without moving the lid; only the outro touches it, sending the open lid itself to
 * the place of the closed one.
 */
#include "games/sort/colors/game_sort_colors_city_slot.h"

#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "games/sort/slot_sounds.h"

namespace QuilloryApp::GameSortColors {

namespace {

constexpr float kJumpSeconds = 0.3f;
constexpr float kLidJumpPower = 1;
constexpr float kLidJumpSeconds = 0.4f;
constexpr float kLidTurnSeconds = 0.2f;

}  // namespace

void GameSortColorsCitySlot::InstallItem(qe::GameObject& item) {
  const auto delivery = Receive(item);
  if (!delivery) return;
  HopIn(*delivery, kJumpSeconds, true);
}

void GameSortColorsCitySlot::PlayOutro() {
  qe::GameObject* lid = coverOpened.Get();
  const qe::GameObject* shut = coverClosed.Get();
  if (!lid || !shut) return;
  auto& tweens = GetEngine().System<qe::TweenManager>();
  // The target is a local position read from the other lid object, so both need parents with the
  // same space. The callback holds its own copy of the sound and does not read the slot on
  // landing.
  tweens.JumpLocal(lid->GetTransform(), shut->GetTransform().LocalPosition(), kLidJumpPower, 1, kLidJumpSeconds)
      .SetEase(qe::Ease::InSine)
      .OnComplete([sound = coverSound] { PlaySlotSound(sound); });
  // The turn ends at 0.2 s, halfway through the 0.4 s jump, so the lid is level before it lands.
  tweens.RotateLocal(lid->GetTransform(), 0, kLidTurnSeconds).SetEase(qe::Ease::InSine);
}

}  // namespace QuilloryApp::GameSortColors
