// Clicks on the parents' page: the page's buttons call a handler of a component while it exists,
// and the page plays its click sounds on audio sources of its own, apart from the game's sound
// facade.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/lifetime.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"

namespace quillory::parents {

// The object's audio source, added when it has none.
qe::Weak<qe::AudioSource> EnsureAudioSource(qe::GameObject& object);

// Plays the click once on the source (nothing without either), and reports it to the sound trace.
void PlayClick(const qe::Weak<qe::AudioSource>& source, const qe::AudioClipRef& click);

// A click of `button` (when there is one) calls `handler` of `component` while the component exists.
template <class T>
void CallOnClick(qe::Button* button, T& component, void (T::*handler)()) {
  if (button)
    button->onClick.Add([self = qe::Weak<T>(&component), handler] {
      if (T* alive = self.Get()) (alive->*handler)();
    });
}

// The same for the button on the component's own object.
template <class T>
void CallOnOwnClick(T& component, void (T::*handler)()) {
  CallOnClick(component.GetGameObject().template GetComponent<qe::Button>(), component, handler);
}

}  // namespace quillory::parents
