/*
 * Drives a mini-game from start to reward as a chain of short routines and animation callbacks.
 * The intro, the round outro and the final outro are optional: when PlayAnimation finds one, the
 * chain waits for the matching finished hook, otherwise the caller schedules the next step itself.
 * StartNextRound is the hub, handing the round at currentRound to the shelf or starting completion
 * when no round is left. The routines run on this component and share currentRound and the
 * completion flags.
 */
#include "framework/base_game_controller.h"

#include <string>

#include "engine/core/log.h"
#include "engine/routine/start_routine.h"
#include "framework/base_scene_animation.h"
#include "framework/game_sounds.h"
#include "framework/item_tags.h"
#include "framework/pack_clips.h"
#include "framework/shelf/common_right_shelf.h"
#include "parents/rate_us.h"
#include "utils/list_extension.h"
#include "utils/sound_effect.h"

namespace QuilloryApp {

using StageUtils::CustomListExtension::ListExtension;
using StageUtils::SoundManager::Audio::SoundEffect;

void BaseGameController::ItemInstalled(qe::GameObject& /*item*/) {}

void BaseGameController::ShowHint() {}

void BaseGameController::OnIntroAnimationFinished() { qe::StartRoutine(*this, StartNextRound(0.1f)); }

void BaseGameController::OnOutroAnimationFinished() { qe::StartRoutine(*this, ShowFinalPopup(0)); }

void BaseGameController::OnRoundIntroAnimationFinished() {}

void BaseGameController::OnRoundOutroAnimationFinished() { qe::StartRoutine(*this, StartNextRound(0.1f)); }

void BaseGameController::Start() {
  if (ShulleRounds) ListExtension::Shuffle(itemsForRounds);
  if (qe::GameObject* shelfObject = shelf.Get())
    if (auto* right = shelfObject->GetComponent<Shelf::CommonRightShelf>()) right->HideShelf(false);
  SoundEffect::PlayMusic(GameAudio(), backgroundMusic ? backgroundMusic : PackMusic(backgrounds), 1);
  if (!PlayAnimation(introAnimation)) qe::StartRoutine(*this, StartNextRound(0.5f));
  CreateHint();
}

// The result tells the caller who continues: after true the animation has to report its end, after
// false the caller must go on itself. An empty reference and an object without a
// BaseSceneAnimation both give false.
bool BaseGameController::PlayAnimation(const qe::Weak<qe::GameObject>& animation) {
  qe::GameObject* object = animation.Get();
  auto* sceneAnimation = object ? object->GetComponent<BaseSceneAnimation>() : nullptr;
  if (!sceneAnimation) return false;
  sceneAnimation->Play();
  return true;
}

// currentRound is the index of the round to start and moves on once that round is set up. With
// three rounds the calls see 0, 1 and 2; the fourth sees 3 and completes the game.
qe::Routine BaseGameController::StartNextRound(float delay) {
  co_await qe::Seconds(delay);
  if (currentRound < static_cast<int>(itemsForRounds.size())) {
    // Reopens the end-of-round check, which DragAndDropGame::ItemInstalled closes with this flag
    // when it finishes a round.
    roundStarted = false;
    auto& items = itemsForRounds[static_cast<std::size_t>(currentRound)].items;
    ListExtension::Shuffle(items);
    // DragAndDropGame::OnPointerDown picks up only items that carry this tag.
    for (const auto& item : items)
      if (qe::GameObject* object = item.Get()) object->SetTag(ItemTags::kFree);
    Shelf::BaseShelf* roundShelf = GetShelf();
    if (roundShelf) roundShelf->SetItems(items);
    if (!PlayAnimation(roundIntroAnimation) && roundShelf) roundShelf->AlignCurrentItems(true, false, false);
    ++currentRound;
    StartGameHint(8, 8);
  } else if (!isGameCompleted) {
    qe::StartRoutine(*this, CompleteGame(0.1f));
    isGameCompleted = true;
  }
}

void BaseGameController::FinishRound() {
  if (!PlayAnimation(roundOutroAnimaiton)) qe::StartRoutine(*this, StartNextRound(0.5f));
}

qe::Routine BaseGameController::CompleteGame(float delay) {
  co_await qe::Seconds(delay);
  // Stops a repeated call made directly; isGameCompleted guards only the path through
  // StartNextRound.
  if (baseGameCompleted) co_return;
  if (!PlayAnimation(outroAnimation)) {
    qe::StartRoutine(*this, PlayFanfars(0.1f));
    qe::StartRoutine(*this, ShowFinalPopup(1.5f));
  }
  baseGameCompleted = true;
}

qe::Routine BaseGameController::PlayFanfars(float delay) {
  co_await qe::Seconds(delay);
  SoundEffect::PlaySound(GameAudio(), fanFarsShort, 1);
}

qe::Routine BaseGameController::ShowFinalPopup(float delay) {
  co_await qe::Seconds(delay);
  PlayFinalPopup(endPopUpPrefab);
  qe::Instantiate(endBalloonsPrefab);
}

void BaseGameController::PlayFinalPopup(const qe::PrefabRef& finalPopup) {
  qe::Log("increment");
  StageUtils::RateUs::IncreamentScore(1);
  qe::Instantiate(finalPopup);
}

void BaseGameController::HideShelf() {
  if (qe::GameObject* shelfObject = shelf.Get())
    if (auto* right = shelfObject->GetComponent<Shelf::CommonRightShelf>()) right->HideShelf(true);
}

}  // namespace QuilloryApp
