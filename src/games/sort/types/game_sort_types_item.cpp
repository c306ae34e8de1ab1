/*
 * Takes an item of the sort-by-type game from waking to its final animation. `Awake` has to save
 * the home place before it moves the item below the screen, because the slot later flies the item
 * to that saved position. A release is judged by the distance to `allSlots`. The animation methods
 * try the picture's skeleton first and fall back on `BaseItemAnimation`; with neither, no
 * animation plays.
 */
#include "games/sort/types/game_sort_types_item.h"

#include <cmath>
#include <limits>

#include "engine/routine/start_routine.h"
#include "engine/routine/waits.h"
#include "framework/base_item_animation.h"
#include "framework/game_sounds.h"
#include "framework/item_tags.h"
#include "games/sort/slot_animations.h"
#include "utils/game_object_extension.h"
#include "utils/sound_effect.h"

namespace QuilloryApp::GameSortTypes {

using StageUtils::CustomGameObjectExtension::GameObjectExtension;

namespace {

constexpr float kMiddleShelfHalfWidth = 2.5f;
constexpr float kTapBlockSeconds = 1.5f;
constexpr qe::Vec3 kBelowTheScreen{0, -8, 0};

// The animation `wanted` when the skeleton has it, else "action".
const char* OrAction(const qe::SkeletonAnimation& skeleton, const char* wanted) {
  return skeleton.State().FindAnimation(wanted) ? wanted : "action";
}

}  // namespace

void GameSortTypesItem::Awake() {
  // An item that already stands in its group keeps its place, picture size and shadow.
  if (GetGameObject().CompareTag(ItemTags::kInstalled)) return;
  positionOnScene = GetTransform().Position();
  HideShadow();
  if (qe::GameObject* picture = GetItem()) picture->GetTransform().SetLocalScale({initScale, initScale, 1});
  GetTransform().SetPosition(kBelowTheScreen);
}

qe::GameObject* GameSortTypesItem::GetItem() const {
  qe::Transform* picture = GetTransform().Find("item-1");
  return picture ? &picture->GetGameObject() : nullptr;
}

void GameSortTypesItem::ShowShadow() { SetShadowOpacity(1); }

void GameSortTypesItem::HideShadow() { SetShadowOpacity(0); }

void GameSortTypesItem::SetShadowOpacity(float opacity) {
  if (qe::Transform* shadow = GetTransform().Find("item-1/shadow"))
    GameObjectExtension::SetOpacity(shadow->GetGameObject(), opacity, false);
}

qe::SkeletonAnimation* GameSortTypesItem::GetSkeleton() const {
  const qe::GameObject* picture = GetItem();
  return picture ? picture->GetComponent<qe::SkeletonAnimation>() : nullptr;
}

void GameSortTypesItem::IdleAnimation() {
  if (qe::SkeletonAnimation* skeleton = GetSkeleton())
    skeleton->State().AddAnimation(kSlotTrack, "idle", true, 0);
  else if (auto* animation = GetGameObject().GetComponent<BaseItemAnimation>())
    animation->PlayIdle();
}

// The sound and the shadow follow with either kind of animation, and also when there is none.
// `TapAnimaiton` comes through here for items with a skeleton, so their taps repeat the right
// sound.
void GameSortTypesItem::PutAnimation() {
  if (qe::SkeletonAnimation* skeleton = GetSkeleton())
    SetOnceThenLoop(skeleton, OrAction(*skeleton, "put"), "idle");
  else if (auto* animation = GetGameObject().GetComponent<BaseItemAnimation>())
    animation->PlayPut();
  StageUtils::SoundManager::Audio::SoundEffect::PlaySound(GameAudio(), soundRight, 1);
  ShowShadow();
}

// `isAnimating` drops further taps for 1.5 s: after a tap at 0 s, one at 1 s is ignored and one at
// 2 s plays. The flag is cleared by time, not by the end of the animation, and a second call for
// the same press is dropped as well.
void GameSortTypesItem::TapAnimaiton() {
  if (isAnimating) return;
  isAnimating = true;
  if (HasSkeleton())
    PutAnimation();
  else if (auto* animation = GetGameObject().GetComponent<BaseItemAnimation>())
    animation->PlayTap();
  qe::StartRoutine(*this, EndTapAfter(kTapBlockSeconds));
}

void GameSortTypesItem::FinalAnimation() {
  if (qe::SkeletonAnimation* skeleton = GetSkeleton())
    SetLooping(skeleton, OrAction(*skeleton, "out"));
  else if (auto* animation = GetGameObject().GetComponent<BaseItemAnimation>())
    animation->PlayFinal();
}

qe::Routine GameSortTypesItem::EndTapAfter(float seconds) {
  co_await qe::Seconds(seconds);
  isAnimating = false;
}

CheckResult GameSortTypesItem::CheckOnRelease() {
  const qe::Vec3 at = GetTransform().Position();
  // The edges belong to the shelf: released at x = 2.5 the item is not judged, at x = 2.6 it is.
  if (std::abs(at.x) <= kMiddleShelfHalfWidth) return CheckResult::None;
  const qe::GameObject* nearest = nullptr;
  // Infinity lets the first existing slot win against no slot at all; the strict comparison keeps
  // the earlier of two slots equally far away.
  float nearestDistance = std::numeric_limits<float>::infinity();
  for (const auto& slot : allSlots) {
    const qe::GameObject* object = slot.Get();
    if (!object) continue;
    const float distance = qe::Distance(at, object->GetTransform().Position());
    if (distance < nearestDistance) {
      nearest = object;
      nearestDistance = distance;
    }
  }
  if (!nearest) return CheckResult::None;
  // Nearness alone decides: with the right slot 3 away and another 2 away the answer is Wrong.
  // `nearest` is not null here, so a right slot that no longer exists also gives Wrong.
  return nearest == rightSlot.Get() ? CheckResult::Rigth : CheckResult::Wrong;
}

}  // namespace QuilloryApp::GameSortTypes
