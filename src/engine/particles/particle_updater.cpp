/*
 * Reads the frame's delta once and passes it to each registered burst, so all of them advance by
 * the same step.
 */
#include "engine/particles/particle_updater.h"

#include "engine/particles/particle_burst.h"
#include "engine/scene/engine.h"

namespace qe {

void ParticleUpdater::RunPhase(FramePhase phase) {
  if (phase != FramePhase::Animation) return;
  const float delta = engine_.Time().deltaTime;
  bursts_.ForEach([delta](ParticleBurst& burst) { burst.Advance(delta); });
}

}  // namespace qe
