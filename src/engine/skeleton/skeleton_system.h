// The engine system that advances every enabled skeleton component in the Animation phase of each
// frame, by the frame's scaled time, in the order the components were enabled. A skeleton enabled
// during that phase first moves in the next frame's; one disabled or destroyed stops at once.
#pragma once

#include <vector>

#include "engine/scene/system.h"

namespace qe {

class Engine;
class SkeletonOwner;

class SkeletonSystem final : public EngineSystem {
 public:
  explicit SkeletonSystem(Engine& engine) : engine_(engine) {}

  void RunPhase(FramePhase phase) override;
  void Add(SkeletonOwner& skeleton);
  void Remove(SkeletonOwner& skeleton);
  std::size_t Count() const;

 private:
  Engine& engine_;
  std::vector<SkeletonOwner*> skeletons_;  // null where removed while advancing
  bool advancing_ = false;
};

}  // namespace qe
