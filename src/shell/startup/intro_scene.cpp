#include "shell/startup/intro_scene.h"

#include "engine/localization/localization.h"
#include "engine/scene/engine.h"
#include "session/game_manager.h"

namespace QuilloryApp {

void IntroScene::Start() {
  if (qe::Button* button = skipButton.Get())
    button->onClick.Add([self = qe::Weak<IntroScene>(this)] {
      if (IntroScene* intro = self.Get()) intro->SkipButtonPressed();
    });
  InitialSettings::Start();
}

void IntroScene::SkipButtonPressed() { Leave(); }

void IntroScene::StartGame() {
  auto& localization = GetEngine().System<qe::Localization>();
  const std::string& windowsName = localization.Device().threeLetterWindowsName;
  if (windowsName == "IVL")
    localization.SetCurrentLanguageCode("en");
  else if (windowsName == "FIN")
    localization.SetCurrentLanguageCode("fi");
  QuilloryHelpers::GameManager::GetInstance();
}

}  // namespace QuilloryApp
