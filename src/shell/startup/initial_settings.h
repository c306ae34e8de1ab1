// The controller of the start-up scene, the first scene of every run. When it is created it makes
// the audio player and takes the device's language for the game's ("SerboCroatian" is played in
// Croatian; "Unknown", or no report, keeps the current language). When it starts it sets up the
// device (one pointer, 60 frames per second, the allowed orientations), starts the intro animation
// with its music and sounds, creates the long-lived services the later scenes rely on, and calls
// StartGame(), which each kind of intro fills in. The intro ends with the faded change to `sceneToLoad`, once: at the
// animation's end, or earlier when a variant calls Leave().
//
// The intro's skeleton is made at the origin of the world, plays "intro" on track 1 once, and its
// "sound" events name the clip of `audioFiles` to play ("pop.wav" and "pop" both play "pop").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "audio/audio_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data.h"

namespace StageUtils {

// The screen orientations the app may turn to: either landscape, or portrait either way up.
enum class Orientation : std::int32_t { Landscape = 0, Portrait = 1 };

inline qe::EnumDescription<Orientation> DescribeEnum(Orientation) {
  return {"Orientation", {{"Landscape", Orientation::Landscape}, {"Portrait", Orientation::Portrait}}};
}

class InitialSettings : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"InitialSettings", qe::DocumentType::BaseOnly};
  static void Describe(qe::Fields<InitialSettings>& fields) {
    fields.Field("audioFiles", &InitialSettings::audioFiles)
        .Field("orientation", &InitialSettings::orientation)
        .Field("skeletonDataAsset", &InitialSettings::skeletonDataAsset)
        .Field("sceneToLoad", &InitialSettings::sceneToLoad)
        .Field("firstNotificationInterval", &InitialSettings::firstNotificationInterval)
        .Field("repeatNotificationInterval", &InitialSettings::repeatNotificationInterval);
  }

  static constexpr const char* kIntroAnimation = "intro";
  static constexpr int kIntroTrack = 1;
  static constexpr const char* kMusicClip = "bg";
  static constexpr const char* kSoundEvent = "sound";
  static constexpr int kFrameRate = 60;
  static constexpr const char* kRateUsName = "[Rate Us Controller]";

  std::vector<qe::AudioClipRef> audioFiles;
  Orientation orientation = Orientation::Landscape;
  qe::SkeletonDataRef skeletonDataAsset;
  // The intro's skeleton, made when the controller starts.
  qe::Weak<qe::SkeletonAnimation> skeleton;
  // The audio player, taken from AudioManager when the controller starts.
  qe::Weak<SoundManager::Audio::AudioController> audioController;
  std::string sceneToLoad = "MainMenu";
  std::string firstNotificationInterval = "3.0.0.0";
  std::string repeatNotificationInterval = "4.0.0.0";

  void EnableMultiTouches(bool enabled);
  void SetFPS(int fps);
  // The clip of `list` named `fileName`, or null.
  static qe::AudioClipRef PlayFromList(std::string_view fileName, const std::vector<qe::AudioClipRef>& list);

  // The end of the intro animation; a variant may do more before it leaves.
  virtual void OnEndSkeleton(qe::TrackEntry& trackEntry);
  void OnUserDefinedEvent(qe::TrackEntry& trackEntry, const qe::AnimationEvent& e);

  // Whether the change to `sceneToLoad` has begun.
  bool IsLeaving() const { return leaving_; }

 protected:
  // Makes the audio player and takes the device's language.
  void Awake() override;
  void Start() override;

  virtual void StartGame() = 0;
  // The intro: its skeleton, animation, callbacks and music; ends a frame later.
  virtual qe::Routine SetAnimation();

  // Starts the faded change to `sceneToLoad`; any later call does nothing.
  void Leave();

 private:
  void TakeDeviceLanguage();
  void ApplyOrientation();
  void CreateServices();

  bool leaving_ = false;
};

}  // namespace StageUtils
