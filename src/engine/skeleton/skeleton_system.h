// The engine system that advances every enabled skeleton component in the Animation phase of each
// frame, by the frame's scaled time, in the order the components were enabled. A skeleton enabled
// during that phase first moves in the next frame's; one disabled or destroyed stops at once.
#pragma once

#include <cstddef>

#include "engine/core/iteration_safe_list.h"
#include "engine/scene/system.h"

namespace qe {

class Engine;
class SkeletonOwner;

class SkeletonSystem final : public EngineSystem {
 public:
  explicit SkeletonSystem(Engine& engine) : engine_(engine) {}

  void RunPhase(FramePhase phase) override;
  void Add(SkeletonOwner& skeleton) { skeletons_.Add(skeleton); }
  void Remove(SkeletonOwner& skeleton) { skeletons_.Remove(skeleton); }
  std::size_t Count() const { return skeletons_.Count(); }

 private:
  Engine& engine_;
  IterationSafeList<SkeletonOwner> skeletons_;
};

}  // namespace qe
