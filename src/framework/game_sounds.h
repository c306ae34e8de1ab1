// The shared audio player of the games, or null when there is none (a scene started on its own in a
// test without an AudioManager plays nothing).
#pragma once

#include "audio/audio_manager.h"

namespace QuilloryApp {

inline StageUtils::SoundManager::Audio::AudioController* GameAudio() {
  return StageUtils::SoundManager::Audio::AudioManager::audioController.Get();
}

}  // namespace QuilloryApp
