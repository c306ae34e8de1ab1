#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas_scaler.h"

namespace qe {

const Canvas* CanvasOf(const GameObject& object) { return object.GetComponentInParent<Canvas>(); }

const Canvas* Canvas::parentCanvas() const {
  const Transform* parent = GetTransform().parent();
  return parent ? CanvasOf(parent->GetGameObject()) : nullptr;
}

const Canvas& Canvas::rootCanvas() const {
  const Canvas* canvas = this;
  while (const Canvas* parent = canvas->parentCanvas()) canvas = parent;
  return *canvas;
}

const Canvas& Canvas::sortingCanvas() const {
  const Canvas* canvas = this;
  while (!canvas->overrideSorting)
    if (const Canvas* parent = canvas->parentCanvas())
      canvas = parent;
    else
      break;
  return *canvas;
}

bool Canvas::IsShown() const {
  for (const Canvas* canvas = this; canvas; canvas = canvas->parentCanvas())
    if (!canvas->isActiveAndEnabled()) return false;
  return true;
}

float Canvas::scaleFactor() const {
  const Canvas& root = rootCanvas();
  const auto* scaler = root.GetGameObject().GetComponent<CanvasScaler>();
  const float factor = scaler && scaler->enabled() ? scaler->ScaleFactorFor(ScreenPixels(GetEngine())) : 1.0f;
  return factor > 0 ? factor : 1.0f;
}

Vec2 Canvas::size() const { return ScreenPixels(GetEngine()) / scaleFactor(); }

Affine2 Canvas::CanvasToScreen() const {
  const float factor = scaleFactor();
  return {factor, 0, 0, -factor, 0, ScreenPixels(GetEngine()).y};
}

}  // namespace qe
