/*
 * Delivers an item into a lidded slot by switching between two objects, one for each state of the
 * lid. Installing opens the lid, starts the jump and leaves `pendingClose_` to shut it; the report
 * is timed for 0.3 s, before the lid closes at 0.5 s. The outro opens the lid with no close to
 * follow.
 */
#include "games/sort_colors/game_sort_colors_asia_slot.h"

#include "engine/routine/start_routine.h"
#include "engine/routine/waits.h"
#include "games/sort_colors/slot_sounds.h"

namespace QuilloryApp::GameSortColors {

namespace {

constexpr float kOpenSeconds = 0.5f;
constexpr float kJumpSeconds = 0.3f;
constexpr float kJumpHeight = 1.6f;

void SetActive(const qe::Weak<qe::GameObject>& object, bool active) {
  if (qe::GameObject* target = object.Get()) target->SetActive(active);
}

}  // namespace

void GameSortColorsAsiaSlot::InstallItem(qe::GameObject& item) {
  const auto delivery = Receive(item);
  if (!delivery) return;
  OpenCover();
  // The older timer has to go first: with items at 0 and 0.4 s it would shut the lid at 0.5 s
  // instead of 0.9 s.
  pendingClose_.Stop();
  pendingClose_ = qe::StartRoutine(*this, CloseCoverAfter(kOpenSeconds));
  if (BaseGameController* controller = gameController.Get())
    controller->JumpInItemAnimation(delivery->picture, delivery->target, kJumpSeconds, kJumpHeight,
                                    delivery->item.soundRight, false);
  ReportInstalledAfter(item, kJumpSeconds);
}

void GameSortColorsAsiaSlot::PlayOutro() {
  // A close still waiting from the last item would shut the lid again during the outro.
  pendingClose_.Stop();
  OpenCover();
}

void GameSortColorsAsiaSlot::OpenCover() {
  PlaySlotSound(openCoverSound);
  SetActive(coverOpened, true);
  SetActive(coverClosed, false);
}

qe::Routine GameSortColorsAsiaSlot::CloseCoverAfter(float delay) {
  co_await qe::Seconds(delay);
  CloseCover();
}

void GameSortColorsAsiaSlot::CloseCover() {
  PlaySlotSound(closeCoverSound);
  SetActive(coverOpened, false);
  SetActive(coverClosed, true);
}

}  // namespace QuilloryApp::GameSortColors
