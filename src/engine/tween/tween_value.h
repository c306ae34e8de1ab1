// The value a tween animates: up to four floats, whatever the property (an angle, a position,
// a colour). Converts to and from the engine's value types.
#pragma once

#include <array>
#include <concepts>

#include "engine/core/math.h"

namespace qe {

struct alignas(16) TweenValue {
  std::array<float, 4> v{};

  constexpr TweenValue() = default;
  constexpr TweenValue(float x, float y = 0, float z = 0, float w = 0) : v{x, y, z, w} {}  // NOLINT: a float is a value
  constexpr TweenValue(Vec2 p) : v{p.x, p.y, 0, 0} {}                                      // NOLINT
  constexpr TweenValue(Vec3 p) : v{p.x, p.y, p.z, 0} {}                                    // NOLINT
  constexpr TweenValue(Color c) : v{c.r, c.g, c.b, c.a} {}                                 // NOLINT

  template <class T>
  constexpr T As() const {
    if constexpr (std::same_as<T, float>) return v[0];
    if constexpr (std::same_as<T, Vec2>) return Vec2{v[0], v[1]};
    if constexpr (std::same_as<T, Vec3>) return Vec3{v[0], v[1], v[2]};
    if constexpr (std::same_as<T, Color>) return Color{v[0], v[1], v[2], v[3]};
  }
};

// The types a generic tween can animate.
template <class T>
concept TweenableValue =
    std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Color>;

}  // namespace qe
