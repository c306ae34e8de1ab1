// The built-in kinds of tween: each names the property it writes and the channels it changes.
#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace qe {
namespace {

// Bit i selects v[i] of a TweenValue: x is bit 0, y is bit 1 and alpha is bit 3.
constexpr std::uint8_t kX = 0b0001, kY = 0b0010, kAlpha = 0b1000;

}  // namespace

// The target is passed twice: as the untyped object to write, whose type must match the property,
// and as the lifetime that kills by target compare.
Tween TweenManager::Move(Transform& target, Vec3 end, float duration) {
  return Create(TweenProperty::Position, &target, target, end, duration);
}

Tween TweenManager::MoveLocal(Transform& target, Vec3 end, float duration) {
  return Create(TweenProperty::LocalPosition, &target, target, end, duration);
}

// Only x is written, so the zeros for y and z are placeholders and never become end values. The
// other channels are read back, which lets a MoveX and a MoveY share one transform.
Tween TweenManager::MoveX(Transform& target, float x, float duration) {
  return Create(TweenProperty::Position, &target, target, TweenValue(x, 0, 0), duration, kX);
}

Tween TweenManager::MoveY(Transform& target, float y, float duration) {
  return Create(TweenProperty::Position, &target, target, TweenValue(0, y, 0), duration, kY);
}

Tween TweenManager::MoveLocalX(Transform& target, float x, float duration) {
  return Create(TweenProperty::LocalPosition, &target, target, TweenValue(x, 0, 0), duration, kX);
}

Tween TweenManager::MoveLocalY(Transform& target, float y, float duration) {
  return Create(TweenProperty::LocalPosition, &target, target, TweenValue(0, y, 0), duration, kY);
}

Tween TweenManager::MoveBlendable(Transform& target, Vec3 by, float duration) {
  Tween tween = Create(TweenProperty::Position, &target, target, by, duration);
  // Create leaves the motion at its default, so it has to be set before the first step.
  pool_[tween.GetSlot()].motion = TweenMotion::Blend;
  return tween;
}

Tween TweenManager::MoveLocalBlendable(Transform& target, Vec3 by, float duration) {
  Tween tween = Create(TweenProperty::LocalPosition, &target, target, by, duration);
  pool_[tween.GetSlot()].motion = TweenMotion::Blend;
  return tween;
}

Tween TweenManager::Jump(Transform& target, Vec3 end, float power, int jumps, float duration) {
  Tween tween = Create(TweenProperty::Position, &target, target, end, duration);
  TweenData& data = pool_[tween.GetSlot()];
  data.motion = TweenMotion::Jump;
  // Zero or negative jumps become 1, so there is at least one hop.
  data.extra = TweenValue(power, static_cast<float>(jumps > 0 ? jumps : 1));
  return tween;
}

Tween TweenManager::JumpLocal(Transform& target, Vec3 end, float power, int jumps, float duration) {
  Tween tween = Jump(target, end, power, jumps, duration);
  // Switching the property after the fact works because the start value is not taken until the
  // tween starts. The channels were chosen for Position, so both properties must use the same
  // ones.
  pool_[tween.GetSlot()].property = TweenProperty::LocalPosition;
  return tween;
}

Tween TweenManager::Rotate(Transform& target, float degrees, float duration, RotateMode mode) {
  Tween tween = Create(TweenProperty::Rotation, &target, target, degrees, duration);
  pool_[tween.GetSlot()].rotateMode = mode;
  return tween;
}

Tween TweenManager::RotateLocal(Transform& target, float degrees, float duration, RotateMode mode) {
  Tween tween = Rotate(target, degrees, duration, mode);
  // The same switch as in JumpLocal: the mode and channels set up for Rotation are kept, and only
  // the property changes.
  pool_[tween.GetSlot()].property = TweenProperty::LocalRotation;
  return tween;
}

Tween TweenManager::Scale(Transform& target, float uniform, float duration) {
  return Scale(target, Vec3{uniform, uniform, uniform}, duration);
}

Tween TweenManager::Scale(Transform& target, Vec3 end, float duration) {
  return Create(TweenProperty::LocalScale, &target, target, end, duration);
}

// No channel mask is given, so alpha is driven too; a Fade running on the same renderer would
// write the same channel.
Tween TweenManager::ChangeColor(SpriteRenderer& target, Color end, float duration) {
  return Create(TweenProperty::SpriteColor, &target, target, end, duration);
}

Tween TweenManager::ChangeColor(Graphic& target, Color end, float duration) {
  return Create(TweenProperty::GraphicColor, &target, target, end, duration);
}

// The black in the end color is a placeholder: the mask limits the tween to alpha, and the sprite
// keeps its own red, green and blue.
Tween TweenManager::Fade(SpriteRenderer& target, float alpha, float duration) {
  return Create(TweenProperty::SpriteColor, &target, target, Color(0, 0, 0, alpha), duration, kAlpha);
}

Tween TweenManager::Fade(Graphic& target, float alpha, float duration) {
  return Create(TweenProperty::GraphicColor, &target, target, Color(0, 0, 0, alpha), duration, kAlpha);
}

// The group's alpha is a property of its own, so no mask is needed.
Tween TweenManager::Fade(CanvasGroup& target, float alpha, float duration) {
  return Create(TweenProperty::GroupAlpha, &target, target, alpha, duration);
}

Tween TweenManager::MoveAnchored(RectTransform& target, Vec2 end, float duration) {
  return Create(TweenProperty::AnchoredPosition, &target, target, end, duration);
}

Tween TweenManager::Resize(RectTransform& target, Vec2 sizeDelta, float duration) {
  return Create(TweenProperty::SizeDelta, &target, target, sizeDelta, duration);
}

// The end is clamped before it is stored: an amount of 1.5 fills to 1, and -0.2 empties to 0.
Tween TweenManager::Fill(Image& target, float amount, float duration) {
  return Create(TweenProperty::FillAmount, &target, target, Clamp01(amount), duration);
}

}  // namespace qe
