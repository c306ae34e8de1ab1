// The reward popup of a finished game: after 1 s its fanfare plays and the replay and next buttons
// swing in. Replay loads the same game again; next moves the session on to the next game, or after
// the last game of a biome selects the next biome and returns to the main menu.
#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace QuilloryApp {

class EndPopupPrefab : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"EndPopupPrefab"};
  static void Describe(qe::Fields<EndPopupPrefab>& fields) {
    fields.Field("buttonNext", &EndPopupPrefab::buttonNext)
        .Field("buttonReplay", &EndPopupPrefab::buttonReplay)
        .Field("fanfars", &EndPopupPrefab::fanfars);
  }

  qe::Weak<qe::Button> buttonNext;
  qe::Weak<qe::Button> buttonReplay;
  qe::AudioClipRef fanfars;

  void OnReplayPressed();
  void OnNextPressed();

  // Advances the session as "next" does and returns the scene to load: the next level of the same
  // pack, or "MainMenu" with the next pack after the last level.
  static std::string AdvanceSession();

 protected:
  void Start() override;

 private:
  qe::Routine SwingIn();
  void LoadWithTransition(std::string sceneName);
};

}  // namespace QuilloryApp
