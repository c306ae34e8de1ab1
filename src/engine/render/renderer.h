// Base of every component drawn in the scene (sprite renderers, skeleton animations, particle bursts):
// a place in the drawing order (sorting layer, then order in layer) and world bounds. The drawing list and the pointer
// ray-cast read renderers only through this interface.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite_quad.h"
#include "engine/scene/component.h"

namespace qe {

class Renderer : public Component {
 public:
  std::string sortingLayerName = "Default";  // a name of the game's SortingLayers table
  int sortingOrder = 0;                      // within the layer; larger is drawn later, on top

  std::string_view LayerName() const { return sortingLayerName; }
  void SetLayerName(std::string name) { sortingLayerName = std::move(name); }
  int OrderInLayer() const { return sortingOrder; }
  void SetOrderInLayer(int order) { sortingOrder = order; }
  // The world-space axis-aligned box around what is drawn.
  virtual Rect Bounds() const = 0;
  // What it draws, back to front, as quads in world space (sprite renderers are drawn directly and
  // add nothing here).
  virtual void CollectQuads(std::vector<SpriteQuad>& /*out*/) const {}
  // Drawn this frame: enabled, on an active object, not being destroyed.
  bool IsDrawn() const { return IsActiveAndEnabled() && !IsDestroyPending(); }
};

}  // namespace qe
