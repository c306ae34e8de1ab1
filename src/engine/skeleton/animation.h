// An animation of a skeleton: keyed bone rotations, translations and scales, keyed slot alphas and
// images, and named events, over a duration in seconds.
//
// Bone values are relative to the bone's setup pose: a rotation key adds degrees to the setup
// rotation, a translation key adds an offset to the setup position, a scale key multiplies the setup
// scale. Between two keys the value follows the first key's curve; before the first key it is the
// first key's value, after the last the last key's value. An image timeline shows, at a time, the
// image of its last key at or before that time; before its first key it leaves the slot alone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/curve.h"

namespace qe {

struct Key {
  float time = 0;  // seconds from the start of the animation
  Vec2 value{};    // rotations and alphas use x only
  Curve curve;     // towards the next key
};

// The value at `time` (keys in increasing time order, at least one).
Vec2 SampleKeys(const std::vector<Key>& keys, float time);

enum class BoneProperty : std::uint8_t { Rotate, Translate, Scale };

struct BoneTimeline {
  int bone = 0;  // index in SkeletonData::bones
  BoneProperty property = BoneProperty::Rotate;
  std::vector<Key> keys;
};

struct SlotAlphaTimeline {
  int slot = 0;  // index in SkeletonData::slots
  std::vector<Key> keys;
};

struct ImageKey {
  float time = 0;
  SpriteRef image;  // null: the slot shows nothing
};

struct SlotImageTimeline {
  int slot = 0;
  std::vector<ImageKey> keys;

  // The key in force at `time`, or null before the first key.
  const ImageKey* KeyAt(float time) const;
};

// Something that happens at a moment of an animation, for listeners to act on ("sound", "pop-1").
struct AnimationEvent {
  float time = 0;
  std::string name;
  std::string value;  // free text: a clip name, a number, …
};

struct Animation {
  std::string name;
  float duration = 0;
  std::vector<BoneTimeline> bones;
  std::vector<SlotAlphaTimeline> alphas;
  std::vector<SlotImageTimeline> images;
  std::vector<AnimationEvent> events;  // in time order
};

}  // namespace qe
