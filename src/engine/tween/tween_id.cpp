#include "engine/tween/tween_id.h"

#include <random>

namespace qe {

Uid128 Uid128::New() {
  // Ids only need to differ from each other, so they come from their own generator: drawing them
  // does not shift the seeded game random sequence.
  static std::mt19937_64 generator{std::random_device{}()};
  Uid128 id;
  while (id.IsNil()) id = {generator(), generator()};
  return id;
}

}  // namespace qe
