/*
 * Swaps a delivered picture for a drawing inside the animal's skeleton. The drawings are hidden at
 * the start, the picture slides in for 0.3 s, and the callback given to ReportInstalledAfter then
 * makes the picture transparent and shows the drawing. The item's identifier doubles as the name
 * of the drawing, so the two have to match.
 */
#include "games/sort_colors/game_sort_colors_desert_slot.h"

#include <array>

#include "games/sort_colors/skeleton_loads.h"
#include "games/sort_colors/slot_animations.h"
#include "utils/game_object_extension.h"

namespace QuilloryApp::GameSortColors {

namespace {

constexpr std::array kLoads{"hat", "rug", "apples", "basket", "bag"};
constexpr float kPlaceSeconds = 0.3f;
constexpr std::string_view kHat = "hat";
constexpr std::string_view kEar = "s-ear";

}  // namespace

void GameSortColorsDesertSlot::Start() {
  for (const char* load : kLoads) SetSlot(load, false);
  SetLooping(skeleton, "idle");
}

void GameSortColorsDesertSlot::SetSlot(std::string_view slotName, bool visible) {
  if (qe::SkeletonAnimation* animal = skeleton.Get()) SetLoadVisible(*animal, slotName, visible);
}

void GameSortColorsDesertSlot::InstallItem(qe::GameObject& item) {
  const auto delivery = Receive(item);
  if (!delivery) return;
  if (BaseGameController* controller = gameController.Get())
    controller->InsertItemAnimation(delivery->picture, delivery->target, kPlaceSeconds, delivery->item.soundRight);
  // The callback runs later than this call, so it holds the picture weakly and keeps its own copy
  // of the identifier instead of pointing into `delivery`.
  ReportInstalledAfter(item, kPlaceSeconds,
                       [this, picture = qe::Weak<qe::GameObject>(&delivery->picture),
                        load = delivery->item.identifier](qe::GameObject&) {
                         if (qe::GameObject* flown = picture.Get())
                           StageUtils::CustomGameObjectExtension::GameObjectExtension::SetOpacity(*flown, 0, true);
                         SetSlot(load, true);
                         // The hat takes the place of the ear, which would otherwise be drawn
                         // along with it; the other loads leave the ear alone.
                         if (load == kHat)
                           if (qe::SkeletonAnimation* animal = skeleton.Get())
                             if (qe::Slot* ear = animal->skeleton().FindSlot(kEar)) ear->SetAlpha(0);
                       });
}

void GameSortColorsDesertSlot::PlayOutro() { SetLooping(skeleton, "out"); }

}  // namespace QuilloryApp::GameSortColors
