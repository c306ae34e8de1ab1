/*
 * An accepted item hops into the basket and is reported as soon as the hop's time is up. PlayOutro
 * shuts the cover at once and sets two timers, one for the light and one for RideOff. Both count
 * from the start of the outro, so their order rests on the constants alone.
 */
#include "games/sort/sizes/game_sort_sizes_city_slot.h"

#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "games/sort/slot_sounds.h"
#include "utils/screen_utils.h"

namespace QuilloryApp::GameSortSizes {

namespace {

constexpr float kHopSeconds = 0.3f;
constexpr float kHopHeight = 1.5f;
constexpr float kLightSeconds = 0.4f;
// 0.7 s after the light comes on, 1.1 s after the cover shuts.
constexpr float kRideSeconds = 0.4f + 0.7f;
constexpr float kWheelDegrees = -720;
constexpr float kRideDuration = 3;
constexpr float kRideToScreens = 1.5f;

void Show(const qe::Weak<qe::GameObject>& object, bool shown) {
  if (qe::GameObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace

void GameSortSizesCitySlot::InstallItem(qe::GameObject& item) {
  const auto delivery = Receive(item);
  if (!delivery) return;
  PlaySlotSound(delivery->item.soundRight);
  HopInSilently(*delivery, kHopSeconds, kHopHeight, true);
  ReportInstalledAfter(item, kHopSeconds);
}

void GameSortSizesCitySlot::PlayOutro() {
  PlaySlotSound(coverSound);
  Show(coverClosed, true);
  Show(coverOpened, false);
  RunLater(kLightSeconds, [this] {
    PlaySlotSound(bikeSound);
    Show(lightOn, true);
    Show(lightOff, false);
  });
  RunLater(kRideSeconds, [this] { RideOff(); });
}

void GameSortSizesCitySlot::RideOff() {
  auto& tweens = GetEngine().System<qe::TweenManager>();
  // Two full turns with the ride's own duration and easing, so the wheels gather speed together
  // with the bike.
  for (const auto* wheel : {&wheelLeft, &wheelRight})
    if (qe::GameObject* turning = wheel->Get())
      tweens.RotateLocal(turning->GetTransform(), kWheelDegrees, kRideDuration, qe::RotateMode::BeyondFull)
          .SetEase(qe::Ease::InSine);
  // An absolute x, not an offset: every bike takes 3 s to the same x, wherever it started.
  tweens.MoveX(GetTransform(), StageUtils::ScreenUtils::ScreenWidth(kRideToScreens), kRideDuration)
      .SetEase(qe::Ease::InSine);
}

}  // namespace QuilloryApp::GameSortSizes
