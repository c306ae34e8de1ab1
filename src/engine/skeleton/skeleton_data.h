// What a skeleton asset holds, shared by every skeleton made from it and never changed after
// loading: bones in a hierarchy with their setup pose, drawing slots in drawing order, animations.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/animation.h"

namespace qe {

struct BoneData {
  std::string name;
  int parent = -1;     // index of the parent bone, always before this one; -1 for a root bone
  Vec2 position{};     // setup pose, relative to the parent, world units
  float rotation = 0;  // degrees, counter-clockwise
  Vec2 scale{1, 1};
};

struct SlotData {
  std::string name;
  int bone = 0;       // the bone the slot's image follows
  SpriteRef image;    // shown in the setup pose; null: nothing
  Affine2 placement;  // where images sit on the bone (offset, rotation, scale)
  Color color = Color::White();
};

struct SkeletonData {
  std::string name;             // the asset name
  std::vector<BoneData> bones;  // parents before children
  std::vector<SlotData> slots;  // drawing order, back to front
  std::vector<Animation> animations;

  // Index of the bone or slot of that name, or -1.
  int FindBone(std::string_view boneName) const;
  int FindSlot(std::string_view slotName) const;
  // Null when there is no animation of that name.
  const Animation* FindAnimation(std::string_view animationName) const;
};

using SkeletonDataRef = std::shared_ptr<const SkeletonData>;

}  // namespace qe
