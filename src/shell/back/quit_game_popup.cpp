/*
 * Runs the quit confirmation as a small state machine. ShowPopup and HidePopup check
 * `_isPopupShowed` and `slide_`, then both go through SlideTo, which starts the tweens and settles
 * the state when they end.
 */
#include "shell/back/quit_game_popup.h"

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween_manager.h"
#include "utils/screen_utils.h"

namespace Zarvino::stage_utils::QuitGameScreen {

using BackButton::EscapeButtonClickHandler;

qe::Weak<QuitGamePopup> QuitGamePopup::_instance;

namespace {

// With an interface height of 1000 the panel parks at y = -1200. It is worked out at each use, so
// it follows the current screen size.
float ParkedY() { return QuitGamePopup::kHiddenHeights * StageUtils::ScreenUtils::ScreenSizeUI().y; }

}  // namespace

qe::RectTransform* QuitGamePopup::Panel() const { return GetGameObject().GetComponent<qe::RectTransform>(); }

void QuitGamePopup::Awake() {
  // The first live popup keeps the slot; a later one takes it only if it is empty by then.
  if (!_instance) _instance = this;
  if (qe::RectTransform* panel = Panel()) panel->anchoredPosition.y = ParkedY();
  if (qe::Image* image = blackout.Get()) {
    image->color.a = 0;
    image->raycastTarget = false;
  }
}

void QuitGamePopup::Start() {
  const qe::Weak<QuitGamePopup> self(this);
  if (qe::Button* accept = acceptButton.Get())
    accept->onClick.Add([self] {
      if (QuitGamePopup* popup = self.Get()) popup->OnAcceptClick();
    });
  if (qe::Button* decline = declineButton.Get())
    decline->onClick.Add([self] {
      if (QuitGamePopup* popup = self.Get()) popup->HidePopup();
    });
  // Subscribed from the start, not just while shown: the guard in HidePopup ignores presses while
  // the popup is hidden.
  backKey_ = EscapeButtonClickHandler::Subscribe(*this, [this] { HidePopup(); });
}

void QuitGamePopup::OnDestroy() { EscapeButtonClickHandler::Unsubscribe(backKey_); }

void QuitGamePopup::ShowPopup() {
  // During the slide out `_isPopupShowed` is still true, so a call then is dropped, not queued.
  if (_isPopupShowed || slide_ == Slide::In) return;
  SlideTo(0, kBlackoutAlpha, qe::Ease::OutBack, true, Slide::In);
}

void QuitGamePopup::HidePopup() {
  if (!_isPopupShowed || slide_ == Slide::Out) return;
  SlideTo(ParkedY(), 0, qe::Ease::InBack, false, Slide::Out);
}

void QuitGamePopup::SlideTo(float y, float alpha, qe::Ease ease, bool showed, Slide slide) {
  auto& tweens = GetEngine().System<qe::TweenManager>();
  slide_ = slide;
  qe::Tween last;
  if (qe::RectTransform* panel = Panel()) {
    // Ends any earlier tween on the panel, so that two don't pull it to different places.
    tweens.Kill(*panel);
    last = tweens.MoveAnchored(*panel, {panel->anchoredPosition.x, y}, kSlideSeconds).SetEase(ease);
  }
  if (qe::Image* image = blackout.Get()) {
    image->raycastTarget = showed;
    tweens.Kill(*image);
    // Replaces the panel's move as the tween to wait for; without a blackout, the move's end
    // settles the state.
    last = tweens.Fade(*image, alpha, kSlideSeconds);
  }
  auto settle = [self = qe::Weak<QuitGamePopup>(this), showed] {
    if (QuitGamePopup* popup = self.Get()) {
      popup->_isPopupShowed = showed;
      popup->slide_ = Slide::None;
    }
  };
  // With nothing to animate the state must settle at once, or `slide_` would stay set and block
  // later calls.
  if (last.IsAlive())
    last.OnComplete(settle);
  else
    settle();
}

void QuitGamePopup::OnAcceptClick() { GetEngine().Quit(); }

}  // namespace Zarvino::stage_utils::QuitGameScreen
