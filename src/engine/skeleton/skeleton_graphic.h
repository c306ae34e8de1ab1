// A skeleton drawn on the interface canvas: a graphic whose colour tints the whole skeleton. The
// skeleton's origin sits at the element's pivot, and one skeleton unit spans 100 canvas units (as a
// sprite's world unit does on the canvas, see Image::SetNativeSize), turned and scaled with the
// element.
//
// While `freeze` is set the skeleton does not advance: it keeps its pose, its time and its
// callbacks until unfrozen.
#pragma once

#include <vector>

#include "engine/render/sprite_quad.h"
#include "engine/skeleton/skeleton_owner.h"
#include "engine/ui/element_frame.h"
#include "engine/ui/graphic.h"

namespace qe {

class SkeletonGraphic : public Graphic, public SkeletonOwner {
 public:
  bool freeze = false;

  // What it draws, back to front, in its root canvas's space, tinted by `color`; the canvas
  // groups' alpha is the drawer's to apply. Nothing when it is not below a canvas.
  void CollectQuads(std::vector<SpriteQuad>& out) const;
  // The same for a frame already laid out (LayoutElement of its object).
  void CollectQuads(const ElementFrame& frame, std::vector<SpriteQuad>& out) const override;

  void AdvanceAnimation(float delta) override;

 protected:
  void Awake() override { Initialize(); }
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace qe
