// Where an interface element lies: its rectangle in its own space (origin at its pivot) and the map
// from that space to its root canvas's space (canvas units, origin at the lower-left screen corner,
// y up), from the anchors, pivots, positions and sizes of the rect transforms between it and the root
// canvas, with each object's scale and z rotation about its pivot. An object without a RectTransform
// below a canvas fills its parent's rectangle.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace qe {

class Canvas;
class GameObject;

struct ElementFrame {
  const Canvas* canvas = nullptr;  // the root canvas
  Affine2 toCanvas;                // element space → canvas space
  Rect local;                      // the element's rectangle in its own space

  // The box around the element in canvas units.
  Rect CanvasBounds() const;
  // The box around the element in screen pixels; x, y are its top-left corner (screen y grows down).
  Rect ScreenBounds() const;
  bool ContainsScreenPoint(Vec2 screen) const;
  // Where the element's pivot appears on the screen.
  Vec2 PivotScreenPoint() const;
};

// The frame of an element, or null when no canvas is at or above it.
std::optional<ElementFrame> LayoutElement(const GameObject& element);

}  // namespace qe
