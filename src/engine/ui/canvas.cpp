/*
 * Finds canvases by walking up the transform parents; scale, size and screen mapping are worked
 * out afresh from the root canvas on each call.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas_scaler.h"

namespace qe {

const Canvas* CanvasOf(const GameObject& object) { return object.GetComponentInParent<Canvas>(); }

const Canvas* Canvas::ParentCanvas() const {
  const Transform* parent = GetTransform().Parent();
  // The search starts at the parent because CanvasOf also looks at the object itself; otherwise
  // RootCanvas would loop forever.
  return parent ? CanvasOf(parent->GetGameObject()) : nullptr;
}

const Canvas& Canvas::RootCanvas() const {
  const Canvas* canvas = this;
  while (const Canvas* parent = canvas->ParentCanvas()) canvas = parent;
  return *canvas;
}

const Canvas& Canvas::SortingCanvas() const {
  const Canvas* canvas = this;
  while (!canvas->overrideSorting)
    if (const Canvas* parent = canvas->ParentCanvas())
      canvas = parent;
    else
      break;
  return *canvas;
}

bool Canvas::IsShown() const {
  for (const Canvas* canvas = this; canvas; canvas = canvas->ParentCanvas())
    if (!canvas->IsActiveAndEnabled()) return false;
  return true;
}

float Canvas::ScaleFactor() const {
  const Canvas& root = RootCanvas();
  const auto* scaler = root.GetGameObject().GetComponent<CanvasScaler>();
  const float factor = scaler && scaler->Enabled() ? scaler->ScaleFactorFor(ScreenPixels(GetEngine())) : 1.0f;
  // A zero or negative factor falls back to 1, since Size divides by it.
  return factor > 0 ? factor : 1.0f;
}

Vec2 Canvas::Size() const { return ScreenPixels(GetEngine()) / ScaleFactor(); }

Affine2 Canvas::CanvasToScreen() const {
  const float factor = ScaleFactor();
  // At factor 2 on a screen 1080 pixels high, canvas y 100 maps to 1080 - 200 = 880.
  return {factor, 0, 0, -factor, 0, ScreenPixels(GetEngine()).y};
}

}  // namespace qe
