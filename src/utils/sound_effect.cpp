/*
 * Starts and stops clips on the player it is given and keeps the returned codes in static lists,
 * shared by all callers whichever player they pass. Voices and music also remember the last code,
 * so that a new start can stop the one before it. The play functions check their player and clip
 * before touching any of this state.
 */
#include "utils/sound_effect.h"

#include <algorithm>

#include "platform/sound_trace.h"

namespace StageUtils::SoundManager::Audio {
namespace {

// Erases the first match only; an unknown code leaves the list as it is, so stopping the same code
// twice does no harm to the list.
void RemoveCode(std::vector<std::int32_t>& codes, std::int32_t code) {
  if (const auto found = std::ranges::find(codes, code); found != codes.end()) codes.erase(found);
}

}  // namespace

std::vector<std::int32_t> SoundEffect::allPlayingSoundIds;
std::vector<std::int32_t> SoundEffect::allPlayingVoiceIds;
std::vector<std::int32_t> SoundEffect::allPlayingMusicIds;
std::int32_t SoundEffect::lastPlayingVoiceId = SoundEffect::kNoCode;
std::int32_t SoundEffect::lastPlayingMusicId = SoundEffect::kNoCode;
std::string SoundEffect::lastPlayingMusicName;

std::int32_t SoundEffect::PlaySound(IAudioPlayer* player, const qe::AudioClipRef& clip, float volume, bool loop) {
  if (!player || !clip) return kNoCode;
  const std::int32_t code = player->PlayAudioClip2D(clip, volume, loop);
  quillory::platform::TraceSoundStart(quillory::platform::SoundKind::Sound, clip);
  allPlayingSoundIds.push_back(code);
  return code;
}

void SoundEffect::StopSound(IAudioPlayer* player, std::int32_t id) {
  // The code leaves the list even when there is no player to stop it on.
  RemoveCode(allPlayingSoundIds, id);
  if (player) player->StopPlayingClip(id);
}

void SoundEffect::StopAllSounds(IAudioPlayer* player) {
  if (!player) return;
  // Calls the player directly because StopSound would erase from the list while this loop walks
  // it.
  for (const std::int32_t code : allPlayingSoundIds) player->StopPlayingClip(code);
}

std::int32_t SoundEffect::PlayVoice(IAudioPlayer* player, const qe::AudioClipRef& clip, float volume, bool loop) {
  if (!player || !clip) return kNoCode;
  // Unlike music, a voice is not compared by name, so asking for the same clip again restarts it.
  // The remembered code may already have been stopped; the player is then simply told again.
  if (lastPlayingVoiceId != kNoCode) StopVoice(player, lastPlayingVoiceId);
  const std::int32_t code = player->PlayAudioClip2D(clip, volume, loop);
  quillory::platform::TraceSoundStart(quillory::platform::SoundKind::Voice, clip);
  lastPlayingVoiceId = code;
  allPlayingVoiceIds.push_back(code);
  return code;
}

void SoundEffect::StopVoice(IAudioPlayer* player, std::int32_t id) {
  RemoveCode(allPlayingVoiceIds, id);
  if (player) player->StopPlayingClip(id);
}

void SoundEffect::StopAllVoice(IAudioPlayer* player) {
  if (!player) return;
  for (const std::int32_t code : allPlayingVoiceIds) player->StopPlayingClip(code);
}

std::int32_t SoundEffect::PlayMusic(IMusicPlayer* player, const qe::AudioClipRef& clip, float volume) {
  if (!player || !clip) return kNoCode;
  if (lastPlayingMusicId != kNoCode) {
    // This check must come before StopMusic, which clears the name it compares.
    if (!lastPlayingMusicName.empty() && lastPlayingMusicName == clip->Name()) return kNoCode;
    StopMusic(player, lastPlayingMusicId);
  }
  const std::int32_t code = player->PlayMusicClip(clip, volume);
  // Set after StopMusic for the same reason: stored earlier, the new name would be wiped.
  lastPlayingMusicName = clip->Name();
  lastPlayingMusicId = code;
  allPlayingMusicIds.push_back(code);
  return code;
}

void SoundEffect::StopMusic(IMusicPlayer* player, std::int32_t indexOfAudio) {
  // With the name empty, the comparison in PlayMusic cannot match, so the same clip can start
  // again although lastPlayingMusicId still holds the old code.
  lastPlayingMusicName.clear();
  RemoveCode(allPlayingMusicIds, indexOfAudio);
  if (player) player->StopPlayingMusicClip(indexOfAudio);
}

void SoundEffect::StopAllMusic(IMusicPlayer* player) {
  if (!player) return;
  for (const std::int32_t code : allPlayingMusicIds) player->StopPlayingMusicClip(code);
}

void SoundEffect::MuteMusic(IAudioController* controller, bool enabled) {
  if (controller) controller->SetMusicEnabled(enabled);
}

void SoundEffect::MuteSound(IAudioController* controller, bool enabled) {
  if (controller) controller->SetSoundEnabled(enabled);
}

}  // namespace StageUtils::SoundManager::Audio
