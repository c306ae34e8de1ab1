// Base of every component drawn in the scene (sprites now; skeletons and particles later): a place in
// the drawing order and world bounds. The drawing list and the pointer ray-cast read renderers only
// through this interface.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite_quad.h"
#include "engine/scene/component.h"

namespace qe {

class Renderer : public Component {
 public:
  virtual std::string_view LayerName() const = 0;
  virtual void SetLayerName(std::string name) = 0;
  virtual int OrderInLayer() const = 0;
  virtual void SetOrderInLayer(int order) = 0;
  // The world-space axis-aligned box around what is drawn.
  virtual Rect bounds() const = 0;
  // What it draws, back to front, as quads in world space (sprite renderers are drawn directly and
  // add nothing here).
  virtual void CollectQuads(std::vector<SpriteQuad>& /*out*/) const {}
  // Drawn this frame: enabled, on an active object, not being destroyed.
  bool IsDrawn() const { return isActiveAndEnabled() && !IsDestroyPending(); }
};

}  // namespace qe
