/*
 * Maps progress t, running from 0 to 1, to an eased value with one formula per Ease, keeping no
 * state. In-out curves join a halved in curve and a halved out curve at t = 0.5. t isn't clamped
 * up front, and the circular cases need it within 0 to 1 to keep their square roots real.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace qe {
namespace {

// InBack stays below 0 until t = kBack / (kBack + 1), about 0.63, so a larger value dips deeper.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = kElasticPeriod * 1.5f;

float Power(float t, int n) {
  float result = 1;
  for (int i = 0; i < n; ++i) result *= t;
  return result;
}

// In, out and in-out of t^n.
float InPower(float t, int n) { return Power(t, n); }
float OutPower(float t, int n) { return 1 - Power(1 - t, n); }
// The factor 2^(n-1) makes the halves meet at 0.5. For n = 3, t = 0.25 gives 4 * 0.015625 =
// 0.0625, and t = 0.75 gives the mirrored 1 - 0.125 / 2 = 0.9375.
float InOutPower(float t, int n) { return t < 0.5f ? Power(2, n - 1) * Power(t, n) : 1 - Power(-2 * t + 2, n) / 2; }

float OutBounce(float t) {
  // kN is kD squared, which makes the arcs meet at 1. The second arc is centred on 1.5 / kD; at
  // its edge, 0.5 / kD away, it is 0.25 + 0.75 = 1. A changed constant would make the curve jump.
  constexpr float kN = 7.5625f, kD = 2.75f;
  if (t < 1 / kD) return kN * t * t;
  if (t < 2 / kD) {
    t -= 1.5f / kD;
    return kN * t * t + 0.75f;
  }
  if (t < 2.5f / kD) {
    t -= 2.25f / kD;
    return kN * t * t + 0.9375f;
  }
  t -= 2.625f / kD;
  return kN * t * t + 0.984375f;
}

// The elastic wave with the given period, before its envelope.
float ElasticWave(float t, float period) { return std::sin((t - period / 4) * (2 * kPi) / period); }

}  // namespace

float EvaluateEase(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
      return InPower(t, 2);
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return InOutPower(t, 2);
    case Ease::InCubic:
      return InPower(t, 3);
    case Ease::OutCubic:
      return OutPower(t, 3);
    case Ease::InOutCubic:
      return InOutPower(t, 3);
    case Ease::InQuart:
      return InPower(t, 4);
    case Ease::OutQuart:
      return OutPower(t, 4);
    case Ease::InOutQuart:
      return InOutPower(t, 4);
    case Ease::InQuint:
      return InPower(t, 5);
    case Ease::OutQuint:
      return OutPower(t, 5);
    case Ease::InOutQuint:
      return InOutPower(t, 5);
    case Ease::InExpo:
      // exp2(-10) is about 0.001 rather than 0, so the start is pinned to be exact.
      return t <= 0 ? 0 : std::exp2(10 * t - 10);
    case Ease::OutExpo:
      return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
    case Ease::InOutExpo:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    case Ease::InBack:
      return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      // u runs from -1 to 0, so the start is 1 - (kBack + 1) + kBack = 0 and the end is 1.
      const float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      // At t = 0.5 u is 1 and v is -1, and both formulas give 0.5 whatever kBackInOut is.
      const float u = 2 * t;
      if (t < 0.5f) return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
      const float v = u - 2;
      return (v * v * ((kBackInOut + 1) * v + kBackInOut) + 2) / 2;
    }
    case Ease::InElastic:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      // Near t = 1 the envelope approaches 1 and the wave sin(-pi / 2) = -1, so the leading minus
      // brings the curve up to 1.
      return -std::exp2(10 * (t - 1)) * ElasticWave(t - 1, kElasticPeriod);
    case Ease::OutElastic:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return std::exp2(-10 * t) * ElasticWave(t, kElasticPeriod) + 1;
    case Ease::InOutElastic: {
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      // u runs from -1 to 1 and the envelope peaks in the middle, where the wave is -1: both
      // branches give 0.5 there.
      const float u = 2 * t - 1;
      const float wave = ElasticWave(u, kElasticInOutPeriod);
      return t < 0.5f ? -std::exp2(10 * u) * wave / 2 : std::exp2(-10 * u) * wave / 2 + 1;
    }
    case Ease::InBounce:
      // The out bounce played backwards and upside down.
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached only by a value that is none of the enumerators above, which then eases linearly.
  return t;
}

}  // namespace qe
