// The engine system that advances every enabled particle burst in the Animation phase, by the
// frame's scaled time, in the order the bursts were enabled.
#pragma once

#include "engine/core/iteration_safe_list.h"
#include "engine/scene/system.h"

namespace qe {

class Engine;
class ParticleBurst;

class ParticleUpdater final : public EngineSystem {
 public:
  explicit ParticleUpdater(Engine& engine) : engine_(engine) {}

  void RunPhase(FramePhase phase) override;
  void Add(ParticleBurst& burst) { bursts_.Add(burst); }
  void Remove(ParticleBurst& burst) { bursts_.Remove(burst); }

 private:
  Engine& engine_;
  IterationSafeList<ParticleBurst> bursts_;
};

}  // namespace qe
