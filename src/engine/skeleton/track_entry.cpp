/*
 * Recognises the shared empty animation by its address and maps track time to animation time.
 */
#include "engine/skeleton/track_entry.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/empty_animation.h"

namespace qe {

bool TrackEntry::IsEmptyAnimation() const { return animation_ == &EmptyAnimation(); }

// With a duration of 2, track time 5 gives 1 when looping and 2 otherwise; exactly 2 loops to 0.
float TrackEntry::AnimationTime() const {
  const double duration = animation_->duration;
  if (trackTime_ <= 0 || duration <= 0) return 0;
  return static_cast<float>(loop ? std::fmod(trackTime_, duration) : std::min(trackTime_, duration));
}

}  // namespace qe
