#include "games/sort/amount/game_sort_amount_arctic_slot.h"

#include "engine/scene/engine.h"
#include "engine/tween/tween.h"
#include "games/sort/slot_sounds.h"
#include "utils/game_object_extension.h"
#include "utils/tween_extension.h"

namespace QuilloryApp::GameSortAmount {

using StageUtils::CustomGameObjectExtension::GameObjectExtension;
using StageUtils::CustomTweenExtension::TweenExtension;

namespace {

constexpr float kFirstHopSeconds = 0.18f;
constexpr float kHopHeight = 1;
constexpr float kReportSeconds = 0.5f;

}  // namespace

void GameSortAmountArcticSlot::InstallItem(qe::GameObject& item) {
  const float dropSeconds = kFirstHopSeconds + kPictureStep * static_cast<float>(PictureCount(item));
  Receive(item, Tagging::AtOnce, kFirstHopSeconds, [this, dropSeconds](const Picture& picture) {
    picture.picture.GetTransform().SetParent(picture.target.GetTransform().Parent());
    qe::GameObject& waypoint = Waypoint(picture);
    TweenExtension::DoTransform2D(picture.picture, waypoint.GetTransform(), picture.timing, true, true,
                                  qe::Ease::OutSine)
        .OnComplete([dropSeconds, sound = picture.item.soundRight, thing = qe::Weak<qe::GameObject>(&picture.picture),
                     place = qe::Weak<qe::GameObject>(&picture.target)] {
          qe::GameObject* hopped = thing.Get();
          const qe::GameObject* target = place.Get();
          if (!hopped || !target) return;
          GameObjectExtension::SetSortingLayer(*hopped, "Default");
          PlaySlotSound(sound);
          TweenExtension::DoTransform2D(*hopped, target->GetTransform(), dropSeconds, true, true, qe::Ease::InSine);
        });
  });
  ReportAfter(item, kReportSeconds);
}

qe::GameObject& GameSortAmountArcticSlot::Waypoint(const Picture& picture) {
  const qe::Transform& target = picture.target.GetTransform();
  qe::GameObject& waypoint = *GetEngine().CreateObject(picture.picture.Name() + "-waypoint", target.Parent());
  qe::Transform& t = waypoint.GetTransform();
  const qe::Vec3 above = target.Position();
  t.SetPosition({above.x, above.y + kHopHeight, above.z});
  t.SetLocalRotation(target.LocalRotation());
  const qe::GameObject* counterpart = picture.item.objectOnScene.Get();
  const qe::Vec3 counterpartScale = counterpart ? counterpart->GetTransform().LocalScale() : target.LocalScale();
  t.SetLocalScale((target.LocalScale() + counterpartScale) * 0.5f);
  return waypoint;
}

}  // namespace QuilloryApp::GameSortAmount
