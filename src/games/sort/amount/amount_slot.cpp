/*
 * Shared handling of a placed item. Receive pairs each picture with its namesake in the
 * counterpart and hands the pair, with a timing, to the biome's callback, which may use MoveOnto
 * to move it. ReportAfter starts a separate routine that ends in the tag and the controller's
 * report. The two are linked by time alone: the report waits for its delay, not for the pictures
 * to arrive.
 */
#include "games/sort/amount/amount_slot.h"

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/routine/start_routine.h"
#include "engine/routine/waits.h"
#include "engine/scene/engine.h"
#include "framework/base_game_controller.h"
#include "framework/item_tags.h"
#include "utils/game_object_extension.h"
#include "utils/tween_extension.h"

namespace QuilloryApp::GameSortAmount {

namespace {

std::string PictureName(int n) { return "item-" + std::to_string(n); }

}  // namespace

qe::GameObject* AmountSlot::NumberedPicture(const qe::GameObject* parent, int n) {
  qe::Transform* child = parent ? parent->GetTransform().Find(PictureName(n)) : nullptr;
  return child ? &child->GetGameObject() : nullptr;
}

int AmountSlot::PictureCount(const qe::GameObject& item) {
  int count = 0;
  for (int n = 1; n <= kPictures; ++n)
    if (NumberedPicture(&item, n)) ++count;
  return count;
}

void AmountSlot::MoveOnto(const Picture& picture, const qe::Transform& to, float seconds, qe::Ease ease,
                          std::function<void(qe::GameObject&)> arrived) {
  // The tween works on local values, so the picture must share the target's parent for equal
  // numbers to mean the same place on screen.
  picture.picture.GetTransform().SetParent(picture.target.GetTransform().Parent());
  StageUtils::CustomTweenExtension::TweenExtension::DoTransform2D(picture.picture, to, seconds, true, true, ease)
      .OnComplete([arrived = std::move(arrived), moved = qe::Weak<qe::GameObject>(&picture.picture)] {
        // The picture may be destroyed during the tween; then neither the layer change nor
        // `arrived` happens.
        qe::GameObject* landed = moved.Get();
        if (!landed) return;
        StageUtils::CustomGameObjectExtension::GameObjectExtension::SetSortingLayer(*landed, "Default");
        if (arrived) arrived(*landed);
      });
}

// `place` is called before this returns, and its Picture holds plain references. A callback that
// acts later must keep weak handles or copies instead of the Picture itself.
void AmountSlot::Receive(qe::GameObject& item, Tagging tagging, float first, const PlacePicture& place) {
  if (auto* collider = item.GetComponent<qe::BoxCollider2D>()) GetEngine().Destroy(collider);
  if (tagging == Tagging::AtOnce) item.SetTag(ItemTags::kInstalled);
  auto* dragable = item.GetComponent<BaseDragableObject>();
  const qe::GameObject* counterpart = dragable ? dragable->objectOnScene.Get() : nullptr;
  float timing = first;
  for (int n = 1; n <= kPictures; ++n) {
    qe::GameObject* picture = NumberedPicture(&item, n);
    // Skipped before the timing grows: with just "item-1" and "item-3" and a `first` of 0.2, the
    // timings are 0.2 and 0.4.
    if (!picture) continue;
    // A target can be found only through a counterpart, and a counterpart only through `dragable`,
    // so dereferencing `dragable` in this branch cannot hit null.
    if (qe::GameObject* target = NumberedPicture(counterpart, n))
      place(Picture{*picture, *target, timing, *dragable});
    else
      qe::Log(GetGameObject().Name() + ": item " + item.Name() + " has no place for its \"" + PictureName(n) + "\"");
    timing += kPictureStep;
  }
}

void AmountSlot::ReportAfter(qe::GameObject& item, float delay, std::function<void()> reaction) {
  qe::StartRoutine(*this, Report(qe::Weak<qe::GameObject>(&item), delay, std::move(reaction)));
}

qe::Routine AmountSlot::Report(qe::Weak<qe::GameObject> item, float delay, std::function<void()> reaction) {
  co_await qe::Seconds(delay);
  qe::GameObject* placed = item.Get();
  if (!placed) co_return;
  // The reaction comes before the tag and the report, so the controller hears of the item when the
  // slot has already reacted.
  if (reaction) reaction();
  // This is where an OnReport item gets its tag; an AtOnce item already has it.
  placed->SetTag(ItemTags::kInstalled);
  if (BaseGameController* controller = gameController.Get()) controller->ItemInstalled(*placed);
}

}  // namespace QuilloryApp::GameSortAmount
