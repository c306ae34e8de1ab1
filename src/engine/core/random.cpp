/*
 * Draws numbers from one shared generator, so every draw shifts the sequence that later callers
 * see.
 */
#include "engine/core/random.h"

namespace qe {

std::mt19937_64& Random::Generator() {
  // Made on first use with a varying seed; calling Seed restarts the sequence from a known point.
  static std::mt19937_64 generator{std::random_device{}()};
  return generator;
}

void Random::Seed(std::uint64_t seed) { Generator().seed(seed); }

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // The distribution includes both its ends, hence the - 1: Range(0, 3) yields 0, 1 or 2.
  return std::uniform_int_distribution<int>(min, maxExclusive - 1)(Generator());
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  // Draw on a closed grid so both ends can come up.
  constexpr std::uint64_t kSteps = 1ull << 24;
  const auto step = std::uniform_int_distribution<std::uint64_t>(0, kSteps)(Generator());
  // A float holds every integer up to 2^24 exactly, so step converts without rounding; step 2^23
  // gives the midpoint.
  return min + (max - min) * (static_cast<float>(step) / static_cast<float>(kSteps));
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace qe
