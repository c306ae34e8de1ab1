/*
 * Runs the popup at the end of a game: Start connects the buttons and starts SwingIn, which waits,
 * plays the fanfare and turns the buttons into place. Both presses end in LoadWithTransition.
 * Replay passes the current scene name as it is, while next first lets AdvanceSession change the
 * session and loads the scene that it returns.
 */
#include "framework/reward/end_popup_prefab.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/routine/start_routine.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "framework/game_sounds.h"
#include "session/game_manager.h"
#include "session/level_helper.h"
#include "session/pack_helper.h"
#include "shell/scene_transition.h"
#include "utils/sound_effect.h"

namespace QuilloryApp {

using QuilloryHelpers::GameManager;
using StageUtils::SoundManager::Audio::SoundEffect;

namespace {

constexpr float kButtonsDelay = 1;
constexpr float kSwingSeconds = 0.7f;
constexpr float kTransitionSeconds = 1;
constexpr const char* kMainMenu = "MainMenu";

}  // namespace

void EndPopupPrefab::Start() {
  // The handlers hold the popup weakly, so a click that arrives after it is gone does nothing.
  if (qe::Button* next = buttonNext.Get())
    next->onClick.Add([self = qe::Weak<EndPopupPrefab>(this)] {
      if (EndPopupPrefab* popup = self.Get()) popup->OnNextPressed();
    });
  if (qe::Button* replay = buttonReplay.Get())
    replay->onClick.Add([self = qe::Weak<EndPopupPrefab>(this)] {
      if (EndPopupPrefab* popup = self.Get()) popup->OnReplayPressed();
    });
  qe::StartRoutine(*this, SwingIn());
}

qe::Routine EndPopupPrefab::SwingIn() {
  co_await qe::Seconds(kButtonsDelay);
  SoundEffect::PlaySound(GameAudio(), fanfars, 1);
  auto& tweens = GetEngine().System<qe::TweenManager>();
  // The target is local angle 0, so the visible swing comes from the angle the buttons have
  // beforehand; the out-back ease overshoots 0 a little before settling.
  for (const auto* button : {&buttonNext, &buttonReplay})
    if (qe::Button* b = button->Get())
      tweens.RotateLocal(b->GetTransform(), 0, kSwingSeconds).SetEase(qe::Ease::OutBack);
}

void EndPopupPrefab::OnReplayPressed() {
  qe::Log("EndPopupPrefab: OnReplayPressed");
  LoadWithTransition(GameManager::GetCurrentSceneName());
}

void EndPopupPrefab::OnNextPressed() {
  qe::Log("EndPopupPrefab: OnNextPressed");
  LoadWithTransition(AdvanceSession());
}

std::string EndPopupPrefab::AdvanceSession() {
  const QuilloryHelpers::Level next = QuilloryHelpers::LevelHelper::GetNext(GameManager::GetCurrentLevel());
  // None means that the pack has no further level.
  if (next == QuilloryHelpers::Level::None) {
    GameManager::SetCurrentPack(QuilloryHelpers::PackHelper::GetNext(GameManager::GetCurrentPack()));
    return kMainMenu;
  }
  // The level has to be set before the scene name is read, or the name would still be that of the
  // finished game.
  GameManager::SetCurrentLevel(next);
  return GameManager::GetCurrentSceneName();
}

void EndPopupPrefab::LoadWithTransition(std::string sceneName) {
  // Without a SceneTransition instance no scene is loaded.
  if (StageUtils::SceneTransition* transition = StageUtils::SceneTransition::_instance())
    qe::StartRoutine(*this, transition->LoadSceneAsyncWithTransition(std::move(sceneName), kTransitionSeconds));
}

}  // namespace QuilloryApp
