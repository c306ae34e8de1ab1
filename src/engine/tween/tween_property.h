// Reading and writing the property a tween animates (internal to the tween module). Inline: this is
// the inner step of every tween in every frame.
#pragma once

#include <cstdint>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_data.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace qe {

// The channels a property has (bit i for v[i]); a custom property has the channels of its type.
constexpr std::uint8_t AllChannels(TweenProperty property, std::uint8_t customChannels) {
  switch (property) {
    case TweenProperty::Position:
    case TweenProperty::LocalPosition:
    case TweenProperty::LocalScale:
      return 0b0111;
    case TweenProperty::Rotation:
    case TweenProperty::LocalRotation:
    case TweenProperty::GroupAlpha:
    case TweenProperty::FillAmount:
      return 0b0001;
    case TweenProperty::SpriteColor:
    case TweenProperty::GraphicColor:
      return 0b1111;
    case TweenProperty::AnchoredPosition:
    case TweenProperty::SizeDelta:
      return 0b0011;
    case TweenProperty::Custom:
      return customChannels;
    case TweenProperty::Sequence:
      return 0;
  }
  return 0;
}

template <class T>
T& TargetAs(const TweenData& tween) {
  return *static_cast<T*>(tween.object);
}

inline TweenValue ReadProperty(const TweenData& tween) {
  switch (tween.property) {
    case TweenProperty::Position:
      return TargetAs<Transform>(tween).Position();
    case TweenProperty::LocalPosition:
      return TargetAs<Transform>(tween).LocalPosition();
    case TweenProperty::Rotation:
      return TargetAs<Transform>(tween).Rotation();
    case TweenProperty::LocalRotation:
      return TargetAs<Transform>(tween).LocalRotation();
    case TweenProperty::LocalScale:
      return TargetAs<Transform>(tween).LocalScale();
    case TweenProperty::SpriteColor:
      return TargetAs<SpriteRenderer>(tween).color;
    case TweenProperty::GraphicColor:
      return TargetAs<Graphic>(tween).color;
    case TweenProperty::GroupAlpha:
      return TargetAs<CanvasGroup>(tween).alpha;
    case TweenProperty::AnchoredPosition:
      return TargetAs<RectTransform>(tween).anchoredPosition;
    case TweenProperty::SizeDelta:
      return TargetAs<RectTransform>(tween).sizeDelta;
    case TweenProperty::FillAmount:
      return TargetAs<Image>(tween).fillAmount;
    case TweenProperty::Custom:
      return tween.extras->get();
    case TweenProperty::Sequence:
      return {};
  }
  return {};
}

// A root's world position is its local position; only a child needs the parent chain.
inline void SetWorldPosition(Transform& transform, Vec3 position) {
  if (transform.Parent())
    transform.SetPosition(position);
  else
    transform.SetLocalPosition(position);
}

// Writes every channel of the property.
[[gnu::always_inline]] inline void WriteAllChannels(const TweenData& tween, const TweenValue& value) {
  switch (tween.property) {
    case TweenProperty::Position:
      SetWorldPosition(TargetAs<Transform>(tween), value.As<Vec3>());
      return;
    case TweenProperty::LocalPosition:
      TargetAs<Transform>(tween).SetLocalPosition(value.As<Vec3>());
      return;
    case TweenProperty::Rotation:
      TargetAs<Transform>(tween).SetRotation(value.v[0]);
      return;
    case TweenProperty::LocalRotation:
      TargetAs<Transform>(tween).SetLocalRotation(value.v[0]);
      return;
    case TweenProperty::LocalScale:
      TargetAs<Transform>(tween).SetLocalScale(value.As<Vec3>());
      return;
    case TweenProperty::SpriteColor:
      TargetAs<SpriteRenderer>(tween).color = value.As<Color>();
      return;
    case TweenProperty::GraphicColor:
      TargetAs<Graphic>(tween).color = value.As<Color>();
      return;
    case TweenProperty::GroupAlpha:
      TargetAs<CanvasGroup>(tween).alpha = value.v[0];
      return;
    case TweenProperty::AnchoredPosition:
      TargetAs<RectTransform>(tween).anchoredPosition = value.As<Vec2>();
      return;
    case TweenProperty::SizeDelta:
      TargetAs<RectTransform>(tween).sizeDelta = value.As<Vec2>();
      return;
    case TweenProperty::FillAmount:
      TargetAs<Image>(tween).fillAmount = value.v[0];
      return;
    case TweenProperty::Custom:
      tween.extras->set(value);
      return;
    case TweenProperty::Sequence:
      return;
  }
}

// Writes the tween's channels into the property's current value.
[[gnu::noinline]] inline void WriteSomeChannels(const TweenData& tween, const TweenValue& value) {
  TweenValue merged = ReadProperty(tween);
  for (int i = 0; i < 4; ++i)
    if (tween.channels & (1u << i)) merged.v[i] = value.v[i];
  WriteAllChannels(tween, merged);
}

// Writes the tween's channels; the property's other channels keep their current value.
// (Values go by reference: rebuilding one from registers costs a store-forwarding stall per step.)
[[gnu::always_inline]] inline void WriteProperty(const TweenData& tween, const TweenValue& value) {
  if (tween.partial)
    WriteSomeChannels(tween, value);
  else
    WriteAllChannels(tween, value);
}

}  // namespace qe
