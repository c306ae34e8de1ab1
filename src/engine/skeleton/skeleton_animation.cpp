/*
 * Ties a scene object's skeleton to the skeleton system and the renderer. Enabling registers the
 * component, after which the system calls AdvanceAnimation until it is disabled; Bounds is derived
 * from the same quads that are drawn.
 */
#include "engine/skeleton/skeleton_animation.h"

#include "engine/scene/engine.h"
#include "engine/skeleton/skeleton_system.h"

namespace qe {

Rect SkeletonAnimation::Bounds() const {
  std::vector<SpriteQuad> quads;
  CollectQuads(quads);
  return BoundsOfQuads(quads, GetTransform().Position().Xy());
}

void SkeletonAnimation::CollectQuads(std::vector<SpriteQuad>& out) const {
  GetSkeleton().CollectQuads(GetTransform().LocalToWorld(), Color::White(), out);
}

void SkeletonAnimation::AdvanceAnimation(float delta) {
  if (!IsDestroyPending()) player_.Advance(delta);
}

void SkeletonAnimation::OnEnable() { GetEngine().System<SkeletonSystem>().Add(*this); }

void SkeletonAnimation::OnDisable() { GetEngine().System<SkeletonSystem>().Remove(*this); }

}  // namespace qe
