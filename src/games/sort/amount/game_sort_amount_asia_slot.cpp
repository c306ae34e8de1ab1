/*
 * Opens the shelves, starts one delayed jump per picture through Receive, and closes the shelves
 * again as the reaction of ReportAfter. The jump itself is the controller's; the routine here
 * supplies the delay and checks that everything it needs still exists.
 */
#include "games/sort/amount/game_sort_amount_asia_slot.h"

#include "engine/routine/start_routine.h"
#include "engine/routine/waits.h"
#include "framework/base_game_controller.h"
#include "games/sort/slot_sounds.h"

namespace QuilloryApp::GameSortAmount {

namespace {

constexpr float kFirstDelay = 0.2f;
constexpr float kJumpSeconds = 0.6f;
constexpr float kJumpHeight = 1.6f;
// Leaves room for three pictures: the last jump starts at 0.6 s and ends at 1.2 s, before the
// shelves close.
constexpr float kReportSeconds = 1.4f;

}  // namespace

void GameSortAmountAsiaSlot::InstallItem(qe::GameObject& item) {
  SetShelvesOpen(true);
  Receive(item, Tagging::AtOnce, kFirstDelay, [this](const Picture& picture) {
    // The routine outlives the Picture, so the picture and its place go in as weak handles and the
    // sound as a clip reference.
    qe::StartRoutine(*this, JumpInAfter(&picture.picture, &picture.target, picture.timing, picture.item.soundRight));
  });
  ReportAfter(item, kReportSeconds, [this] { SetShelvesOpen(false); });
}

void GameSortAmountAsiaSlot::SetShelvesOpen(bool open) {
  bool first = true;
  for (const auto& entry : shelfs) {
    qe::GameObject* shelf = entry.Get();
    if (!shelf) continue;
    // One sound per opening or closing, however many shelves there are, and none when no shelf is
    // left.
    if (first) PlaySlotSound(shelfSound);
    first = false;
    if (qe::Transform* opened = shelf->GetTransform().Find("opened")) opened->GetGameObject().SetActive(open);
  }
}

qe::Routine GameSortAmountAsiaSlot::JumpInAfter(qe::Weak<qe::GameObject> picture, qe::Weak<qe::GameObject> target,
                                                float delay, qe::AudioClipRef sound) {
  co_await qe::Seconds(delay);
  qe::GameObject* thing = picture.Get();
  qe::GameObject* place = target.Get();
  BaseGameController* controller = gameController.Get();
  // Without a controller there is no jump, and the picture stays where it is.
  if (thing && place && controller)
    controller->JumpInItemAnimation(*thing, *place, kJumpSeconds, kJumpHeight, sound, true);
}

}  // namespace QuilloryApp::GameSortAmount
