// The common interface sounds, set in a document: a button click and the parental gate's number
// click, right answer and wrong answer.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/document/component_registry.h"
#include "engine/scene/component.h"

class CommonAudioClips : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"CommonAudioClips"};
  static void Describe(qe::Fields<CommonAudioClips>& fields) {
    fields.Field("clickClip", &CommonAudioClips::clickClip)
        .Field("parentalGateNumberClickClip", &CommonAudioClips::parentalGateNumberClickClip)
        .Field("parentalGateRightClip", &CommonAudioClips::parentalGateRightClip)
        .Field("parentalGateWrongClip", &CommonAudioClips::parentalGateWrongClip);
  }

  qe::AudioClipRef clickClip;
  qe::AudioClipRef parentalGateNumberClickClip;
  qe::AudioClipRef parentalGateRightClip;
  qe::AudioClipRef parentalGateWrongClip;
};
