/*
 * Brings a button up from below the screen's edge once the catalogue has an app to offer, and
 * leads a tap through the parental gate to another scene. Start and Update both call
 * CheckForShelf, which places the button out of sight and starts ShowShelf; that routine plays the
 * sound and moves the button up. The flags rising_ and badgeShown keep a check from starting a
 * second rise. Callbacks that need the controller hold it weakly, so one that fires after it is
 * gone does nothing.
 */
#include "shelf/shelf_canvas_controller.h"

#include "audio/audio_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"
#include "engine/routine/start_routine.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "parents/gate/parental_gate_math.h"
#include "shelf/shelf_data.h"
#include "shelf/shelf_pictures.h"
#include "shell/scene_transition.h"
#include "utils/device_info.h"
#include "utils/sound_effect.h"

using StageUtils::Shelf::ShelfData;
using StageUtils::SoundManager::Audio::AudioManager;
using StageUtils::SoundManager::Audio::SoundEffect;

qe::Weak<ShelfCanvasController> ShelfCanvasController::instance;

void ShelfCanvasController::Start() {
  instance = this;
  if (qe::RectTransform* button = shelfButtonRectTransform.Get())
    if (auto* press = button->GetGameObject().GetComponent<qe::Button>())
      press->onClick.Add([self = qe::Weak<ShelfCanvasController>(this)] {
        if (ShelfCanvasController* controller = self.Get()) controller->OnShelfButtonPressed();
      });
  CheckForShelf();
  audioController = AudioManager::audioController;
  clickSound = GetEngine().System<qe::ClipLibrary>().Get(kClickClip);
  if (ShelfData::badgeSprite && badge) badge->sprite = ShelfData::badgeSprite;
}

// The countdown starts at kCheckSeconds and a check runs when it falls below zero: at 0.5 s a
// frame, six frames bring 3 down to 0 and the seventh checks. Start makes the first check itself,
// so the button need not wait for this one.
void ShelfCanvasController::Update() {
  if (badgeShown) return;
  _timer -= GetEngine().Time().deltaTime;
  if (_timer >= 0) return;
  _timer = kCheckSeconds;
  CheckForShelf();
}

void ShelfCanvasController::CheckForShelf() {
  if (rising_ || badgeShown) return;
  // Asked afresh at each check, since the catalogue may have been filled or an app installed since
  // the last one.
  ShelfData::CheckToShowShelf();
  if (!ShelfData::canShowShelf) return;
  // CheckToShowShelf has just set this flag. It is taken back while there is no badge, because
  // ShelfData::Start returns at once when it is set and a later start could not fetch the badge.
  if (!ShelfData::badgeSprite) {
    ShelfData::isAllShelfItemsDownloaded = false;
    return;
  }
  if (badge) badge->sprite = ShelfData::badgeSprite;
  qe::RectTransform* button = shelfButtonRectTransform.Get();
  if (!button) return;
  const float scale = StageUtils::DeviceInfo::IsIpad() ? kTabletScale : kPhoneScale;
  button->GetTransform().SetLocalScale({scale, scale, 0});
  // With a button 200 high this is y = -200, and ShowShelf then moves it to y = 0.
  button->anchoredPosition = {0, -button->sizeDelta.y};
  const StageUtils::Shelf::ShelfItemList ordered = ShelfData::ShelfRotationLogic();
  if (!ordered.empty()) qe::StartRoutine(*this, ShowShelf(ordered.front()));
}

qe::Routine ShelfCanvasController::ShowShelf(StageUtils::Shelf::ShelfItemInfoPtr app) {
  const qe::SpriteRef icon = StageUtils::Shelf::LoadCachedSprite(app->bundleId + "-icon.png");
  if (!icon) co_return;  // not cached yet: the next check tries again
  rising_ = true;
  if (image) image->sprite = icon;
  co_await qe::Seconds(kJingleDelaySeconds);
  // Looked up only after the wait, because the button may be destroyed during it.
  qe::RectTransform* button = shelfButtonRectTransform.Get();
  if (!button) co_return;
  qe::GameObject& object = button->GetGameObject();
  auto* source = object.GetComponent<qe::AudioSource>();
  if (!source) source = object.AddComponent<qe::AudioSource>();
  if (qe::AudioClipRef jingle = GetEngine().System<qe::ClipLibrary>().Get(kBadgeClip)) source->PlayOneShot(jingle);
  // An earlier move of this button is ended first, or two tweens would work on the same position.
  qe::Tweens().Kill(*button);
  qe::Tweens()
      .MoveAnchored(*button, {0, 0}, kMoveSeconds)
      .SetEase(qe::Ease::OutSine)
      .OnComplete([self = qe::Weak<ShelfCanvasController>(this)] {
        if (ShelfCanvasController* controller = self.Get()) {
          controller->badgeShown = true;
          controller->rising_ = false;
        }
      });
}

// Back below the edge by the button's own height, where it waited before it rose: lowered by the
// badge's height only, most of the button would stay in sight.
void ShelfCanvasController::HideShelf() {
  qe::RectTransform* button = shelfButtonRectTransform.Get();
  if (!button) return;
  qe::Tweens().Kill(*button);
  qe::Tweens().MoveAnchored(*button, {0, -button->sizeDelta.y}, kMoveSeconds).SetEase(qe::Ease::OutSine);
}

void ShelfCanvasController::OnShelfButtonPressed() {
  SoundEffect::PlaySound(audioController.Get(), clickSound, 1, false);
  // Without a gate the tap only makes its click and no scene is opened.
  auto* gate = ParentalGateMathUtils::ParentalGateMath::instance.Get();
  if (!gate) return;
  gate->ShowPopup(
      [self = qe::Weak<ShelfCanvasController>(this)] {
        if (ShelfCanvasController* controller = self.Get()) controller->ChangeSceneWithTransition(kShelfScene);
      },
      [] {}, true);
}

void ShelfCanvasController::ChangeSceneWithTransition(std::string sceneName) {
  if (StageUtils::SceneTransition* transition = StageUtils::SceneTransition::_instance())
    qe::StartRoutine(*this, transition->LoadSceneAsyncWithTransition(std::move(sceneName), 1));
}
