/*
 * Extends the start-up controller at two points: Start wires the skip button and then runs the
 * base Start, which in turn calls StartGame to correct the language and reach for the session.
 */
#include "shell/startup/intro_scene.h"

#include "engine/localization/localization.h"
#include "engine/scene/engine.h"
#include "parents/locale/chosen_language.h"
#include "session/game_manager.h"

namespace QuilloryApp {

void IntroScene::Start() {
  if (qe::Button* button = skipButton.Get())
    button->onClick.Add([self = qe::Weak<IntroScene>(this)] {
      if (IntroScene* intro = self.Get()) intro->SkipButtonPressed();
    });
  // Without this call none of the base start-up would run, StartGame included.
  InitialSettings::Start();
}

void IntroScene::SkipButtonPressed() { Leave(); }

void IntroScene::StartGame() {
  auto& localization = GetEngine().System<qe::Localization>();
  const std::string& windowsName = localization.Device().threeLetterWindowsName;
  const bool picked = ChosenLanguage(GetEngine()).has_value();  // a grown-up's pick stays as the start-up set it
  // Both corrections replace what Awake took from the device; other codes leave it alone.
  if (!picked && windowsName == "IVL")
    localization.SetCurrentLanguageCode("en");
  else if (!picked && windowsName == "FIN")
    localization.SetCurrentLanguageCode("fi");
  QuilloryHelpers::GameManager::GetInstance();
}

}  // namespace QuilloryApp
