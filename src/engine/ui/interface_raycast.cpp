/*
 * Hit-tests graphics against a screen point by walking the draw order backwards, so the first hit
 * is the topmost. Each call rebuilds that order and so applies the layouts, which can move
 * elements. The single-hit form runs the full search and takes the front.
 */
#include "engine/ui/interface_raycast.h"

#include "engine/scene/engine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/interface_order.h"

namespace qe {

std::vector<Graphic*> RaycastInterfaceAll(Engine& engine, Vec2 screenPoint) {
  // Checked first, so with input off no layout is applied either.
  if (!EventSystem::Current(engine)) return {};
  const std::vector<InterfaceGraphic> drawn = InterfaceGraphicsInOrder(engine);
  std::vector<Graphic*> hits;
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
    Graphic* graphic = it->graphic;
    if (graphic->raycastTarget && CanvasGroup::AllowsRaycasts(graphic->GetGameObject()) &&
        it->frame.ContainsScreenPoint(screenPoint))
      hits.push_back(graphic);
  }
  return hits;
}

Graphic* RaycastInterface(Engine& engine, Vec2 screenPoint) {
  const auto graphics = RaycastInterfaceAll(engine, screenPoint);
  return graphics.empty() ? nullptr : graphics.front();
}

}  // namespace qe
