// The components of the engine's demo scene: small living examples of the engine's services.
#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_events.h"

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

// Plays its audio source whenever the button on the same object is clicked.
class DemoSoundButton : public qe::Component {
 public:
  qe::Weak<qe::AudioSource> sound;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  qe::Event<>::Id listener_ = 0;
};

// A sprite the pointer can pick up and carry; it rides on the "Drag" layer while held.
class DemoDraggable : public qe::Component,
                      public qe::PointerDownHandler,
                      public qe::DragHandler,
                      public qe::PointerUpHandler {
 public:
  void OnPointerDown(const qe::PointerEventData& eventData) override;
  void OnDrag(const qe::PointerEventData& eventData) override;
  void OnPointerUp(const qe::PointerEventData& eventData) override;

 private:
  qe::Vec3 grabOffset_{};
  std::string restingLayer_;
};

void RegisterDemoComponents(qe::ComponentRegistry& registry);

}  // namespace quillory
