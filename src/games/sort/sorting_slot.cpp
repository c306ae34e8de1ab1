/*
 * Holds the steps that sorting slots share: take the item out of play, find its picture and
 * target, and report it after a delay. A caller of `Receive` stops when it yields nothing, because
 * the report has then been started already. Delayed work runs as routines on this slot, and
 * `pendingClose_` is the one handle kept, so that a waiting close can be replaced.
 */
#include "games/sort/sorting_slot.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/routine/start_routine.h"
#include "engine/routine/waits.h"
#include "engine/scene/engine.h"
#include "framework/item_tags.h"

namespace QuilloryApp {

namespace {

qe::GameObject* PictureOf(const qe::GameObject& object) {
  qe::Transform* picture = object.GetTransform().Find("item-1");
  return picture ? &picture->GetGameObject() : nullptr;
}

}  // namespace

std::optional<SortingSlot::Delivery> SortingSlot::Receive(qe::GameObject& item) {
  // Collider and tag are dealt with before the checks below, so an item that cannot be delivered
  // is out of play too.
  if (auto* collider = item.GetComponent<qe::BoxCollider2D>()) GetEngine().Destroy(collider);
  item.SetTag(ItemTags::kInstalled);
  auto* dragable = item.GetComponent<BaseDragableObject>();
  qe::GameObject* counterpart = dragable ? dragable->objectOnScene.Get() : nullptr;
  qe::GameObject* picture = PictureOf(item);
  qe::GameObject* target = counterpart ? PictureOf(*counterpart) : nullptr;
  if (!dragable || !picture || !target) {
    qe::Log(GetGameObject().Name() + ": item " + item.Name() + " has no \"item-1\" picture or counterpart");
    ReportInstalledAfter(item, 0);
    return std::nullopt;
  }
  // The three members are references to scene objects, so code that runs after a delay must take
  // weak references from them instead of keeping the `Delivery`.
  return Delivery{*dragable, *picture, *target};
}

void SortingSlot::ReportInstalledAfter(qe::GameObject& item, float delay,
                                       std::function<void(qe::GameObject&)> reaction) {
  qe::StartRoutine(*this, ReportAfter(qe::Weak<qe::GameObject>(&item), delay, std::move(reaction)));
}

void SortingSlot::HopIn(const Delivery& delivery, float seconds, bool disappear) {
  constexpr float kHopHeight = 1.6f;
  if (BaseGameController* controller = gameController.Get())
    controller->JumpInItemAnimation(delivery.picture, delivery.target, seconds, kHopHeight, delivery.item.soundRight,
                                    disappear);
  ReportInstalledAfter(delivery.item.GetGameObject(), seconds);
}

void SortingSlot::CloseAfter(float delay, std::function<void()> close) {
  // With a delay of 2 s, a second item arriving at 1 s moves the close from 2 s to 3 s; without
  // this stop the first close would still run at 2 s.
  CancelClose();
  pendingClose_ = qe::StartRoutine(*this, RunAfter(delay, std::move(close)));
}

void SortingSlot::CancelClose() { pendingClose_.Stop(); }

void SortingSlot::RunLater(float delay, std::function<void()> action) {
  qe::StartRoutine(*this, RunAfter(delay, std::move(action)));
}

qe::Routine SortingSlot::RunAfter(float delay, std::function<void()> action) {
  co_await qe::Seconds(delay);
  action();
}

// Parameters are taken by value because the coroutine goes on after its caller has returned.
qe::Routine SortingSlot::ReportAfter(qe::Weak<qe::GameObject> item, float delay,
                                     std::function<void(qe::GameObject&)> reaction) {
  co_await qe::Seconds(delay);
  qe::GameObject* installed = item.Get();
  // An item destroyed during the wait gets neither the reaction nor a report.
  if (!installed) co_return;
  if (reaction) reaction(*installed);
  // Set between reaction and report, so the controller receives an item tagged installed whatever
  // the reaction did to the tag.
  installed->SetTag(ItemTags::kInstalled);
  if (BaseGameController* controller = gameController.Get()) controller->ItemInstalled(*installed);
}

}  // namespace QuilloryApp
