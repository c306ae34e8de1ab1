/*
 * Wraps the shared Receive and the controller's picture animations for the slots; without a
 * controller the picture is not moved and no error is raised.
 */
#include "games/sort/sizes/size_slot.h"

#include <string>

#include "framework/base_game_controller.h"

namespace QuilloryApp::GameSortSizes {

std::optional<SortingSlot::Delivery> SizeSlot::ReceiveTaggedLater(qe::GameObject& item) {
  // Copied before Receive, which may change the tag, and put back only if the item was accepted.
  const std::string tag(item.Tag());
  auto delivery = Receive(item);
  if (delivery) item.SetTag(tag);
  return delivery;
}

void SizeSlot::SlideIn(const Delivery& delivery, float seconds, const qe::AudioClipRef& sound) {
  if (BaseGameController* controller = gameController.Get())
    controller->InsertItemAnimation(delivery.picture, delivery.target, seconds, sound);
}

void SizeSlot::HopInSilently(const Delivery& delivery, float seconds, float height, bool disappear) {
  // The empty clip keeps the hop silent, so callers play their sound themselves.
  if (BaseGameController* controller = gameController.Get())
    controller->JumpInItemAnimation(delivery.picture, delivery.target, seconds, height, {}, disappear);
}

}  // namespace QuilloryApp::GameSortSizes
