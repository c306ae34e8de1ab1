/*
 * Tells the registry which component type stands behind each type name in a document, and which
 * members its named fields fill. Types registered without fields take no values from here. The
 * field names repeat those in the classes' Describe functions, so a renamed field has to change in
 * both places.
 */
#include "audio/register_audio_types.h"

#include "audio/audio_listener.h"
#include "audio/audio_manager.h"
#include "audio/audio_presenter.h"
#include "audio/background_music.h"
#include "audio/common_audio_clips.h"

void RegisterAudioTypes(qe::ComponentRegistry& registry) {
  using namespace StageUtils::SoundManager::Audio;
  registry.Register<AudioManager>("AudioManager");
  registry.Register<AudioListener>("AudioListener");
  registry.Register<AudioPresenter>("AudioPresenter").Field("AudioListener", &AudioPresenter::AudioListener);
  registry.Register<BackgroundMusic>("BackgroundMusic");
  registry.Register<CommonAudioClips>("CommonAudioClips")
      .Field("clickClip", &CommonAudioClips::clickClip)
      .Field("parentalGateNumberClickClip", &CommonAudioClips::parentalGateNumberClickClip)
      .Field("parentalGateRightClip", &CommonAudioClips::parentalGateRightClip)
      .Field("parentalGateWrongClip", &CommonAudioClips::parentalGateWrongClip);
}
