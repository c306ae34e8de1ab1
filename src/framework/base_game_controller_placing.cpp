// The two placing animations that slots use: both work in the placeholder's parent space and end on
// the placeholder's local position, z angle and x scale.
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "framework/base_game_controller.h"
#include "framework/game_sounds.h"
#include "utils/game_object_extension.h"
#include "utils/sound_effect.h"

namespace QuilloryApp {

using StageUtils::CustomGameObjectExtension::GameObjectExtension;
using StageUtils::SoundManager::Audio::SoundEffect;

namespace {

constexpr float kInsertShrink = 0.1f;
constexpr float kInsertPopSeconds = 0.1f;

// A target in the local space of the placeholder's parent; the single scale serves as the item's
// uniform scale.
struct Pose {
  qe::Vec3 position;
  float rotation;
  float scale;
};

Pose PlaceholderPose(const qe::GameObject& placeholder) {
  const qe::Transform& t = placeholder.GetTransform();
  return {t.LocalPosition(), t.LocalRotation(), t.LocalScale().x};
}

// Tweens the item's local position, z angle and uniform scale together; returns the move.
qe::Tween TweenTo(qe::TweenManager& tweens, qe::GameObject& item, const Pose& pose, float duration, qe::Ease ease) {
  qe::Transform& t = item.GetTransform();
  tweens.RotateLocal(t, pose.rotation, duration).SetEase(ease);
  tweens.Scale(t, pose.scale, duration).SetEase(ease);
  // The three tweens share one duration, so a completion callback on the move stands for the end
  // of all of them.
  return tweens.MoveLocal(t, pose.position, duration).SetEase(ease);
}

// Must run before TweenTo, because PlaceholderPose gives local values that fit the item only when
// both have the same parent.
void EnterPlaceholderSpace(qe::GameObject& item, const qe::GameObject& placeholder) {
  item.GetTransform().SetParent(placeholder.GetTransform().Parent(), true);
}

// Without a renderer to copy from, the item keeps its current layer.
void TakeLayerOf(qe::GameObject& item, const qe::Renderer* renderer) {
  if (renderer) GameObjectExtension::SetSortingLayer(item, renderer->LayerName(), false);
}

}  // namespace

// The item arrives kInsertShrink too small, then grows in a second step. For a placeholder scale
// of 0.8 it slides in to 0.7 over `duration` and pops to 0.8 in a further 0.1 s. The controller is
// not told of the end here; that is left to the slot.
void BaseGameController::InsertItemAnimation(qe::GameObject& item, qe::GameObject& itemOnScene, float duration,
                                             const qe::AudioClipRef& auidoClip) {
  EnterPlaceholderSpace(item, itemOnScene);
  auto& tweens = GetEngine().System<qe::TweenManager>();
  const Pose final = PlaceholderPose(itemOnScene);
  Pose small = final;
  small.scale -= kInsertShrink;
  // The callback runs after this call has returned, so it holds both objects weakly and the pose
  // by value. If the placeholder is gone by then, the item still reaches its pose and only the
  // layer change is skipped.
  TweenTo(tweens, item, small, duration, qe::Ease::InSine)
      .OnComplete([&tweens, final, auidoClip, item = qe::Weak<qe::GameObject>(&item),
                   placeholder = qe::Weak<qe::GameObject>(&itemOnScene)] {
        qe::GameObject* placed = item.Get();
        if (!placed) return;
        if (qe::GameObject* target = placeholder.Get()) TakeLayerOf(*placed, target->GetComponent<qe::Renderer>());
        SoundEffect::PlaySound(GameAudio(), auidoClip, 1);
        TweenTo(tweens, *placed, final, kInsertPopSeconds, qe::Ease::OutSine);
      });
}

// The hop has two halves of equal length: with a duration of 0.6 s the item rises for 0.3 s and
// drops for 0.3 s. The layer change and the sound come at the top, between the halves.
void BaseGameController::JumpInItemAnimation(qe::GameObject& item, qe::GameObject& itemOnScene, float duration,
                                             float jumpHeight, const qe::AudioClipRef& auidoClip, bool disappear) {
  EnterPlaceholderSpace(item, itemOnScene);
  auto& tweens = GetEngine().System<qe::TweenManager>();
  const Pose final = PlaceholderPose(itemOnScene);
  // Halfway the scale is the mean of start and end, so an item at 1.0 going to 0.6 passes the top
  // at 0.8. The item's scale is read after the change of parent, in the same space as the final
  // one.
  const Pose above{{final.position.x, final.position.y + jumpHeight, 0},
                   final.rotation,
                   (final.scale + item.GetTransform().LocalScale().x) / 2};
  const float half = duration * 0.5f;
  TweenTo(tweens, item, above, half, qe::Ease::OutSine)
      .OnComplete([&tweens, final, half, auidoClip, disappear, item = qe::Weak<qe::GameObject>(&item),
                   placeholder = qe::Weak<qe::GameObject>(&itemOnScene)] {
        qe::GameObject* placed = item.Get();
        if (!placed) return;
        if (qe::GameObject* target = placeholder.Get())
          TakeLayerOf(*placed, target->GetComponent<qe::SpriteRenderer>());
        SoundEffect::PlaySound(GameAudio(), auidoClip, 1);
        // Deactivation waits for the landing, and the item is checked again because it may vanish
        // during the second half.
        TweenTo(tweens, *placed, final, half, qe::Ease::InSine).OnComplete([item, disappear] {
          if (qe::GameObject* landed = item.Get(); landed && disappear) landed->SetActive(false);
        });
      });
}

}  // namespace QuilloryApp
