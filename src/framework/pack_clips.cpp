/*
 * Looks clips up by exact, case-sensitive name, skipping null entries; PackMusic builds its name
 * from the session's current pack and gives null when the list lacks it.
 */
#include "framework/pack_clips.h"

#include "session/game_manager.h"

namespace QuilloryApp {

qe::AudioClipRef ReturnAudio(std::string_view audioName, const std::vector<qe::AudioClipRef>& clips) {
  for (const auto& clip : clips)
    if (clip && clip->Name() == audioName) return clip;
  return nullptr;
}

qe::AudioClipRef PackMusic(const std::vector<qe::AudioClipRef>& backgrounds) {
  return ReturnAudio("game-bg-" + QuilloryHelpers::GameManager::GetCurrentPackString(), backgrounds);
}

}  // namespace QuilloryApp
