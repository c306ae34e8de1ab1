// A posed instance of a skeleton asset: bones with their current local pose and world transform,
// slots with their colours and images, and a colour that tints the whole skeleton.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite_quad.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/slot.h"

namespace qe {

struct Bone {
  const BoneData* data;
  Vec2 position{};  // local pose, relative to the parent
  float rotation = 0;
  Vec2 scale{1, 1};
  Affine2 world;  // bone space → skeleton space (up to date after UpdateWorldTransforms)
};

class Skeleton {
 public:
  Skeleton() = default;  // empty: no bones, draws nothing
  explicit Skeleton(SkeletonDataRef data);

  const SkeletonDataRef& Data() const { return data_; }
  Color color = Color::White();  // multiplies every slot's colour

  std::vector<Bone>& Bones() { return bones_; }
  const std::vector<Bone>& Bones() const { return bones_; }
  std::vector<Slot>& Slots() { return slots_; }
  const std::vector<Slot>& Slots() const { return slots_; }
  // Null when there is none of that name.
  Bone* FindBone(std::string_view name);
  Slot* FindSlot(std::string_view name);

  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();
  // Every bone and slot back to the asset's setup values (the skeleton colour stays).
  void SetToSetupPose();
  void UpdateWorldTransforms();

  // The visible slots' images, back to front, carried by `skeletonToSpace` and tinted by `tint` ×
  // the skeleton colour × the slot's drawn colour. Slots without an image or fully transparent are
  // left out.
  void CollectQuads(const Affine2& skeletonToSpace, Color tint, std::vector<SpriteQuad>& out) const;

 private:
  SkeletonDataRef data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
};

}  // namespace qe
