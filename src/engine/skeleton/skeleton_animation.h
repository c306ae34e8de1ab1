// A skeleton drawn in the scene, among the sprites: a renderer with a sorting layer and order, at
// its object's transform (one skeleton unit is one world unit of the object's space).
//
//   auto* rocket = object->AddComponent<SkeletonAnimation>();
//   rocket->SetSkeletonData(Engine::Current().System<SkeletonLibrary>().Get("sample-rocket"));
//   rocket->State().SetAnimation(1, "out", false);
//   rocket->GetSkeleton().color.a = 0.5f;   // the skeleton's alpha
//
// It initialises itself from its fields when it awakes, and advances while enabled on an active
// object; once destroyed it reports nothing more.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite_quad.h"
#include "engine/skeleton/skeleton_owner.h"

namespace qe {

class SkeletonAnimation : public Renderer, public SkeletonOwner {
 public:
  // The box around the quads it draws now; an empty box at the object's position when none.
  Rect Bounds() const override;

  // What it draws, back to front, in world space.
  void CollectQuads(std::vector<SpriteQuad>& out) const override;

  void AdvanceAnimation(float delta) override;

 protected:
  void Awake() override { Initialize(); }
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace qe
