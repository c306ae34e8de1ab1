/*
 * Translates between curve names and Curve values by a linear search through a fixed table. The
 * stepped curve is no ease, so it stands outside the table, and both functions treat it separately
 * before going through the eases.
 */
#include "engine/skeleton/curve.h"

#include <array>
#include <utility>

namespace qe {
namespace {

// The count must match the list: a larger one would leave entries with empty names, which
// CurveNamed would then accept for an empty text.
constexpr std::array<std::pair<std::string_view, Ease>, 31> kEases{{
    {"linear", Ease::Linear},           {"inSine", Ease::InSine},
    {"outSine", Ease::OutSine},         {"inOutSine", Ease::InOutSine},
    {"inQuad", Ease::InQuad},           {"outQuad", Ease::OutQuad},
    {"inOutQuad", Ease::InOutQuad},     {"inCubic", Ease::InCubic},
    {"outCubic", Ease::OutCubic},       {"inOutCubic", Ease::InOutCubic},
    {"inQuart", Ease::InQuart},         {"outQuart", Ease::OutQuart},
    {"inOutQuart", Ease::InOutQuart},   {"inQuint", Ease::InQuint},
    {"outQuint", Ease::OutQuint},       {"inOutQuint", Ease::InOutQuint},
    {"inExpo", Ease::InExpo},           {"outExpo", Ease::OutExpo},
    {"inOutExpo", Ease::InOutExpo},     {"inCirc", Ease::InCirc},
    {"outCirc", Ease::OutCirc},         {"inOutCirc", Ease::InOutCirc},
    {"inBack", Ease::InBack},           {"outBack", Ease::OutBack},
    {"inOutBack", Ease::InOutBack},     {"inElastic", Ease::InElastic},
    {"outElastic", Ease::OutElastic},   {"inOutElastic", Ease::InOutElastic},
    {"inBounce", Ease::InBounce},       {"outBounce", Ease::OutBounce},
    {"inOutBounce", Ease::InOutBounce},
}};

constexpr std::string_view kStepped = "stepped";

}  // namespace

std::optional<Curve> CurveNamed(std::string_view name) {
  // The ease is only a filler here: Progress returns 0 for a stepped curve without looking at it.
  if (name == kStepped) return Curve{true, Ease::Linear};
  // Names must match exactly, including case: "InSine" finds nothing.
  for (const auto& [easeName, ease] : kEases)
    if (easeName == name) return Curve{false, ease};
  return std::nullopt;
}

std::string CurveNames() {
  std::string names(kStepped);
  for (const auto& entry : kEases) names += ", " + std::string(entry.first);
  return names;
}

}  // namespace qe
