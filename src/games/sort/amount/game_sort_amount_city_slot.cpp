/*
 * Leaves the slide, the pop and the sound to the controller's insert animation and adds the shadow
 * itself, while the tag and the report wait for ReportAfter.
 */
#include "games/sort/amount/game_sort_amount_city_slot.h"

#include "framework/base_game_controller.h"
#include "utils/game_object_extension.h"

namespace QuilloryApp::GameSortAmount {

using StageUtils::CustomGameObjectExtension::GameObjectExtension;

namespace {

constexpr float kFirstSeconds = 0.2f;
constexpr float kReportSeconds = 0.5f;

}  // namespace

void GameSortAmountCitySlot::InstallItem(qe::GameObject& item) {
  Receive(item, Tagging::OnReport, kFirstSeconds, [this](const Picture& picture) {
    if (BaseGameController* controller = gameController.Get())
      controller->InsertItemAnimation(picture.picture, picture.target, picture.timing, picture.item.soundRight);
    // Outside the controller check, so the shadow appears even when no controller is there to move
    // the picture.
    if (qe::Transform* shadow = picture.picture.GetTransform().Find("shadow"))
      GameObjectExtension::SetOpacity(shadow->GetGameObject(), 1, false);
  });
  // Counted from the installation: a third picture, sliding for 0.6 s, is still moving at the
  // report.
  ReportAfter(item, kReportSeconds);
}

}  // namespace QuilloryApp::GameSortAmount
