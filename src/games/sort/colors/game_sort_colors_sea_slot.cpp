/*
 * Splits the boat's motion over separate transforms: the holder bobs without end from `Start`, the
 * hinge turns for each delivery, and the outro moves the slot itself. The boat can therefore keep
 * bobbing while it sails off.
 */
#include "games/sort/colors/game_sort_colors_sea_slot.h"

#include <vector>

#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "games/sort/colors/sea_bobbing.h"
#include "games/sort/slot_animations.h"
#include "games/sort/slot_sounds.h"
#include "utils/screen_utils.h"
#include "utils/tween_extension.h"

namespace QuilloryApp::GameSortColors {

using StageUtils::CustomTweenExtension::TweenExtension;

namespace {

constexpr float kOpenDegrees = 120;
constexpr float kCoverSeconds = 0.2f;
constexpr float kOpenSeconds = 0.6f;
constexpr float kJumpSeconds = 0.4f;
constexpr float kSailOffScreens = 1.5f;
constexpr float kSailSeconds = 2.1f;

}  // namespace

void GameSortColorsSeaSlot::Start() {
  SetLooping(skeleton, "idle");
  qe::GameObject* holder = slotHolder.Get();
  if (!holder) return;
  const SeaBobbing bobbing = SeaBobbingFor(GetGameObject().Tag());
  qe::Transform& t = holder->GetTransform();
  // The items' counterparts that the scene hangs on the slot ride in the boat.
  const std::vector<qe::Transform*> riders = GetTransform().Children();
  // `riders` is a copy, since `SetParent` changes the slot's children during the loop. The holder
  // is left out because it cannot become its own parent.
  for (qe::Transform* rider : riders)
    if (rider != &t) rider->SetParent(&t, false);
  // Both legs are built from this one position, so the loop returns to it exactly and does not
  // drift. With the tag "red" and y = 1, the holder sinks to 0.88 in 2 s and is back at 1 after 4
  // s.
  const qe::Vec3 start = t.LocalPosition();
  auto& tweens = GetEngine().System<qe::TweenManager>();
  tweens.NewSequence()
      .Append(tweens.MoveLocal(t, {start.x, start.y + bobbing.offsetY, start.z}, bobbing.halfPeriod)
                  .SetEase(qe::Ease::InOutSine))
      .Append(tweens.MoveLocal(t, start, bobbing.halfPeriod).SetEase(qe::Ease::InOutSine))
      .SetLoops(-1);
}

void GameSortColorsSeaSlot::InstallItem(qe::GameObject& item) {
  const auto delivery = Receive(item);
  if (!delivery) return;
  TurnCover(kOpenDegrees, openCoverSound, qe::Ease::OutSine);
  // The hatch is open at 0.2 s, the hop ends at 0.4 s, and the closing runs from 0.6 s to 0.8 s,
  // so it starts after the item is in.
  CloseAfter(kOpenSeconds, [this] { TurnCover(0, closeCoverSound, qe::Ease::InSine); });
  HopIn(*delivery, kJumpSeconds, true);
}

void GameSortColorsSeaSlot::PlayOutro() {
  GetEngine()
      .System<qe::TweenManager>()
      .MoveX(GetTransform(), StageUtils::ScreenUtils::ScreenWidth(kSailOffScreens), kSailSeconds)
      .SetEase(qe::Ease::InSine);
  SetLooping(skeleton, "out");
}

// `degrees` is the angle to reach, not a step: 120 is open, 0 is shut. The sound plays even when
// the hinge is missing.
void GameSortColorsSeaSlot::TurnCover(float degrees, const qe::AudioClipRef& sound, qe::Ease ease) {
  PlaySlotSound(sound);
  qe::GameObject* hinge = cover.Get();
  if (!hinge) return;
  // Ends a turn still under way, so that an opening and a closing never pull on the hinge
  // together.
  TweenExtension::DoKill(*hinge);
  TweenExtension::DoRotate2D(*hinge, degrees, true, kCoverSeconds, ease);
}

}  // namespace QuilloryApp::GameSortColors
