/*
 * Carries an item through a drag: Start prepares slots, sounds and shadows, StartDrag lifts the
 * item, Drag follows the finger, and the two checks judge its position. The checks only answer;
 * the caller decides whether to call WrongAnimation or CancelDrag. StartDrag stores the sorting
 * layer that CancelDrag later restores, and WrongAnimation stores the id by which the next
 * StartDrag stops the shake.
 */
#include "framework/base_dragable_object.h"

#include <string>
#include <string_view>

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "framework/drag_lift.h"
#include "framework/game_sounds.h"
#include "framework/item_tags.h"
#include "session/sorting_layer_names.h"
#include "utils/game_object_extension.h"
#include "utils/screen_utils.h"
#include "utils/sound_effect.h"

namespace QuilloryApp {

using StageUtils::ScreenUtils;
using StageUtils::CustomGameObjectExtension::GameObjectExtension;
using StageUtils::SoundManager::Audio::SoundEffect;

namespace {

constexpr int kShadowedChildren = 6;

void Hide(const qe::Weak<qe::GameObject>& object) {
  if (qe::GameObject* o = object.Get()) GameObjectExtension::SetOpacity(*o, 0, true);
}

// A sound already set in the document is kept; the pool only fills gaps, and without a matching
// name the sound stays empty.
void FillFromPool(qe::AudioClipRef& sound, std::string_view name, const std::vector<qe::AudioClipRef>& pool) {
  if (sound) return;
  for (const auto& clip : pool)
    if (clip && clip->Name() == name) {
      sound = clip;
      return;
    }
}

// A slot that is gone or has no box counts as not containing the point.
bool InsideBox(const qe::Weak<qe::GameObject>& slot, qe::Vec2 point) {
  const qe::GameObject* object = slot.Get();
  const auto* box = object ? object->GetComponent<qe::BoxCollider2D>() : nullptr;
  return box && box->Bounds().Contains(point);
}

}  // namespace

void BaseDragableObject::Start() {
  Hide(objectOnScene);
  Hide(initObject);
  // Cleared first so that a repeated start doesn't list slots twice.
  wrongSlots.clear();
  for (const auto& slot : allSlots)
    if (slot.Get() != rightSlot.Get()) wrongSlots.push_back(slot);
  FillFromPool(soundGet, "get", sfxSounds);
  FillFromPool(soundWrong, "item-wrong", sfxSounds);
  FillFromPool(soundAppear, "item-appear-in-shelf", sfxSounds);
  FillFromPool(soundRight, "item-right-2", sfxSounds);
  SetShadowsOpacity(0);
}

void BaseDragableObject::ShowShadow() { SetShadowsOpacity(1); }

void BaseDragableObject::SetShadowsOpacity(float opacity) {
  // Looks for "item-1/shadow" to "item-6/shadow"; items with fewer children simply skip the
  // missing ones.
  for (int n = 1; n <= kShadowedChildren; ++n) {
    qe::Transform* shadow = GetTransform().Find("item-" + std::to_string(n) + "/shadow");
    if (shadow) GameObjectExtension::SetOpacity(shadow->GetGameObject(), opacity, true);
  }
}

CheckResult BaseDragableObject::CheckOnMove() {
  const qe::GameObject* slot = rightSlot.Get();
  if (!slot) return CheckResult::None;
  // Straight-line distance with z left out: an offset of 0.3 by 0.4 counts as 0.5. The comparison
  // is strict, so a distance equal to the limit is still None.
  const float distance = qe::Distance(GetTransform().Position().Xy(), slot->GetTransform().Position().Xy());
  return distance < ScreenUtils::GetDistanceToPutOnMove() ? CheckResult::Rigth : CheckResult::None;
}

CheckResult BaseDragableObject::CheckOnRelease() {
  const qe::Vec2 point = GetTransform().Position().Xy();
  // The right slot is asked first, so it wins where its box overlaps a wrong one. The point is the
  // item's own position, not the finger's.
  if (InsideBox(rightSlot, point)) return CheckResult::Rigth;
  for (const auto& slot : wrongSlots)
    if (InsideBox(slot, point)) return CheckResult::Wrong;
  return CheckResult::None;
}

void BaseDragableObject::StartDrag(qe::Vec3 /*position*/) {
  // Read before the switch to the drag layer below, otherwise CancelDrag would put the item back
  // on that layer.
  if (const auto* renderer = GetGameObject().GetComponent<qe::Renderer>()) {
    orderInLayer = renderer->OrderInLayer();
    layerName = std::string(renderer->LayerName());
  }
  GameObjectExtension::SetSortingLayer(GetGameObject(), QuilloryHelpers::SortingLayerNames::Drag, true);
  auto& tweens = GetEngine().System<qe::TweenManager>();
  // Old motion is stopped before the lift begins, so it can't pull against the drag. The shake is
  // a sequence with its own id and is therefore killed separately.
  tweens.Kill(GetTransform());
  tweens.Kill(qe::TweenId{uid});
  DragLift::Lift(GetGameObject(), objectOnScene.Get());
  SoundEffect::PlaySound(GameAudio(), soundGet, 1);
  GetGameObject().SetTag(ItemTags::kDragging);
}

void BaseDragableObject::Drag(qe::Vec3 position) { DragLift::Follow(GetGameObject(), position, delta); }

qe::Sequence BaseDragableObject::WrongAnimation() {
  SoundEffect::PlaySound(GameAudio(), soundWrong, 1);
  auto& tweens = GetEngine().System<qe::TweenManager>();
  qe::Transform& t = GetTransform();
  qe::Sequence shake = tweens.NewSequence();
  // Swings to 10, then -10, then back to 0 degrees; the middle step covers 20 degrees and so gets
  // twice the time, 0.1 + 0.2 + 0.1 s.
  shake.Append(tweens.RotateLocal(t, 10, 0.1f).SetEase(qe::Ease::OutSine))
      .Append(tweens.RotateLocal(t, -10, 0.2f).SetEase(qe::Ease::OutSine))
      .Append(tweens.RotateLocal(t, 0, 0.1f).SetEase(qe::Ease::OutSine));
  // The sequence is known by a fresh id of its own, so that a new pick-up stops exactly this shake
  // (the sequence's text name "wrong-animation" would be replaced by it at once, so it is not set).
  uid = qe::Uid128::New();
  shake.SetId(uid);
  return shake;
}

void BaseDragableObject::CancelDrag(qe::Vec3 /*position*/) {
  // The landing callback holds the item weakly, since it may be destroyed before it lands, and
  // carries its own copy of the layer name.
  if (const qe::GameObject* home = initObject.Get())
    DragLift::ReturnHome(GetGameObject(), *home,
                         [item = qe::Weak<qe::GameObject>(&GetGameObject()), layer = layerName] {
                           if (qe::GameObject* landed = item.Get())
                             GameObjectExtension::SetSortingLayer(*landed, layer, true);
                         });
  // Set without waiting for the landing callback.
  GetGameObject().SetTag(ItemTags::kFree);
}

}  // namespace QuilloryApp
