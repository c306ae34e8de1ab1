/*
 * Start makes the skeleton's thing drawings transparent and sets it idling. InstallItem then gives
 * each picture a flight, and on landing swaps the picture for a drawing: the picture's opacity
 * goes to 0, the drawing's alpha to 1. The two are joined by name alone, from the item's
 * identifier and the number in the picture's name.
 */
#include "games/sort/amount/game_sort_amount_jungle_slot.h"

#include <string>
#include <string_view>

#include "games/sort/slot_animations.h"
#include "games/sort/slot_sounds.h"
#include "utils/game_object_extension.h"
#include "utils/tween_extension.h"

namespace QuilloryApp::GameSortAmount {

using StageUtils::CustomGameObjectExtension::GameObjectExtension;
using StageUtils::CustomTweenExtension::TweenExtension;

namespace {

// These words are part of the skeleton's slot names, so the spelling counts, "bomerang" included.
// A thing not listed here would not be hidden by Start.
constexpr const char* kThings[] = {"arrow", "bomerang", "bone", "hat", "feather"};
constexpr float kFirstSeconds = 0.2f;
constexpr float kReportSeconds = 0.5f;

constexpr std::string_view kPicturePrefix = "item-";

// "s-hat-2": the drawing slot of the second hat.
std::string DrawingSlot(const std::string& thing, std::string_view number) {
  return "s-" + thing + "-" + std::string(number);
}

// Shows the drawing slot of the thing that the picture "item-<n>" shows; a skeleton that cannot draw
// it is left as it is.
void DrawInto(const qe::Weak<qe::SkeletonAnimation>& skeleton, const std::string& identifier,
              const std::string& picture) {
  // "item-2" loses its first five characters and leaves "2", which with "hat" gives "s-hat-2". The
  // name must be at least as long as the prefix, as substr throws beyond the end.
  const std::string_view number = std::string_view(picture).substr(kPicturePrefix.size());
  if (qe::SkeletonAnimation* creature = skeleton.Get())
    if (qe::Slot* drawing = creature->GetSkeleton().FindSlot(DrawingSlot(identifier, number))) drawing->SetAlpha(1);
}

}  // namespace

void GameSortAmountJungleSlot::Start() {
  qe::SkeletonAnimation* creature = skeleton.Get();
  if (!creature) return;
  for (const char* thing : kThings)
    for (int n = 1; n <= kPictures; ++n)
      if (qe::Slot* drawing = creature->GetSkeleton().FindSlot(DrawingSlot(thing, std::to_string(n))))
        drawing->SetAlpha(0);
  SetLooping(skeleton, "idle");
}

void GameSortAmountJungleSlot::InstallItem(qe::GameObject& item) {
  Receive(item, Tagging::OnReport, kFirstSeconds, [this](const Picture& placed) {
    // The completion callback runs after the flight, when the picture or the skeleton may be gone,
    // so it holds weak references to both and its own copies of the name, identifier and sound.
    TweenExtension::DoTransform2D(placed.picture, placed.target.GetTransform(), placed.timing, false, true,
                                  qe::Ease::InSine)
        .OnComplete([creature = skeleton, weak = qe::Weak<qe::GameObject>(&placed.picture),
                     identifier = placed.item.identifier, name = placed.picture.Name(),
                     sound = placed.item.soundRight] {
          // If the picture has gone meanwhile, the drawing still appears and the sound still
          // plays.
          if (qe::GameObject* landed = weak.Get()) GameObjectExtension::SetOpacity(*landed, 0, false);
          DrawInto(creature, identifier, name);
          PlaySlotSound(sound);
        });
  });
  ReportAfter(item, kReportSeconds);
}

}  // namespace QuilloryApp::GameSortAmount
