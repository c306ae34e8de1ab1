#include "engine/ui/interface_raycast.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "engine/render/hierarchy_order.h"
#include "engine/render/sorting_layers.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/element_frame.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_system.h"

namespace qe {
namespace {

struct Hit {
  Graphic* graphic;
  std::tuple<int, int, int, int, int> rank;  // larger is on top
};

std::tuple<int, int, int, int, int> RankOf(const Canvas& canvas, int canvasIndex, int elementIndex) {
  const Canvas& root = canvas.rootCanvas();
  const bool overlay = root.renderMode == RenderMode::ScreenSpaceOverlay;
  const int layer = overlay ? 0 : SortingLayers::Rank(root.sortingLayerName);
  return {overlay ? 1 : 0, layer, canvas.effectiveSortingOrder(), canvasIndex, elementIndex};
}

}  // namespace

std::vector<Graphic*> RaycastInterfaceAll(Engine& engine, Vec2 screenPoint) {
  if (!EventSystem::Current(engine)) return {};
  ApplyLayouts(engine);
  std::vector<Hit> hits;
  std::unordered_map<const GameObject*, int> index;
  const std::vector<GameObject*> objects = ObjectsInHierarchyOrder(engine);
  for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
    const GameObject& object = *objects[static_cast<std::size_t>(i)];
    index.emplace(&object, i);
    if (!object.activeInHierarchy() || object.IsDestroyPending()) continue;
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
      if (!graphic->raycastTarget || !graphic->isActiveAndEnabled()) continue;
      const Canvas* canvas = CanvasOf(object);
      if (!canvas || !canvas->IsShown() || !CanvasGroup::AllowsRaycasts(object)) continue;
      const auto frame = LayoutElement(object);
      if (!frame || !frame->ContainsScreenPoint(screenPoint)) continue;
      const Canvas& sorting = canvas->sortingCanvas();
      hits.push_back({graphic, RankOf(*canvas, index.at(&sorting.gameObject()), i)});
    }
  }
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.rank > b.rank; });
  std::vector<Graphic*> graphics;
  graphics.reserve(hits.size());
  for (const Hit& hit : hits) graphics.push_back(hit.graphic);
  return graphics;
}

Graphic* RaycastInterface(Engine& engine, Vec2 screenPoint) {
  const auto graphics = RaycastInterfaceAll(engine, screenPoint);
  return graphics.empty() ? nullptr : graphics.front();
}

}  // namespace qe
