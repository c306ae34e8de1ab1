/*
 * Shows an on/off state by sliding a knob and tinting a track. Start takes the state from the
 * music, and a press only flips the flag and the picture; nothing here mutes or unmutes.
 */
#include "parents/page/button_switcher.h"

#include <cmath>

#include "audio/background_music.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "parents/page/page_click.h"

void ButtonSwitcher::Awake() { quillory::parents::CallOnOwnClick(*this, &ButtonSwitcher::OnButtonSwitcherPressed); }

void ButtonSwitcher::Start() {
  switcherBg = qe::Weak<qe::Image>(GetGameObject().GetComponent<qe::Image>());
  if (const qe::RectTransform* knob = switcher.Get()) switcherOnPosition = knob->anchoredPosition;
  isSwitcherOn = !StageUtils::SoundManager::Audio::BackgroundMusic::IsBackgroundMusicMuted();
  MoveTheSwitcher(isSwitcherOn);
}

void ButtonSwitcher::OnButtonSwitcherPressed() {
  isSwitcherOn = !isSwitcherOn;
  MoveTheSwitcher(isSwitcherOn);
}

void ButtonSwitcher::MoveTheSwitcher(bool on) {
  auto& tweens = GetEngine().System<qe::TweenManager>();
  if (qe::RectTransform* knob = switcher.Get()) {
    // Ends a slide still running from a quick earlier press, so two tweens don't pull the knob
    // towards opposite ends.
    tweens.Kill(*knob);
    // The sign of the laid-out x doesn't matter: 20 and -20 both give 20 for on and -20 for off.
    const float x = std::abs(switcherOnPosition.x);
    tweens.MoveAnchored(*knob, {on ? x : -x, switcherOnPosition.y}, kMoveSeconds);
  }
  if (qe::Image* track = switcherBg.Get()) {
    tweens.Kill(*track);
    tweens.ChangeColor(*track, on ? kOnColor : kOffColor, kMoveSeconds);
  }
}
