/*
 * Moves each picture in two chained tweens: MoveOnto takes it to a waypoint made for it, and the
 * arrival callback plays the sound and starts the drop to the real place. The report runs on its
 * own clock beside them.
 */
#include "games/sort/amount/game_sort_amount_arctic_slot.h"

#include "engine/scene/engine.h"
#include "games/sort/slot_sounds.h"
#include "utils/tween_extension.h"

namespace QuilloryApp::GameSortAmount {

using StageUtils::CustomTweenExtension::TweenExtension;

namespace {

constexpr float kFirstHopSeconds = 0.18f;
constexpr float kHopHeight = 1;
constexpr float kReportSeconds = 0.5f;

}  // namespace

void GameSortAmountArcticSlot::InstallItem(qe::GameObject& item) {
  // Worked out once, as all pictures of an item share it: with two pictures it is 0.18 + 0.4 =
  // 0.58 s.
  const float dropSeconds = kFirstHopSeconds + kPictureStep * static_cast<float>(PictureCount(item));
  // The Picture is gone by the time a hop ends, so the arrival callback takes its own copy of the
  // sound and a weak handle to the place. If the place has gone by then, the picture stays at the
  // waypoint.
  Receive(item, Tagging::AtOnce, kFirstHopSeconds, [this, dropSeconds](const Picture& picture) {
    MoveOnto(picture, Waypoint(picture).GetTransform(), picture.timing, qe::Ease::OutSine,
             [dropSeconds, sound = picture.item.soundRight,
              place = qe::Weak<qe::GameObject>(&picture.target)](qe::GameObject& hopped) {
               PlaySlotSound(sound);
               if (const qe::GameObject* target = place.Get())
                 TweenExtension::DoTransform2D(hopped, target->GetTransform(), dropSeconds, true, true,
                                               qe::Ease::InSine);
             });
  });
  // The report does not wait for the landing: even a single picture lands at 0.18 + 0.38 = 0.56 s.
  ReportAfter(item, kReportSeconds);
}

qe::GameObject& GameSortAmountArcticSlot::Waypoint(const Picture& picture) {
  const qe::Transform& target = picture.target.GetTransform();
  // Created under the target's parent because MoveOnto reads the waypoint's local values in that
  // space.
  qe::GameObject& waypoint = *GetEngine().CreateObject(picture.picture.Name() + "-waypoint", target.Parent());
  qe::Transform& t = waypoint.GetTransform();
  const qe::Vec3 above = target.Position();
  // Set as a world position, so the hop is one unit high whatever the parent's scale.
  t.SetPosition({above.x, above.y + kHopHeight, above.z});
  t.SetLocalRotation(target.LocalRotation());
  const qe::GameObject* counterpart = picture.item.objectOnScene.Get();
  const qe::Vec3 counterpartScale = counterpart ? counterpart->GetTransform().LocalScale() : target.LocalScale();
  // Halfway between the place's scale and its counterpart's: 0.5 and 1 give 0.75, so the picture
  // changes size in two stages.
  t.SetLocalScale((target.LocalScale() + counterpartScale) * 0.5f);
  return waypoint;
}

}  // namespace QuilloryApp::GameSortAmount
