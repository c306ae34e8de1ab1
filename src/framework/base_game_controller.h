// The controller of one play of a mini-game: background music, intro, the rounds handed to the shelf,
// idle hints with a finger sprite, completion with outro, fanfare and the reward popup, and two
// placing animations that slots use to carry an item into its place.
//
// Timings with the defaults: without an intro the first round starts 0.5 s after Start, with one
// 0.1 s after the intro reports its end; hints come 8 s after a round starts and every 8 s after.
// With no rounds and no animations the fanfare sounds at 0.7 s and the popup shows at 2.1 s.
// Completion runs at most once, however often it is asked for.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/document/component_registry.h"
#include "engine/document/prefab.h"
#include "engine/render/sprite.h"
#include "engine/routine/routine.h"
#include "engine/routine/routine_handle.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "framework/round.h"

namespace QuilloryApp {

namespace Shelf {
class BaseShelf;
}

class BaseSceneAnimation;

class BaseGameController : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"BaseGameController", qe::DocumentType::BaseOnly};
  static void Describe(qe::Fields<BaseGameController>& fields) {
    fields.Field("ShulleRounds", &BaseGameController::ShulleRounds)
        .Field("itemsForRounds", &BaseGameController::itemsForRounds)
        .Field("backgroundMusic", &BaseGameController::backgroundMusic)
        .Field("shelf", &BaseGameController::shelf)
        .Field("introAnimation", &BaseGameController::introAnimation)
        .Field("outroAnimation", &BaseGameController::outroAnimation)
        .Field("roundIntroAnimation", &BaseGameController::roundIntroAnimation)
        .Field("roundOutroAnimaiton", &BaseGameController::roundOutroAnimaiton)
        .Field("hintSprite", &BaseGameController::hintSprite)
        .Field("hintActualSprite", &BaseGameController::hintActualSprite)
        .Field("backgrounds", &BaseGameController::backgrounds)
        .Field("endPopUpPrefab", &BaseGameController::endPopUpPrefab)
        .Field("endBalloonsPrefab", &BaseGameController::endBalloonsPrefab)
        .Field("fanFarsShort", &BaseGameController::fanFarsShort)
        .Field("hintInterval", &BaseGameController::hintInterval)
        .Field("fadeAnimaitonTime", &BaseGameController::fadeAnimaitonTime)
        .Field("tapAniamtionTime", &BaseGameController::tapAniamtionTime);
  }

  // Scene fields.
  bool ShulleRounds = true;
  std::vector<Round> itemsForRounds;
  qe::AudioClipRef backgroundMusic;
  qe::Weak<qe::GameObject> shelf;
  qe::Weak<qe::GameObject> introAnimation;
  qe::Weak<qe::GameObject> outroAnimation;
  qe::Weak<qe::GameObject> roundIntroAnimation;
  qe::Weak<qe::GameObject> roundOutroAnimaiton;
  qe::Weak<qe::GameObject> hintSprite;
  qe::SpriteRef hintActualSprite;
  std::vector<qe::AudioClipRef> backgrounds;
  qe::PrefabRef endPopUpPrefab;
  qe::PrefabRef endBalloonsPrefab;
  qe::AudioClipRef fanFarsShort;
  float hintInterval = 8;
  float fadeAnimaitonTime = 0.2f;
  float tapAniamtionTime = 0.5f;

  // Run-time state.
  int currentRound = 0;
  bool roundStarted = false;
  bool isGameCompleted = false;
  bool baseGameCompleted = false;
  qe::RoutineHandle hintScheduleCorutine;
  qe::RoutineHandle touchDownCorutine;
  qe::RoutineHandle moveCorutine;
  qe::RoutineHandle touchUpCorutine;

  // Hooks, with their default behaviour.
  virtual void ItemInstalled(qe::GameObject& item);  // nothing
  virtual void ShowHint();                           // nothing
  virtual void OnIntroAnimationFinished();           // StartNextRound(0.1)
  virtual void OnOutroAnimationFinished();           // ShowFinalPopup(0)
  virtual void OnRoundIntroAnimationFinished();      // nothing
  virtual void OnRoundOutroAnimationFinished();      // StartNextRound(0.1)

  // Makes the finger sprite "hint-sprite" when the scene has none.
  void CreateHint();
  // Routines, started by the caller on this controller.
  qe::Routine StartNextRound(float delay);
  qe::Routine CompleteGame(float delay);
  qe::Routine ShowFinalPopup(float delay);
  qe::Routine PlayFanfars(float delay);
  // Ends the current round: the round outro, or the next round after 0.5 s.
  void FinishRound();
  // Hides the right-hand shelf with animation (for outros).
  void HideShelf();

  void StartGameHint(float startDelay, float interval);
  void StopGameHint();
  void HintTap(qe::Vec3 startPos);
  void HintDrag(qe::Vec3 startPos, qe::Vec3 endPos);

  // Carries `item` into the place of the placeholder `itemOnScene`: slides in slightly small, then
  // pops to full size on the placeholder's layer.
  void InsertItemAnimation(qe::GameObject& item, qe::GameObject& itemOnScene, float duration,
                           const qe::AudioClipRef& auidoClip);
  // The same with a hop of `jumpHeight` above the place; `disappear` deactivates the item at the end.
  void JumpInItemAnimation(qe::GameObject& item, qe::GameObject& itemOnScene, float duration, float jumpHeight,
                           const qe::AudioClipRef& auidoClip, bool disappear);

  // The shelf component of kind S on `shelf` (a `BaseShelf`, or the colouring game's
  // `GameShelfRight`), or null.
  template <class S = Shelf::BaseShelf>
  S* GetShelf() const {
    qe::GameObject* object = shelf.Get();
    return object ? object->GetComponent<S>() : nullptr;
  }

 protected:
  // Gives the items of the rounds and the slots of the scene what their documents leave out.
  void Awake() override;
  void Start() override;
  // Plays the scene animation on `animation`; false when it is absent.
  static bool PlayAnimation(const qe::Weak<qe::GameObject>& animation);

 private:
  void PlayFinalPopup(const qe::PrefabRef& finalPopup);
  qe::Routine HintScheduler(float delay);
  qe::Routine TouchDown(qe::Vec3 startPos, float delay);
  qe::Routine MoveFinger(qe::Vec3 startPos, qe::Vec3 endPos, float delay);
  qe::Routine TouchUp(float delay);
  void StopFingerRoutines();
  void CancelHint();
};

}  // namespace QuilloryApp
