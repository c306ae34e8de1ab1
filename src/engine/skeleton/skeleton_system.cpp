#include "engine/skeleton/skeleton_system.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/skeleton/skeleton_owner.h"

namespace qe {

void SkeletonSystem::RunPhase(FramePhase phase) {
  if (phase != FramePhase::Animation) return;
  const float delta = engine_.time().deltaTime;
  advancing_ = true;
  const std::size_t count = skeletons_.size();
  for (std::size_t i = 0; i < count; ++i)
    if (SkeletonOwner* skeleton = skeletons_[i]) skeleton->AdvanceAnimation(delta);
  advancing_ = false;
  std::erase(skeletons_, nullptr);
}

void SkeletonSystem::Add(SkeletonOwner& skeleton) { skeletons_.push_back(&skeleton); }

void SkeletonSystem::Remove(SkeletonOwner& skeleton) {
  const auto it = std::find(skeletons_.begin(), skeletons_.end(), &skeleton);
  if (it == skeletons_.end()) return;
  if (advancing_)
    *it = nullptr;
  else
    skeletons_.erase(it);
}

std::size_t SkeletonSystem::Count() const {
  return static_cast<std::size_t>(std::count_if(skeletons_.begin(), skeletons_.end(), [](auto* s) { return s; }));
}

}  // namespace qe
