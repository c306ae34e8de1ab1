// The application's intro: the start-up controller with a skip button and a correction of the
// language. When the game starts it sets English on a device with the invariant culture and Finnish
// on a Finnish one, and makes sure the session exists. The skip button leaves the intro at once,
// through the same change as its end.
#pragma once

#include "engine/core/lifetime.h"
#include "engine/ui/button.h"
#include "shell/startup/initial_settings.h"

namespace QuilloryApp {

class IntroScene : public StageUtils::InitialSettings {
 public:
  static constexpr qe::DocumentType kDocumentType{"QuilloryApp::IntroScene"};
  static void Describe(qe::Fields<IntroScene>& fields) {
    fields.Base<StageUtils::InitialSettings>().Field("skipButton", &IntroScene::skipButton);
  }

  // The button whose click skips the intro.
  qe::Weak<qe::Button> skipButton;

  void SkipButtonPressed();

 protected:
  void Start() override;
  void StartGame() override;
};

}  // namespace QuilloryApp
