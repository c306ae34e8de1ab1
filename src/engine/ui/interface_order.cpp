/*
 * Builds the back-to-front list of visible interface graphics. Layouts are applied first so that
 * the frames computed here are current; objects are then visited in hierarchy order, filtered,
 * framed and ranked, and the list is sorted by rank. The result is a snapshot: later scene changes
 * do not reach its frames.
 */
#include "engine/ui/interface_order.h"

#include <algorithm>
#include <unordered_map>

#include "engine/render/hierarchy_order.h"
#include "engine/render/sorting_layers.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_system.h"

namespace qe {

std::vector<InterfaceGraphic> InterfaceGraphicsInOrder(Engine& engine) {
  ApplyLayouts(engine);
  std::vector<InterfaceGraphic> graphics;
  std::unordered_map<const GameObject*, int> index;
  const std::vector<GameObject*> objects = ObjectsInHierarchyOrder(engine);
  for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
    const GameObject& object = *objects[static_cast<std::size_t>(i)];
    // Recorded before any filter, because index.at below throws for a sorting canvas whose object
    // has not been visited yet.
    index.emplace(&object, i);
    if (!object.ActiveInHierarchy() || object.IsDestroyPending()) continue;
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
      if (!graphic->IsActiveAndEnabled()) continue;
      const Canvas* canvas = CanvasOf(object);
      if (!canvas || !canvas->IsShown()) continue;
      auto frame = LayoutElement(object);
      if (!frame) continue;
      const Canvas& root = canvas->RootCanvas();
      const bool overlay = root.renderMode == RenderMode::ScreenSpaceOverlay;
      const int layer = overlay ? 0 : SortingLayers::Rank(root.sortingLayerName);
      const int canvasIndex = index.at(&canvas->SortingCanvas().GetGameObject());
      const int order = canvas->EffectiveSortingOrder();
      // Tuples compare from the left, so a camera-space graphic with order 50 still lies below an
      // overlay one with order 0.
      graphics.push_back({graphic, *frame, overlay, layer, order, {overlay ? 1 : 0, layer, order, canvasIndex, i}});
    }
  }
  // Graphics on one object share a rank; the stable sort keeps them in component order.
  std::stable_sort(graphics.begin(), graphics.end(),
                   [](const InterfaceGraphic& a, const InterfaceGraphic& b) { return a.rank < b.rank; });
  return graphics;
}

}  // namespace qe
