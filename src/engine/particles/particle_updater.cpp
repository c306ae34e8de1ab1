#include "engine/particles/particle_updater.h"

#include <algorithm>

#include "engine/particles/particle_burst.h"
#include "engine/scene/engine.h"

namespace qe {

void ParticleUpdater::RunPhase(FramePhase phase) {
  if (phase != FramePhase::Animation) return;
  const float delta = engine_.time().deltaTime;
  advancing_ = true;
  const std::size_t count = bursts_.size();
  for (std::size_t i = 0; i < count; ++i)
    if (ParticleBurst* burst = bursts_[i]) burst->Advance(delta);
  advancing_ = false;
  std::erase(bursts_, nullptr);
}

void ParticleUpdater::Remove(ParticleBurst& burst) {
  const auto it = std::find(bursts_.begin(), bursts_.end(), &burst);
  if (it == bursts_.end()) return;
  if (advancing_)
    *it = nullptr;
  else
    bursts_.erase(it);
}

}  // namespace qe
