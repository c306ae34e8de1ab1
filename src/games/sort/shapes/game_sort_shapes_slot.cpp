/*
 * Takes a piece into the hole in two stages: InstallItem flies it to the centre, and the end of
 * the scale tween calls Arrived, which makes the picture vanish and reports the piece. The frame's
 * opening and closing run beside this as delayed routines, so the hole works the same without a
 * frame.
 */
#include "games/sort/shapes/game_sort_shapes_slot.h"

#include "engine/render/sprite_renderer.h"
#include "engine/routine/start_routine.h"
#include "engine/routine/waits.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "framework/base_dragable_object.h"
#include "framework/base_game_controller.h"
#include "framework/base_slot_animation.h"
#include "framework/item_tags.h"
#include "games/sort/item_picture.h"
#include "games/sort/slot_sounds.h"

namespace QuilloryApp::GameSortShapes {

namespace {

constexpr float kFlySeconds = 0.18f;
constexpr float kVanishSeconds = 0.4f;
constexpr float kCloseAfterSeconds = 0.3f;

}  // namespace

void GameSortShapesSlot::InstallItem(qe::GameObject& item) {
  // Without a picture the piece is neither moved nor reported.
  qe::GameObject* picture = PictureOrReport(*this, item);
  if (!picture) return;
  item.GetTransform().SetParent(&GetTransform(), true);
  FrameAfter(0, &BaseSlotAnimation::BeforeInstallAnimation);
  auto& tweens = GetEngine().System<qe::TweenManager>();
  tweens.Move(item.GetTransform(), GetTransform().Position(), kFlySeconds).SetEase(qe::Ease::OutSine);
  // Takes as long as the flight, so its completion also marks the arrival.
  tweens.Scale(picture->GetTransform(), 1, kFlySeconds)
      .SetEase(qe::Ease::InSine)
      .OnComplete([self = qe::Weak<GameSortShapesSlot>(this), piece = qe::Weak<qe::GameObject>(&item),
                   shown = qe::Weak<qe::GameObject>(picture)] {
        // The callback runs 0.18 s later, when the slot, piece or picture may be gone; then the
        // arrival is skipped.
        GameSortShapesSlot* slot = self.Get();
        qe::GameObject* object = piece.Get();
        qe::GameObject* flown = shown.Get();
        if (slot && object && flown) slot->Arrived(*object, *flown);
      });
}

void GameSortShapesSlot::Arrived(qe::GameObject& item, qe::GameObject& picture) {
  auto& tweens = GetEngine().System<qe::TweenManager>();
  tweens.Scale(picture.GetTransform(), 0, kVanishSeconds).SetEase(qe::Ease::InBack);
  if (auto* sprite = picture.GetComponent<qe::SpriteRenderer>())
    tweens.ChangeColor(*sprite, qe::Color::White().WithAlpha(0), kVanishSeconds);
  // The tag is set before the report, so the controller is handed a piece already marked as
  // installed.
  item.SetTag(ItemTags::kInstalled);
  if (BaseGameController* controller = gameController.Get()) controller->ItemInstalled(item);
  if (const auto* dragable = item.GetComponent<BaseDragableObject>()) PlaySlotSound(dragable->soundRight);
  // The 0.3 s wait is shorter than the 0.4 s vanishing, so closing starts while the piece is still
  // shrinking.
  FrameAfter(kCloseAfterSeconds, &BaseSlotAnimation::AfterInstallAnimation);
}

void GameSortShapesSlot::FrameAfter(float seconds, FrameStep step) {
  if (GetGameObject().GetComponent<BaseSlotAnimation>()) qe::StartRoutine(*this, PlayFrameAfter(seconds, step));
}

qe::Routine GameSortShapesSlot::PlayFrameAfter(float seconds, FrameStep step) {
  co_await qe::Seconds(seconds);
  // Looks the frame up again because it may have been removed during the wait.
  if (auto* frame = GetGameObject().GetComponent<BaseSlotAnimation>()) (frame->*step)();
}

}  // namespace QuilloryApp::GameSortShapes
