// The back button of the gallery and of the games: a click plays its sound and starts the faded
// change (1 s, white) to the main menu or to the gallery. It sits on the button element itself
// (its rect transform, its qe::Button), anchored to the top-left corner of its canvas; on a long
// phone it moves right by the room such screens leave at the sides.
#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/document/component_registry.h"
#include "engine/scene/component.h"

// Where a back button leads.
enum class SceneToReturn : std::int32_t { MainMenu = 0, Gallery = 1 };

inline qe::EnumDescription<SceneToReturn> DescribeEnum(SceneToReturn) {
  return {"SceneToReturn", {{"MainMenu", SceneToReturn::MainMenu}, {"Gallery", SceneToReturn::Gallery}}};
}

class BackButtonPrefab : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"BackButtonPrefab"};
  static void Describe(qe::Fields<BackButtonPrefab>& fields) {
    fields.Field("sceneToReturn", &BackButtonPrefab::sceneToReturn).Field("soundClick", &BackButtonPrefab::soundClick);
  }

  SceneToReturn sceneToReturn = SceneToReturn::Gallery;
  qe::AudioClipRef soundClick;

  // The scene a press leads to: "MainMenu" or "Gallery".
  static std::string SceneName(SceneToReturn scene);

  // Plays the click and starts the change to the scene of `sceneToReturn`.
  void OnBackPressed();

 protected:
  // Moves right on a long phone, before anything is drawn.
  void Awake() override;
  // Presses itself when its button is clicked.
  void Start() override;
};
