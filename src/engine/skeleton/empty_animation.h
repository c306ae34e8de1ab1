// The animation of no duration that keys nothing: a track playing it has no effect, and setting it
// with a mix time fades the track's previous animation out.
#pragma once

#include "engine/skeleton/animation.h"

namespace qe {

const Animation& EmptyAnimation();

}  // namespace qe
