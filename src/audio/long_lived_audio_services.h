// The long-lived services of sound and scene changes, made before the first scene loads (what the
// start-up scene makes when it runs): the audio player with its saved settings ("[Audio Manager]"
// and "AUDIO"), the scene transition ("[Scene Transition Controller]") and the background music
// ("[Background Music Controller]"), each on its own object kept across scene loads. An object of
// that name that exists already is kept as it is, so calling it twice makes nothing new.
//
// Call it once the engine has its audio back end, its preferences' data folder and its scene
// documents (the transition is made from their template "SceneTransitionCanvas").
#pragma once

namespace qe {
class Engine;
}

void CreateLongLivedAudioServices(qe::Engine& engine);

// The two kept services that the start-up scene makes in its own order, each only when no object of
// its name exists: "[Scene Transition Controller]" from its template, "[Background Music Controller]".
void CreateSceneTransitionService(qe::Engine& engine);
void CreateBackgroundMusicService(qe::Engine& engine);
