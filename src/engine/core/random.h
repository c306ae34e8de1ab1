// The process-wide random generator. Seed it (`--seed`) for repeatable runs.
#pragma once

#include <cstdint>
#include <random>

namespace qe {

class Random {
 public:
  static void Seed(std::uint64_t seed);
  // An integer in [min, maxExclusive); returns min when the range is empty.
  static int Range(int min, int maxExclusive);
  // A float in [min, max], both ends included.
  static float Range(float min, float max);
  // A float in [0, 1].
  static float Value();

 private:
  static std::mt19937_64& Generator();
};

}  // namespace qe
