/*
 * Plays sounds and music through engine audio sources and keeps a record of each play under its
 * code. Play sweeps out finished sounds, makes a source, sets its volume and files the record in
 * sourceMedia, the map through which stopping, pausing, moving and volume changes find their
 * source. A source may be gone before its record is, so its handle is tested before use. The
 * record keeps the proportion asked for, so the volume can be worked out afresh whenever a setting
 * changes.
 */
#include "audio/audio_controller.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/engine.h"
#include "engine/storage/preferences.h"
#include "platform/sound_trace.h"

namespace StageUtils::SoundManager::Audio {
namespace {

constexpr const char* k3DSourceName = "Audio 3D source";
constexpr float k2DMinDistance = 0.06f;
constexpr float k3DMinDistance = 0.4f;
constexpr float k3DPitchSpread = 0.1f;
// Compared with a squared distance, so it stands for a distance of 0.00001.
constexpr float kSamePositionSquared = 1e-10f;
constexpr int kMusicPriority = 0;

// A volume or proportion brought into 0..1; a value that is not a number counts as 0.
float ClampProportion(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

// A request of 0.8 at volume 0.5 is heard at 0.4, and at 0 while its setting is off.
float Heard(float requested, bool enabled, float volume) {
  return enabled ? ClampProportion(requested * volume) : 0.0f;
}

// The shortest text that reads back as the same float ("1", "0.5").
std::string FormatNumber(float value) {
  std::array<char, 32> text{};
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
  return {text.data(), result.ptr};
}

}  // namespace

AudioController::AudioController(qe::Engine& engine)
    : engine_(engine),
      soundEnabled(engine.System<qe::Preferences>(), kSoundEnabledKey, true),
      musicEnabled(engine.System<qe::Preferences>(), kMusicEnabledKey, true),
      soundVolume(engine.System<qe::Preferences>(), kSoundVolumeKey, 1.0f),
      musicVolume(engine.System<qe::Preferences>(), kMusicVolumeKey, 1.0f) {
  Initialization();
}

AudioController::~AudioController() {
  // Release leaves the map alone, so it may be called while walking it. "AUDIO" itself stays,
  // unlike in Dispose.
  for (const auto& [code, record] : sourceMedia) Release(record);
}

void AudioController::Initialization() {
  qe::GameObject* audio = engine_.Find(AudioPresenter::kObjectName);
  if (!audio) {
    qe::Log("AUDIO NOT FOUND");
    audio = engine_.CreateObject(AudioPresenter::kObjectName);
  }
  AudioPresenter* found = audio->GetComponent<AudioPresenter>();
  // A presenter already on the object is taken over, so there is no second one beside it.
  presenter = found ? found : audio->AddComponent<AudioPresenter>();
  presenter->AudioListener = MainCameraListener(engine_);
}

AudioPresenter& AudioController::Presenter() {
  // The handle is empty after Dispose, and the next play or listener move then sets everything up
  // again.
  if (!presenter) Initialization();
  return *presenter;
}

void AudioController::SetSoundEnabled(bool isEnable) {
  if (isEnable == IsSoundEnabled()) return;
  // The new state is passed in because the saved setting still holds the old one until the next
  // line.
  ApplyVolumes(false, isEnable, SoundVolume());
  soundEnabled.SetValue(isEnable);
}

void AudioController::SetMusicEnabled(bool isEnabled) {
  if (isEnabled == IsMusicEnabled()) return;
  ApplyVolumes(true, isEnabled, MusicVolume());
  musicEnabled.SetValue(isEnabled);
}

void AudioController::SetSoundVolume(float volume) {
  const float clamped = ClampProportion(volume);
  soundVolume.SetValue(clamped);
  // While sound is off the volume is only stored and the sources stay at 0; switching sound on
  // applies the stored value.
  if (IsSoundEnabled()) ApplyVolumes(false, true, clamped);
}

void AudioController::SetMusicVolume(float volume) {
  const float clamped = ClampProportion(volume);
  musicVolume.SetValue(clamped);
  if (IsMusicEnabled()) ApplyVolumes(true, true, clamped);
}

void AudioController::ApplyVolumes(bool music, bool enabled, float volume) {
  // Works from each record's requested proportion, not from the source's present volume, so going
  // to 0 and back loses nothing.
  for (const auto& [code, record] : sourceMedia)
    if (qe::AudioSource* source = record.Source.Get(); source && record.IsMusic == music)
      source->volume = Heard(record.RequestedVolume, enabled, volume);
}

float AudioController::HeardVolume(const AudioSourceData& record) const {
  if (record.IsMusic) return Heard(record.RequestedVolume, IsMusicEnabled(), MusicVolume());
  return Heard(record.RequestedVolume, IsSoundEnabled(), SoundVolume());
}

void AudioController::Dispose() {
  // The records are dropped without Release because destroying "AUDIO" takes its own sources and
  // the 3D child objects with it. The code counter is kept, so old codes do not come to mean new
  // plays.
  sourceMedia.clear();
  if (AudioPresenter* live = presenter.Get()) engine_.Destroy(&live->GetGameObject());
  presenter = nullptr;
}

std::int32_t AudioController::PlayAudioClip2D(const qe::AudioClipRef& clip, float volumeProportion, bool looped) {
  return Play({Kind::Sound, clip, volumeProportion, looped});
}

std::int32_t AudioController::PlayMusicClip(const qe::AudioClipRef& clip, float volumeProportion) {
  quillory::platform::TraceSoundStart(engine_, quillory::platform::SoundKind::Music, clip);
  // Music is always looped, so it goes on until its code is stopped.
  return Play({Kind::Music, clip, volumeProportion, true});
}

std::int32_t AudioController::PlayAudioClip3D(const qe::AudioClipRef& clip, qe::Vec3 position, float maxSoundDistance,
                                              float volumeProportion, bool looped) {
  return Play({Kind::Sound3D, clip, volumeProportion, looped, position, maxSoundDistance});
}

std::int32_t AudioController::Play(const PlayRequest& request) {
  const float proportion = ClampProportion(request.volumeProportion);
  // Sweeping before the new source exists means that it cannot be taken for a finished one before
  // it starts.
  ScanForEndedSources();
  // Raised before use, so the first code is 1.
  const std::int32_t code = ++audioCodeIndex;
  qe::AudioSource& source = NewSource(request);

  AudioSourceData record;
  record.Source = &source;
  record.AudioCode = code;
  record.IsMusic = request.kind == Kind::Music;
  record.Is3Dsound = request.kind == Kind::Sound3D;
  record.RequestedVolume = proportion;
  if (record.Is3Dsound) {
    record.SourceRequestedPos = request.position;
    // Set for 3D sounds only: it lets SetSourcePositionTo move the object and Release destroy it
    // whole.
    record.CachedTransform = &source.GetTransform();
  }
  if (record.IsMusic) qe::Log("musicVolume.Value: " + FormatNumber(MusicVolume()));
  // Set before playing, so a sound begun while its setting is off is silent from the start.
  source.volume = HeardVolume(record);
  source.Play();
  sourceMedia.emplace(code, record);
  return code;
}

qe::AudioSource& AudioController::NewSource(const PlayRequest& request) {
  qe::GameObject& home = Presenter().GetGameObject();
  qe::AudioSource* source = nullptr;
  if (request.kind == Kind::Sound3D) {
    // A 3D sound needs a position of its own, hence an object of its own; other sources share
    // "AUDIO" as components.
    qe::GameObject* object = engine_.CreateObject(k3DSourceName, &home.GetTransform());
    object->GetTransform().SetPosition(request.position);
    source = object->AddComponent<qe::AudioSource>();
    source->spatialBlend = 1;
    // The pitch falls between 0.9 and 1.1, so repeated plays of one clip differ a little.
    source->pitch = 1 + qe::Random::Range(-k3DPitchSpread, k3DPitchSpread);
    source->minDistance = k3DMinDistance;
    source->maxDistance = request.maxSoundDistance;
  } else {
    source = home.AddComponent<qe::AudioSource>();
    source->spatialBlend = 0;
    source->minDistance = k2DMinDistance;
  }
  // The source starts through the call in Play, once its volume is set.
  source->playOnAwake = false;
  source->clip = request.clip;
  source->loop = request.looped;
  if (request.kind == Kind::Music) source->priority = kMusicPriority;
  return *source;
}

void AudioController::ScanForEndedSources() {
  // The ended records are copied out first, because erasing from the map inside the loop over it
  // would invalidate the loop's iterator.
  std::vector<AudioSourceData> ended;
  // A paused sound is not playing either; its mark is what keeps it from being swept away.
  for (const auto& [code, record] : sourceMedia)
    if (!record.OnPause && HasEnded(record)) ended.push_back(record);
  for (const AudioSourceData& record : ended) {
    sourceMedia.erase(record.AudioCode);
    Release(record);
  }
}

bool AudioController::HasEnded(const AudioSourceData& record) const {
  const qe::AudioSource* source = record.Source.Get();
  // A source destroyed elsewhere can never play again, so its record counts as over even in the
  // background.
  if (!source) return true;
  // In the background every sound reads as paused; none of them is over for that.
  return !source->IsPlaying() && !engine_.System<qe::AudioSystem>().ApplicationPaused();
}

void AudioController::Release(const AudioSourceData& record) {
  qe::AudioSource* source = record.Source.Get();
  if (source) source->Stop();
  // A 3D sound goes with its whole object. For the others only the component is destroyed, since
  // their object is the shared "AUDIO".
  if (qe::Transform* own = record.CachedTransform.Get(); record.Is3Dsound && own)
    engine_.Destroy(&own->GetGameObject());
  else if (source)
    engine_.Destroy(source);
}

void AudioController::StopPlayingClip(std::int32_t audioCode) {
  const auto found = sourceMedia.find(audioCode);
  if (found == sourceMedia.end()) return;
  // Copied because erasing destroys the record in the map, and Release still needs its handles.
  const AudioSourceData record = found->second;
  sourceMedia.erase(found);
  Release(record);
}

void AudioController::StopPlayingMusicClip(std::int32_t audioCode) { StopPlayingClip(audioCode); }

void AudioController::PausePlayingClip(std::int32_t audioCode) {
  const auto found = sourceMedia.find(audioCode);
  if (found == sourceMedia.end()) return;
  if (qe::AudioSource* source = found->second.Source.Get()) source->Pause();
  found->second.OnPause = true;
}

void AudioController::ResumeClipIfInPause(std::int32_t audioCode) {
  const auto found = sourceMedia.find(audioCode);
  if (found == sourceMedia.end()) return;
  if (qe::AudioSource* source = found->second.Source.Get()) source->UnPause();
  // From here on the next sweep may take the sound once it has run out.
  found->second.OnPause = false;
}

bool AudioController::IsAudioClipCodePlaying(std::int32_t audioCode) const {
  const auto found = sourceMedia.find(audioCode);
  if (found == sourceMedia.end()) return false;
  // A finished sound keeps its record until the next play sweeps it, so a known code can still
  // answer false.
  const qe::AudioSource* source = found->second.Source.Get();
  return source && source->IsPlaying();
}

bool AudioController::IsMusicClipCodePlaying(std::int32_t audioCode) const { return IsAudioClipCodePlaying(audioCode); }

void AudioController::SetAudioListenerToPosition(qe::Vec3 position) {
  AudioPresenter& home = Presenter();
  // Looked up again whenever the handle is empty, as when the camera that held the listener is
  // gone. With no listener to be found the call moves nothing.
  if (!home.AudioListener) home.AudioListener = MainCameraListener(engine_);
  if (AudioListener* listener = home.AudioListener.Get()) listener->GetTransform().SetPosition(position);
}

void AudioController::SetSourcePositionTo(std::int32_t audioCode, qe::Vec3 destinationPos) {
  const auto found = sourceMedia.find(audioCode);
  if (found == sourceMedia.end()) return;
  AudioSourceData& record = found->second;
  if (!record.Is3Dsound) {
    qe::Log("try control 2d sound as 3d sound");
    return;
  }
  const qe::Vec3 offset = destinationPos - record.SourceRequestedPos;
  // The offset is from the last position accepted. A skipped move does not update that position,
  // so many tiny steps add up until one gets through.
  if (offset.x * offset.x + offset.y * offset.y + offset.z * offset.z < kSamePositionSquared) return;
  record.SourceRequestedPos = destinationPos;
  if (qe::Transform* own = record.CachedTransform.Get()) own->SetPosition(destinationPos);
}

}  // namespace StageUtils::SoundManager::Audio
