/*
 * Collects delivered things on one skeleton, where their idle animations run side by side. A
 * picture slides in for 0.3 s, then turns transparent while Settle shows its drawn twin and hands
 * it the track numbered `track`. That counter only goes up here, so a later thing does not replace
 * the idle of an earlier one. The outro wipes the tracks and plays its own two animations.
 */
#include "games/sort_colors/game_sort_colors_space_slot.h"

#include <array>
#include <string>

#include "games/sort_colors/skeleton_loads.h"
#include "games/sort_colors/slot_animations.h"
#include "utils/game_object_extension.h"

namespace QuilloryApp::GameSortColors {

namespace {

constexpr std::array kThings{"alien", "rocket", "satellite", "spaceman", "ufo"};
constexpr float kPlaceSeconds = 0.3f;
constexpr int kOutroTrack = 1;
constexpr int kOutroLoopTrack = 2;

}  // namespace

void GameSortColorsSpaceSlot::Start() {
  for (const char* thing : kThings) SetSlot(thing, false);
}

void GameSortColorsSpaceSlot::SetSlot(std::string_view slotName, bool visible) {
  if (qe::SkeletonAnimation* planet = skeleton.Get()) SetLoadVisible(*planet, slotName, visible);
}

void GameSortColorsSpaceSlot::InstallItem(qe::GameObject& item) {
  const auto delivery = Receive(item);
  if (!delivery) return;
  if (BaseGameController* controller = gameController.Get())
    controller->InsertItemAnimation(delivery->picture, delivery->target, kPlaceSeconds, delivery->item.soundRight);
  ReportInstalledAfter(item, kPlaceSeconds,
                       [this, picture = qe::Weak<qe::GameObject>(&delivery->picture),
                        identifier = delivery->item.identifier](qe::GameObject&) {
                         // The picture may be gone by the time the slide ends; the thing still
                         // settles in the skeleton then.
                         if (qe::GameObject* flown = picture.Get())
                           StageUtils::CustomGameObjectExtension::GameObjectExtension::SetOpacity(*flown, 0, true);
                         Settle(identifier);
                       });
}

void GameSortColorsSpaceSlot::Settle(const std::string& identifier) {
  SetSlot(identifier, true);
  // A thing drawn without an idle animation of its own simply stays still.
  const std::string idle = identifier + "-idle";
  if (qe::SkeletonAnimation* planet = skeleton.Get(); planet && planet->state().FindAnimation(idle))
    planet->state().SetAnimation(track, idle, true);
  // The number moves on even when no idle was found. Counting from 0, if the second thing has
  // none, the third still plays on track 2 and track 1 stays empty.
  ++track;
}

void GameSortColorsSpaceSlot::PlayOutro() {
  qe::SkeletonAnimation* planet = skeleton.Get();
  if (!planet) return;
  // The idles may occupy the outro's tracks: counting from 0, the second and third things sit on 1
  // and 2. Clearing also stops the idles on the other tracks, which would go on playing beside the
  // outro.
  planet->state().ClearTracks();
  planet->state().SetAnimation(kOutroTrack, "out-1", false);
  planet->state().SetAnimation(kOutroLoopTrack, "out-2", true);
}

}  // namespace QuilloryApp::GameSortColors
