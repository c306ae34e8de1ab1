/*
 * Lets Receive hand over the pictures one by one, and has the controller make each of them jump to
 * its place.
 */
#include "games/sort/amount/game_sort_amount_wild_west_slot.h"

#include "framework/base_game_controller.h"

namespace QuilloryApp::GameSortAmount {

namespace {

constexpr float kFirstSeconds = 0.4f;
constexpr float kHopHeight = 1.5f;
constexpr float kReportSeconds = 0.5f;

}  // namespace

void GameSortAmountWildWestSlot::InstallItem(qe::GameObject& item) {
  Receive(item, Tagging::OnReport, kFirstSeconds, [this](const Picture& placed) {
    // From here the picture shares its place's parent, so whatever moves that parent carries both.
    // It is done even if there is no controller to make the jump.
    placed.picture.GetTransform().SetParent(placed.target.GetTransform().Parent(), true);
    if (BaseGameController* controller = gameController.Get())
      controller->JumpInItemAnimation(placed.picture, placed.target, placed.timing, kHopHeight, placed.item.soundRight,
                                      false);
  });
  ReportAfter(item, kReportSeconds);
}

}  // namespace QuilloryApp::GameSortAmount
