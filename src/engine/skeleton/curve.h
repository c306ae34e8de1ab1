// How a key's value travels to the next key's value: in steps, in a straight line, or along one of
// the named eases of the tween library.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/tween/ease.h"

namespace qe {

struct Curve {
  bool stepped = false;  // holds the key's value until the next key
  Ease ease = Ease::Linear;

  // The share of the way to the next key's value at `t` (0..1) of the time between the two keys.
  float Progress(float t) const { return stepped ? 0.0f : EvaluateEase(ease, t); }
};

// "linear", "stepped", or an ease name in camel case: "inSine", "outQuad", "inOutBack", … (every
// ease of ease.h). Null for any other name.
std::optional<Curve> CurveNamed(std::string_view name);
// The accepted names, comma-separated, for messages.
std::string CurveNames();

}  // namespace qe
