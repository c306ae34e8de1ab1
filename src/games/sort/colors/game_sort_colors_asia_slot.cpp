/*
 * Shows one of two prepared lid objects at a time: a delivery swaps in the open one, and a timer
 * swaps the closed one back.
 */
#include "games/sort/colors/game_sort_colors_asia_slot.h"

#include "games/sort/slot_sounds.h"

namespace QuilloryApp::GameSortColors {

namespace {

constexpr float kOpenSeconds = 0.5f;
constexpr float kJumpSeconds = 0.3f;

void SetActive(const qe::Weak<qe::GameObject>& object, bool active) {
  if (qe::GameObject* target = object.Get()) target->SetActive(active);
}

}  // namespace

void GameSortColorsAsiaSlot::InstallItem(qe::GameObject& item) {
  const auto delivery = Receive(item);
  if (!delivery) return;
  OpenCover();
  // Opening at 0 s and closing at 0.5 s leaves 0.2 s after the 0.3 s hop before the lid shuts.
  CloseAfter(kOpenSeconds, [this] { CloseCover(); });
  HopIn(*delivery, kJumpSeconds, false);
}

void GameSortColorsAsiaSlot::PlayOutro() {
  // A close still pending from a late delivery would otherwise shut the lid again during the
  // outro.
  CancelClose();
  OpenCover();
}

void GameSortColorsAsiaSlot::OpenCover() {
  PlaySlotSound(openCoverSound);
  SetActive(coverOpened, true);
  SetActive(coverClosed, false);
}

void GameSortColorsAsiaSlot::CloseCover() {
  PlaySlotSound(closeCoverSound);
  SetActive(coverOpened, false);
  SetActive(coverClosed, true);
}

}  // namespace QuilloryApp::GameSortColors
