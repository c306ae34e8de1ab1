// The common interface sounds, set in a document: a button click and the parental gate's number
// click, right answer and wrong answer.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

class CommonAudioClips : public qe::Component {
 public:
  qe::AudioClipRef clickClip;
  qe::AudioClipRef parentalGateNumberClickClip;
  qe::AudioClipRef parentalGateRightClip;
  qe::AudioClipRef parentalGateWrongClip;
};
