// Poses a skeleton from the entries of an animation state, track by track.
//
// Each frame starts from the setup pose (bones) and the caller's values (slots). Within a track,
// the entries that key a property share it by weight: a fading-out entry weighs 1 − p and the entry
// fading in p, so a property keyed by both crosses over from one to the other, and a property keyed
// by only one of them moves between that entry's value and what lies below the track. The track's
// result then covers what the lower tracks left by the total weight of its entries keying the
// property: fully when nothing fades, so a higher track overrides lower ones where both key the
// same property. A slot shows the image of the track's heaviest entry keying it, when that entry
// weighs at least one half.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/skeleton/animation.h"
#include "engine/skeleton/skeleton.h"

namespace qe {

class PoseMixer {
 public:
  // Bones to the setup pose, slots to the caller's values.
  void Begin(Skeleton& skeleton);
  void BeginTrack();
  // The animation at `time` (seconds into it) with this share of the track.
  void Add(const Animation& animation, float time, float weight);
  // Lays the track's result over the pose so far.
  void EndTrack(Skeleton& skeleton);

 private:
  static constexpr std::size_t kBoneChannels = 5;  // rotation, x, y, scale x, scale y
  struct Channel {
    float sum = 0;  // of value × weight
    float weight = 0;
    void Add(float value, float w) {
      sum += value * w;
      weight += w;
    }
  };
  struct ImageChoice {
    float weight = 0;
    const SpriteRef* image = nullptr;
  };

  std::vector<Channel> bones_;  // kBoneChannels per bone
  std::vector<Channel> alphas_;
  std::vector<ImageChoice> images_;
};

}  // namespace qe
