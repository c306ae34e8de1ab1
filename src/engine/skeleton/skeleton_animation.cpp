#include "engine/skeleton/skeleton_animation.h"

#include "engine/scene/engine.h"
#include "engine/skeleton/skeleton_system.h"

namespace qe {

Rect SkeletonAnimation::bounds() const {
  std::vector<SpriteQuad> quads;
  CollectQuads(quads);
  return BoundsOfQuads(quads, transform().position().xy());
}

void SkeletonAnimation::CollectQuads(std::vector<SpriteQuad>& out) const {
  skeleton().CollectQuads(transform().LocalToWorld(), Color::White(), out);
}

void SkeletonAnimation::AdvanceAnimation(float delta) {
  if (!IsDestroyPending()) player_.Advance(delta);
}

void SkeletonAnimation::OnEnable() { engine().System<SkeletonSystem>().Add(*this); }

void SkeletonAnimation::OnDisable() { engine().System<SkeletonSystem>().Remove(*this); }

}  // namespace qe
