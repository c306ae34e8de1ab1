// A unit quaternion, for rotations handed over in that form. Our transforms turn about z only, so a
// quaternion reaches them as its twist about z (ZDegrees).
#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace StageUtils {

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  // The rotation of Euler angles (0, 0, degrees).
  static Quaternion EulerZ(float degrees) {
    const float half = degrees * qe::kDegToRad / 2;
    return {0, 0, std::sin(half), std::cos(half)};
  }
  // The angle about z, in degrees, of the rotation's part about z.
  float ZDegrees() const { return 2 * std::atan2(z, w) / qe::kDegToRad; }

  // The normalised linear blend from a to b (the shorter way round), `t` limited to [0, 1].
  static Quaternion Nlerp(Quaternion a, Quaternion b, float t) {
    t = qe::Clamp01(t);
    const float sign = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0 ? -1.0f : 1.0f;
    Quaternion q{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t, a.z + (sign * b.z - a.z) * t,
                 a.w + (sign * b.w - a.w) * t};
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (length <= 0) return b;
    return {q.x / length, q.y / length, q.z / length, q.w / length};
  }
};

}  // namespace StageUtils
