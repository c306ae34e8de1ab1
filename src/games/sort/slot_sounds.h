// The sorting games' slots and outros play their sounds once, at full volume, through the game's
// audio player.
#pragma once

#include "engine/audio/audio_clip.h"
#include "framework/game_sounds.h"
#include "utils/sound_effect.h"

namespace QuilloryApp {

inline void PlaySlotSound(const qe::AudioClipRef& clip) {
  StageUtils::SoundManager::Audio::SoundEffect::PlaySound(GameAudio(), clip, 1);
}

}  // namespace QuilloryApp
