/*
 * Holds one shared instance, built on first use, so references to it stay valid.
 */
#include "engine/skeleton/empty_animation.h"

namespace qe {

const Animation& EmptyAnimation() {
  static const Animation empty{"<empty>", 0, {}, {}, {}, {}};
  return empty;
}

}  // namespace qe
