// What the audio player keeps about one play: its source, its code, its kind and what was asked.
#pragma once

#include <cstdint>

#include "engine/audio/audio_source.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/scene/transform.h"

namespace StageUtils::SoundManager::Audio {

struct AudioSourceData {
  qe::Weak<qe::AudioSource> Source;
  std::int32_t AudioCode = 0;
  bool IsMusic = false;
  bool Is3Dsound = false;
  // The last position asked of a 3D sound; (1, 1, 1) for the others.
  qe::Vec3 SourceRequestedPos{1, 1, 1};
  // The caller's volume proportion, clamped to 0..1.
  float RequestedVolume = 1;
  // Paused by PausePlayingClip: never taken for an ended sound.
  bool OnPause = false;
  // The transform of a 3D sound's own object; unset for the others.
  qe::Weak<qe::Transform> CachedTransform;
};

}  // namespace StageUtils::SoundManager::Audio
