/*
 * Builds a posable skeleton from shared asset data and turns its pose into sprite quads. The
 * constructor makes one bone and one slot per asset entry, each pointing into the data that data_
 * keeps alive. Changing a bone's position, rotation or scale has no effect on drawing until
 * UpdateWorldTransforms runs, because CollectQuads reads only the world transforms.
 */
#include "engine/skeleton/skeleton.h"

#include <utility>

namespace qe {
namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

Skeleton::Skeleton(SkeletonDataRef data) : data_(std::move(data)) {
  bones_.reserve(data_->bones.size());
  for (const BoneData& bone : data_->bones) bones_.push_back(Bone{&bone, {}, 0, {1, 1}, {}});
  slots_.reserve(data_->slots.size());
  for (const SlotData& slot : data_->slots) slots_.emplace_back(slot);
  SetBonesToSetupPose();
  UpdateWorldTransforms();
}

Bone* Skeleton::FindBone(std::string_view name) {
  for (Bone& bone : bones_)
    if (bone.data->name == name) return &bone;
  return nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) {
  for (Slot& slot : slots_)
    if (slot.Name() == name) return &slot;
  return nullptr;
}

void Skeleton::SetBonesToSetupPose() {
  for (Bone& bone : bones_) {
    bone.position = bone.data->position;
    bone.rotation = bone.data->rotation;
    bone.scale = bone.data->scale;
  }
}

void Skeleton::SetSlotsToSetupPose() {
  for (Slot& slot : slots_) slot.SetToSetupPose();
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::UpdateWorldTransforms() {
  for (Bone& bone : bones_) {
    const Affine2 local = Affine2::TRS(bone.position, bone.rotation, bone.scale);
    const int parent = bone.data->parent;
    // One pass is enough because parents come before children in the asset, so the parent's world
    // transform is already up to date here.
    bone.world = parent < 0 ? local : bones_[static_cast<std::size_t>(parent)].world * local;
  }
}

void Skeleton::CollectQuads(const Affine2& skeletonToSpace, Color tint, std::vector<SpriteQuad>& out) const {
  const Color skeletonTint = Multiply(tint, color);
  for (const Slot& slot : slots_) {
    const SpriteRef& image = slot.DrawnImage();
    if (!image) continue;
    const Color drawn = Multiply(skeletonTint, slot.DrawnColor());
    if (drawn.a <= 0) continue;
    const Affine2& bone = bones_[static_cast<std::size_t>(slot.GetBone())].world;
    // Read right to left: the sprite's unit map, the slot's placement, the bone, then the caller's
    // space.
    out.push_back({image, skeletonToSpace * bone * slot.Data().placement * SpriteUnitMap(*image), drawn});
  }
}

}  // namespace qe
