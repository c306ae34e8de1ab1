// A component that plays clips. Its fields can be set from a scene document or in code; changes to
// volume, pitch, loop and mute apply to a playing sound by the end of the frame (on the SDL2_mixer
// back end, pitch and loop from the next Play: see sdl_mixer_backend.h).
//
//     auto* music = object->AddComponent<AudioSource>();
//     music->clip = engine.System<ClipLibrary>().Get("game-bg-space");
//     music->loop = true;
//     music->Play();
//
// A source plays one main clip (Play, Pause, UnPause, Stop, isPlaying, time) and any number of
// one-shots on top (PlayOneShot). A null clip plays nothing. Disabling, deactivating or destroying
// the source stops everything it plays. With `playOnAwake`, the main clip starts when the source
// starts and again each time it is enabled.
#pragma once

#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace qe {

class AudioSystem;

class AudioSource : public Component {
 public:
  AudioClipRef clip;
  bool playOnAwake = true;
  bool loop = false;
  float volume = 1;    // 0..1
  float pitch = 1;     // 0.1..4; 2 plays an octave higher in half the time
  int priority = 128;  // 0 (most important) .. 256; the least important gives way when channels run out
  bool mute = false;   // keeps playing, unheard
  // Positional settings kept for scenes; sounds are not positioned.
  float spatialBlend = 0;
  float minDistance = 1;
  float maxDistance = 500;

  // Starts `clip` from its beginning (a sound already playing restarts). An inactive or disabled
  // source logs a line and plays nothing.
  void Play();
  void Pause();
  void UnPause();
  // Stops the main clip and every one-shot.
  void Stop();
  // Plays `oneShot` once at `volume * volumeScale`, alongside whatever plays already.
  void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1);

  // True while the main clip plays: false when paused, stopped or over.
  bool IsPlaying() const;
  bool IsPaused() const { return paused_ && main_.id != kNoVoice; }
  // Seconds into the main clip.
  double Time() const;

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;
  struct Voice {
    VoiceId id = kNoVoice;
    float volumeScale = 1;
    bool oneShot = false;
    VoiceSettings applied;
  };

  AudioSystem& System() const;
  bool CanPlay();
  VoiceSettings Wanted(const Voice& voice) const;
  Voice StartVoice(const AudioClipRef& sound, float volumeScale, bool oneShot);
  // Brings the back end in line with the fields; false once nothing plays any more.
  bool Sync();
  bool HasVoices() const { return main_.id != kNoVoice || !oneShots_.empty(); }
  // Forgets the voices (the back end that played them is gone).
  void Forget();

  Voice main_;
  std::vector<Voice> oneShots_;
  bool paused_ = false;
  bool hasStarted_ = false;
  bool tracked_ = false;  // in the audio system's list of sources to keep in step
};

}  // namespace qe
