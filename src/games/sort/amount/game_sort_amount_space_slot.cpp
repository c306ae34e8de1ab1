/*
 * InstallItem takes one of two ways by the item's identifier: wings are paired off by
 * InstallWings, all else goes through Receive one picture at a time. Both leave the flight itself
 * to the controller's InsertItemAnimation, and both end in the same report.
 */
#include "games/sort/amount/game_sort_amount_space_slot.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/engine.h"
#include "framework/base_game_controller.h"

namespace QuilloryApp::GameSortAmount {

namespace {

constexpr const char* kWing = "wing";
constexpr int kWings = 6;
constexpr float kFirstSeconds = 0.2f;
constexpr float kReportSeconds = 0.5f;

}  // namespace

void GameSortAmountSpaceSlot::InstallItem(qe::GameObject& item) {
  const auto* dragable = item.GetComponent<BaseDragableObject>();
  if (dragable && dragable->identifier == kWing)
    InstallWings(item);
  else
    Receive(item, Tagging::OnReport, kFirstSeconds, [this](const Picture& placed) {
      if (BaseGameController* controller = gameController.Get())
        controller->InsertItemAnimation(placed.picture, placed.target, placed.timing, placed.item.soundRight);
    });
  ReportAfter(item, kReportSeconds);
}

void GameSortAmountSpaceSlot::InstallWings(qe::GameObject& item) {
  // Done before the controller is checked, so the item loses its collider even when no wing can
  // fly.
  if (auto* collider = item.GetComponent<qe::BoxCollider2D>()) GetEngine().Destroy(collider);
  // Not checked for null below: InstallItem comes here only after finding this component on the
  // item.
  auto* dragable = item.GetComponent<BaseDragableObject>();
  BaseGameController* controller = gameController.Get();
  if (!controller) return;
  for (int n = 1; n <= kWings; ++n) {
    qe::GameObject* wing = NumberedPicture(&item, n);
    if (!wing) continue;
    qe::GameObject* place = NumberedPicture(dragable->objectOnScene.Get(), n);
    if (!place) {
      qe::Log(GetGameObject().Name() + ": item " + item.Name() + " has no place for its \"" + wing->Name() + "\"");
      continue;
    }
    // The integer division gives both wings of a pair the same time: n = 1 and 2 give 0 steps, 3
    // and 4 one, 5 and 6 two, each added to 0.2 s.
    const float seconds = kFirstSeconds + kPictureStep * static_cast<float>((n - 1) / 2);
    const bool sounds = n % 2 == 0;
    // An odd wing is given an empty clip.
    controller->InsertItemAnimation(*wing, *place, seconds, sounds ? dragable->soundRight : qe::AudioClipRef{});
  }
}

}  // namespace QuilloryApp::GameSortAmount
