/*
 * Plays the centred card's voice after a delay, and holds back interface input until the first
 * voice is due. Start and the menu's OnPointerUp both go through PlayAfter, which keeps a single
 * pending routine.
 */
#include "shell/menu/menu_item_play_sound.h"

#include "engine/core/log.h"
#include "engine/routine/start_routine.h"
#include "engine/routine/waits.h"
#include "engine/scene/engine.h"
#include "engine/storage/preferences.h"
#include "shell/menu/menu_item_clip.h"
#include "shell/menu/menu_item_prefab.h"
#include "shell/scroll/menu_scrollview.h"

namespace QuilloryApp {

void MenuItemPlaySound::Start() {
  isClickable = true;
  if (qe::GameObject* input = eventSystems.Get()) input->SetActive(false);
  auto& preferences = GetEngine().System<qe::Preferences>();
  // The intro's mark is used once: it is reset here, so the next opening of the menu takes the
  // short delay.
  if (preferences.GetInt(kComingFromIntroKey) == 1) {
    preferences.SetInt(kComingFromIntroKey, 0);
    qe::Log("1Sec");
    PlayAfter(kFirstDelayFromIntro);
  } else {
    qe::Log("0.1Sec");
    PlayAfter(kFirstDelay);
  }
}

void MenuItemPlaySound::PlayAfter(float firstDelay) {
  // Stopping the earlier routine means that quick releases restart the wait instead of stacking
  // voices.
  playing_.Stop();
  playing_ = qe::StartRoutine(*this, Play(firstDelay));
}

qe::Routine MenuItemPlaySound::Play(float firstDelay) {
  co_await qe::Seconds(firstDelay);
  // The centre is looked up only after the wait, so the card that counts is the one there now, not
  // the one at the release.
  const auto* menu = GetGameObject().GetComponent<StageUtils::CustomScrollView::MenuScrollview>();
  qe::GameObject* centred = menu ? menu->GetCurrentObjectInCenter() : nullptr;
  const auto* card = centred ? centred->GetComponent<MenuItemPrefab>() : nullptr;
  // Without a centred card or its MenuItemClip, `clip` keeps its earlier value.
  if (const auto* clips = centred ? centred->GetComponent<MenuItemClip>() : nullptr) clip = clips->Clip();
  if (delay > 0) co_await qe::Seconds(delay);
  if (qe::AudioSource* source = audioSource.Get(); source && clip) {
    if (source->IsPlaying()) source->Stop();
    const bool wildWest = card && card->GetPack() == QuilloryHelpers::Pack::WildWest;
    source->volume = wildWest ? kWildWestVolume : kVolume;
    source->clip = clip;
    source->Play();
  }
  if (qe::GameObject* input = eventSystems.Get()) input->SetActive(true);
}

}  // namespace QuilloryApp
