// The voice of the centred card on the menu's own audio source. A moment after the menu opens
// (1 s when it comes straight from the intro, else 0.1 s) and after every release, it takes the clip
// of the card then in the centre, waits `delay`, and plays it at 0.8 (0.35 for the Wild West voice,
// which is recorded louder). The interface takes no touches from the start until the first voice is
// due: it switches `eventSystems` off, and back on when it plays, also when the card has no voice.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/routine/routine.h"
#include "engine/routine/routine_handle.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace QuilloryApp {

class MenuItemPlaySound : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"MenuItemPlaySound"};
  static void Describe(qe::Fields<MenuItemPlaySound>& fields) {
    fields.Field("audioSource", &MenuItemPlaySound::audioSource)
        .Field("delay", &MenuItemPlaySound::delay)
        .Field("eventSystems", &MenuItemPlaySound::eventSystems);
  }

  static constexpr const char* kComingFromIntroKey = "comingFromIntro";
  static constexpr float kFirstDelayFromIntro = 1;
  static constexpr float kFirstDelay = 0.1f;
  static constexpr float kVolume = 0.8f;
  static constexpr float kWildWestVolume = 0.35f;

  bool isClickable = false;
  qe::Weak<qe::AudioSource> audioSource;
  qe::AudioClipRef clip;
  float delay = 0;
  qe::Weak<qe::GameObject> eventSystems;

  // Names the card that is centred `firstDelay` seconds from now; a newer call replaces it.
  void PlayAfter(float firstDelay);

 protected:
  void Start() override;

 private:
  qe::Routine Play(float firstDelay);

  qe::RoutineHandle playing_;
};

}  // namespace QuilloryApp
