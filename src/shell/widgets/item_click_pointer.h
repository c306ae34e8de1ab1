// A picture that bursts when pressed: the press moves `particle` to the picture and plays it, plays
// the object's own audio source and hides the object's sprite.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/particles/particle_burst.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

class ItemClickPointer : public qe::Component, public qe::PointerDownHandler {
 public:
  static constexpr qe::DocumentType kDocumentType{"ItemClickPointer"};
  static void Describe(qe::Fields<ItemClickPointer>& fields) { fields.Field("particle", &ItemClickPointer::particle); }

  qe::Weak<qe::ParticleBurst> particle;
  // Taken from the object when it starts.
  qe::Weak<qe::AudioSource> audioSource;
  qe::Weak<qe::SpriteRenderer> renderer;

  void OnPointerDown(const qe::PointerEventData& eventData) override;

 protected:
  void Start() override;
};
