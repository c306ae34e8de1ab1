// Keeps the layout groups of the interface applied: before drawing (Render phase) and whenever the
// interface ray-cast asks (ApplyLayouts).
#pragma once

#include <vector>

#include "engine/scene/system.h"

namespace qe {

class GridLayoutGroup;

class LayoutSystem final : public EngineSystem {
 public:
  explicit LayoutSystem(Engine&) {}

  void RunPhase(FramePhase phase) override;
  // Applies every enabled group, outer groups before the groups inside them.
  void ApplyAll();

  void Add(GridLayoutGroup& group);
  void Remove(GridLayoutGroup& group);

 private:
  std::vector<GridLayoutGroup*> groups_;
};

// Applies the engine's layout groups, if it has any.
void ApplyLayouts(Engine& engine);

}  // namespace qe
