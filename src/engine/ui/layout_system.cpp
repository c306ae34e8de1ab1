/*
 * Holds the registered grid groups and applies them, outer before inner, in the Render phase or on
 * request. Groups register and unregister themselves; the list does not own them.
 */
#include "engine/ui/layout_system.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/ui/grid_layout_group.h"

namespace qe {
namespace {

int Depth(const GridLayoutGroup& group) {
  int depth = 0;
  for (const Transform* t = group.GetTransform().Parent(); t; t = t->Parent()) ++depth;
  return depth;
}

}  // namespace

void LayoutSystem::RunPhase(FramePhase phase) {
  if (phase == FramePhase::Render) ApplyAll();
}

void LayoutSystem::ApplyAll() {
  // Sorting a copy leaves groups_ in order of registration.
  std::vector<GridLayoutGroup*> ordered = groups_;
  // An outer group sets the sizes its inner groups read, so going by depth makes one pass enough.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const GridLayoutGroup* a, const GridLayoutGroup* b) { return Depth(*a) < Depth(*b); });
  for (GridLayoutGroup* group : ordered) group->Apply();
}

void LayoutSystem::Add(GridLayoutGroup& group) {
  if (std::find(groups_.begin(), groups_.end(), &group) == groups_.end()) groups_.push_back(&group);
}

void LayoutSystem::Remove(GridLayoutGroup& group) { std::erase(groups_, &group); }

void ApplyLayouts(Engine& engine) {
  if (auto* layouts = engine.FindSystem<LayoutSystem>()) layouts->ApplyAll();
}

}  // namespace qe
