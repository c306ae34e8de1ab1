/*
 * Plays a clip on one audio source shared by the engine's one-shots, then records the start in the
 * sound trace. The source sits on an object kept across scene loads and is held through a weak
 * reference, since the scene side owns it and may destroy it; the next sound then makes a new one.
 */
#include "platform/one_shot.h"

#include "engine/audio/audio_source.h"
#include "engine/core/lifetime.h"
#include "engine/scene/engine.h"
#include "engine/scene/system.h"
#include "platform/sound_trace.h"

namespace quillory::platform {
namespace {

// The source every one-shot plays on, made on first use and again if something destroyed it.
class OneShotSource final : public qe::EngineSystem {
 public:
  explicit OneShotSource(qe::Engine& engine) : engine_(engine) {}

  qe::AudioSource& Get() {
    // The weak reference yields null before the first use and after the source was destroyed; both
    // lead to a new object below.
    if (qe::AudioSource* live = source_.Get()) return *live;
    qe::GameObject* object = engine_.CreateObject(kOneShotObjectName);
    engine_.DontDestroyOnLoad(object);
    auto* source = object->AddComponent<qe::AudioSource>();
    source->playOnAwake = false;
    source_ = source;
    return *source;
  }

 private:
  qe::Engine& engine_;
  qe::Weak<qe::AudioSource> source_;
};

}  // namespace

void PlayOneShot(qe::Engine& engine, const qe::AudioClipRef& clip, float volume) {
  // Leaves before the source is looked up, so a null clip neither creates the object nor appears
  // in the trace.
  if (!clip) return;
  engine.System<OneShotSource>().Get().PlayOneShot(clip, volume);
  TraceSoundStart(engine, SoundKind::Sound, clip);
}

}  // namespace quillory::platform
