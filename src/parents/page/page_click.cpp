/*
 * Finds or adds the audio source for the page's clicks, plays a clip on it and reports each clip
 * it plays to the sound trace.
 */
#include "parents/page/page_click.h"

#include "engine/scene/engine.h"
#include "platform/sound_trace.h"

namespace quillory::parents {

qe::Weak<qe::AudioSource> EnsureAudioSource(qe::GameObject& object) {
  qe::AudioSource* source = object.GetComponent<qe::AudioSource>();
  if (!source) {
    source = object.AddComponent<qe::AudioSource>();
    // Only a source added here is changed; one already on the object keeps its own setting.
    source->playOnAwake = false;
  }
  return qe::Weak<qe::AudioSource>(source);
}

void PlayClick(const qe::Weak<qe::AudioSource>& source, const qe::AudioClipRef& click) {
  qe::AudioSource* player = source.Get();
  if (!player || !click) return;
  player->PlayOneShot(click);
  quillory::platform::TraceSoundStart(player->GetEngine(), quillory::platform::SoundKind::Sound, click);
}

}  // namespace quillory::parents
