// The engine system that advances every enabled particle burst in the Animation phase, by the
// frame's scaled time, in the order the bursts were enabled.
#pragma once

#include <vector>

#include "engine/scene/system.h"

namespace qe {

class Engine;
class ParticleBurst;

class ParticleUpdater final : public EngineSystem {
 public:
  explicit ParticleUpdater(Engine& engine) : engine_(engine) {}

  void RunPhase(FramePhase phase) override;
  void Add(ParticleBurst& burst) { bursts_.push_back(&burst); }
  void Remove(ParticleBurst& burst);

 private:
  Engine& engine_;
  std::vector<ParticleBurst*> bursts_;  // null where removed while advancing
  bool advancing_ = false;
};

}  // namespace qe
