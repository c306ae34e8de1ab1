// The root of an interface: the elements below it are laid out in canvas units over the whole screen.
// A root canvas is as large as the screen divided by its scaler's factor; canvas space has its origin
// at the lower-left corner of the screen and y growing upwards. A canvas below another canvas is laid
// out as an element of it and draws with it, unless it overrides the sorting order.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace qe {

class GameObject;

enum class RenderMode {
  ScreenSpaceOverlay,  // drawn over everything
  ScreenSpaceCamera,   // fills the camera's view, drawn among the sprites by its sorting layer
};

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;                      // larger is drawn later, on top
  bool overrideSorting = false;              // nested canvases: sort by their own order
  std::string sortingLayerName = "Default";  // camera-space canvases

  // The nearest canvas on an ancestor, or null for a root canvas.
  const Canvas* ParentCanvas() const;
  const Canvas& RootCanvas() const;
  // The canvas whose order this one draws by: itself when root or overriding, else its parent's.
  const Canvas& SortingCanvas() const;
  int EffectiveSortingOrder() const { return SortingCanvas().sortingOrder; }
  // Enabled, and so are all the canvases above it.
  bool IsShown() const;

  // Pixels per canvas unit, from the root canvas's enabled scaler (1 without one).
  float ScaleFactor() const;
  // The root canvas's size in canvas units.
  Vec2 Size() const;
  // Root canvas units → screen pixels (y flips: canvas y grows up, screen y down).
  Affine2 CanvasToScreen() const;
  Vec2 ScreenToCanvasPoint(Vec2 screen) const { return CanvasToScreen().Inverse().Apply(screen); }
  Vec2 CanvasToScreenPoint(Vec2 canvas) const { return CanvasToScreen().Apply(canvas); }
};

// The nearest canvas at or above the object, or null.
const Canvas* CanvasOf(const GameObject& object);

}  // namespace qe
