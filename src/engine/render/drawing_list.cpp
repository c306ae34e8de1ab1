/*
 * Gathers the drawn renderers, sorts them by layer rank and then order in layer, and records the
 * position of each for IndexOf.
 */
#include "engine/render/drawing_list.h"

#include <algorithm>

#include "engine/render/hierarchy_order.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layers.h"
#include "engine/scene/engine.h"

namespace qe {

DrawingList DrawingList::Collect(Engine& engine) {
  struct Entry {
    Renderer* renderer;
    int rank;
    int order;
  };
  std::vector<Entry> entries;
  for (GameObject* object : ObjectsInHierarchyOrder(engine)) {
    if (!object->ActiveInHierarchy()) continue;
    // An object may carry several renderers; they enter in component order, which then settles
    // ties between them.
    for (const auto& component : object->Components())
      if (auto* renderer = dynamic_cast<Renderer*>(component.get()); renderer && renderer->IsDrawn())
        entries.push_back({renderer, SortingLayers::Rank(renderer->LayerName()), renderer->OrderInLayer()});
  }
  // Stable: equal keys keep hierarchy order.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    // Rank decides first, so a renderer of order 100 in rank 0 still comes before one of order -5
    // in rank 1.
    return a.rank != b.rank ? a.rank < b.rank : a.order < b.order;
  });
  DrawingList list;
  list.renderers_.reserve(entries.size());
  for (const Entry& e : entries) {
    // The size before the push is the position this renderer is about to take, which keeps index_
    // in step with renderers_.
    list.index_.emplace(e.renderer, static_cast<int>(list.renderers_.size()));
    list.renderers_.push_back(e.renderer);
  }
  return list;
}

int DrawingList::IndexOf(const Renderer* renderer) const {
  const auto it = index_.find(renderer);
  return it == index_.end() ? -1 : it->second;
}

}  // namespace qe
