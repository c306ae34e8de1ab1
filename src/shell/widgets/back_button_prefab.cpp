/*
 * Shifts the button in Awake, links its click in Start, and on a press plays the sound and starts
 * the scene change. OnBackPressed is public, so the back key can take the same path as a click.
 */
#include "shell/widgets/back_button_prefab.h"

#include "audio/audio_manager.h"
#include "engine/routine/start_routine.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "shell/scene_transition.h"
#include "utils/screen_utils.h"
#include "utils/sound_effect.h"

namespace {

constexpr float kTransitionSeconds = 1;

}  // namespace

std::string BackButtonPrefab::SceneName(SceneToReturn scene) {
  // Any value but MainMenu gives the gallery, so a new destination needs its own case here.
  return scene == SceneToReturn::MainMenu ? "MainMenu" : "Gallery";
}

void BackButtonPrefab::Awake() {
  if (!StageUtils::ScreenUtils::IsLongPhone()) return;
  // The padding is added to the position already set: x = 20 with a padding of 40 gives 60.
  if (auto* rect = GetGameObject().GetComponent<qe::RectTransform>())
    rect->anchoredPosition.x += StageUtils::ScreenUtils::GetLongPhonePaddingUI();
}

void BackButtonPrefab::Start() {
  if (auto* button = GetGameObject().GetComponent<qe::Button>())
    button->onClick.Add([self = qe::Weak<BackButtonPrefab>(this)] {
      if (BackButtonPrefab* back = self.Get()) back->OnBackPressed();
    });
}

void BackButtonPrefab::OnBackPressed() {
  using StageUtils::SoundManager::Audio::AudioManager;
  StageUtils::SoundManager::Audio::SoundEffect::PlaySound(AudioManager::audioController.Get(), soundClick, 1);
  if (StageUtils::SceneTransition* transition = StageUtils::SceneTransition::_instance())
    qe::StartRoutine(*this, transition->LoadSceneAsyncWithTransition(SceneName(sceneToReturn), kTransitionSeconds));
}
