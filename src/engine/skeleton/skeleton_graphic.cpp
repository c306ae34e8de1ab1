/*
 * Draws a skeleton on a canvas and registers it with the skeleton system while enabled. The
 * one-argument CollectQuads lays the element out itself and passes the frame to the other
 * overload, adding nothing when there is no frame.
 */
#include "engine/skeleton/skeleton_graphic.h"

#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/skeleton/skeleton_system.h"

namespace qe {

void SkeletonGraphic::CollectQuads(std::vector<SpriteQuad>& out) const {
  if (const auto frame = LayoutElement(GetGameObject())) CollectQuads(*frame, out);
}

void SkeletonGraphic::CollectQuads(const ElementFrame& frame, std::vector<SpriteQuad>& out) const {
  // Applied before toCanvas, so the element's own scale multiplies it.
  const Affine2 skeletonToElement{kPixelsPerUnit, 0, 0, kPixelsPerUnit, 0, 0};
  GetSkeleton().CollectQuads(frame.toCanvas * skeletonToElement, color, out);
}

void SkeletonGraphic::AdvanceAnimation(float delta) {
  if (!freeze && !IsDestroyPending()) player_.Advance(delta);
}

void SkeletonGraphic::OnEnable() { GetEngine().System<SkeletonSystem>().Add(*this); }

void SkeletonGraphic::OnDisable() { GetEngine().System<SkeletonSystem>().Remove(*this); }

}  // namespace qe
