// The audio components that documents can place: AudioManager, AudioPresenter, AudioListener,
// BackgroundMusic and CommonAudioClips.
#pragma once

#include "engine/document/component_registry.h"

void RegisterAudioTypes(qe::ComponentRegistry& registry);
