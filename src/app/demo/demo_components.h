// The components of the engine's demo scene: small living examples of the engine's services.
#pragma once

#include "engine/document/component_registry.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace quillory {

// Floats its object up and down around where it started (Update and the frame time).
class DemoBob : public qe::Component {
 public:
  float amplitude = 0.25f;  // world units
  float period = 2;         // seconds

 protected:
  void Start() override;
  void Update() override;

 private:
  float baseY_ = 0;
};

// Every `interval` seconds gives its object a little hop and turn (a routine driving tweens).
class DemoHop : public qe::Component {
 public:
  float interval = 1.5f;  // seconds between hops
  float height = 0.6f;    // world units

 protected:
  void Start() override;

 private:
  qe::Routine Hop();
};

void RegisterDemoComponents(qe::ComponentRegistry& registry);

}  // namespace quillory
