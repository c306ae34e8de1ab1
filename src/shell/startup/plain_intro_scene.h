// The plain intro: the start-up scene's controller with nothing to add when the game starts.
#pragma once

#include "shell/startup/initial_settings.h"

namespace StageUtils {

class IntroScene : public InitialSettings {
 public:
  static constexpr qe::DocumentType kDocumentType{"StageUtils::IntroScene"};
  static void Describe(qe::Fields<IntroScene>& fields) { fields.Base<InitialSettings>(); }

 protected:
  void StartGame() override {}
};

}  // namespace StageUtils
