// Easing curves: maps of the progress t in [0, 1] to the eased progress (0 at t = 0, 1 at t = 1).
//
// The closed forms are the usual Penner curves: back overshoots with s = 1.70158 (in-out uses
// s × 1.525), elastic has period 0.3 for in and out (0.45 for in-out) and amplitude 1, bounce uses
// the 7.5625 piecewise parabola.
#pragma once

#include <cstdint>

namespace qe {

enum class Ease : std::uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The ease of a tween that sets none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress for t in [0, 1]. Back and elastic leave [0, 1] in between, as they should.
float EvaluateEase(Ease ease, float t);

}  // namespace qe
