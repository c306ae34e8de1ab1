/*
 * The boat bobs from Start on an endless tween, takes cargo in InstallItem, and leaves in
 * PlayOutro while the bobbing runs on. The bob drives the local position of `boatHolder`, whereas
 * the departure drives the slot's own transform. The two movements therefore add up when the
 * holder is a separate object below the slot.
 */
#include "games/sort/sizes/game_sort_size_wild_west_slot.h"

#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "games/sort/slot_sounds.h"
#include "utils/screen_utils.h"

namespace QuilloryApp::GameSortSizes {

namespace {

constexpr float kBobDepth = 0.03f;
constexpr float kBigBobHalfSeconds = 1.8f;  // the big boat rides the water more slowly
constexpr float kBobHalfSeconds = 1.6f;
constexpr float kHopSeconds = 0.6f;
constexpr float kHopHeight = 1.6f;
// Longer than the 0.6 s hop, so the item is reported 0.2 s after the hop's time is up.
constexpr float kSettleSeconds = 0.8f;
constexpr float kStrokeDegrees = -40;
constexpr float kStrokeSeconds = 1;
constexpr float kCastOffSeconds = 0.4f;
constexpr float kRowSeconds = 4;

}  // namespace

void GameSortSizeWildWestSlot::Start() {
  qe::GameObject* holder = boatHolder.Get();
  if (!holder) return;
  qe::Transform& t = holder->GetTransform();
  // Both legs are built from this one reading, so each loop ends where it began and the boat does
  // not drift.
  const qe::Vec3 start = t.LocalPosition();
  const float half = IsBig() ? kBigBobHalfSeconds : kBobHalfSeconds;
  auto& tweens = GetEngine().System<qe::TweenManager>();
  tweens.NewSequence()
      .Append(tweens.MoveLocal(t, {start.x, start.y - kBobDepth, start.z}, half).SetEase(qe::Ease::InOutSine))
      .Append(tweens.MoveLocal(t, start, half).SetEase(qe::Ease::InOutSine))
      .SetLoops(-1);
}

void GameSortSizeWildWestSlot::InstallItem(qe::GameObject& item) {
  const auto delivery = Receive(item);
  if (!delivery) return;
  PlaySlotSound(delivery->item.soundRight);
  HopInSilently(*delivery, kHopSeconds, kHopHeight, false);
  ReportInstalledAfter(item, kSettleSeconds);
}

void GameSortSizeWildWestSlot::PlayOutro() {
  auto& tweens = GetEngine().System<qe::TweenManager>();
  if (qe::GameObject* oar = paddle.Get()) {
    qe::Transform& t = oar->GetTransform();
    tweens.NewSequence()
        .Append(tweens.RotateLocal(t, kStrokeDegrees, kStrokeSeconds).SetEase(qe::Ease::InOutSine))
        .Append(tweens.RotateLocal(t, 0, kStrokeSeconds).SetEase(qe::Ease::InOutSine))
        .SetLoops(-1);
  }
  // The goal is one screen width from wherever the boat stands; the oar is already 0.4 s into its
  // stroke when the hull starts to move.
  qe::Transform& boat = GetTransform();
  tweens.MoveX(boat, boat.Position().x + StageUtils::ScreenUtils::ScreenWidth(1), kRowSeconds)
      .SetEase(qe::Ease::InSine)
      .SetDelay(kCastOffSeconds);
}

}  // namespace QuilloryApp::GameSortSizes
