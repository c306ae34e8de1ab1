/*
 * Runs the sum popup from its opening to its result. ShowPopup resets what an earlier showing
 * left, swings the panel in and then lets touch on; each key press goes through OnNumberPressed to
 * the MathController, whose verdict comes back to OnMathCompleted. A right answer goes on to
 * ClosePopup with the success callback, a wrong one through the shake to AfterWrongAnswer, which
 * asks again or closes. Callbacks given to buttons, tweens and routines hold the gate weakly, so
 * one that fires after its destruction does nothing.
 */
#include "parents/gate/parental_gate_math.h"

#include <charconv>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/routine/start_routine.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_manager.h"
#include "platform/one_shot.h"
#include "utils/screen_utils.h"

namespace ParentalGateMathUtils {

using StageUtils::ScreenUtils;
using Zarvino::stage_utils::BackButton::EscapeButtonClickHandler;

qe::Weak<ParentalGateMath> ParentalGateMath::instance;

namespace {

constexpr float kFadeSeconds = 0.1f;
constexpr float kOpenSeconds = 0.7f;
constexpr float kCloseSeconds = 0.5f;
constexpr float kParkedDegrees = 90;
constexpr float kShakeStep = 0.2f;
constexpr float kShakeDistance = 10;
constexpr float kTabletReference = 1170;
constexpr float kPhoneReference = 940;

// The panel's place while hidden: off the screen's lower-right corner.
qe::Vec2 ParkedPosition() { return {ScreenUtils::ScreenWidthUI(1, 1080), -ScreenUtils::ScreenHeightUI(1, 1080)}; }

// The digit a key's object name stands for, or -1.
int DigitNamed(const std::string& name) {
  int digit = -1;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), digit);
  // Exactly one digit character passes: "7" gives 7, "07" parses as 7 but fails the length test,
  // and "x" or an empty name fails to parse.
  return error == std::errc{} && end == name.data() + name.size() && name.size() == 1 ? digit : -1;
}

}  // namespace

// Carries out the removal that Awake put off for a duplicate created outside a frame.
void ParentalGateMath::Start() {
  if (duplicate_) GetEngine().Destroy(&GetGameObject());
}

void ParentalGateMath::Awake() {
  if (ParentalGateMath* live = instance.Get(); live && live != this) {
    // Outside a frame the engine would destroy the object at once, in the middle of its creation.
    if (GetEngine().InFrame())
      GetEngine().Destroy(&GetGameObject());
    else
      duplicate_ = true;
    // A duplicate leaves with no key listeners and no back-key subscription, and `instance` still
    // points to the first gate.
    return;
  }
  GetEngine().DontDestroyOnLoad(&GetGameObject());
  instance = this;
  EnableTouch(false);
  if (qe::CanvasGroup* group = canvasGroup.Get()) {
    group->blocksRaycasts = false;
    group->alpha = 0;
  }
  // The same pose that ClosePopup leaves, so the first opening starts from where later ones do.
  if (qe::RectTransform* panel = popupTransform.Get()) {
    panel->anchoredPosition = ParkedPosition();
    panel->GetTransform().SetLocalRotation(kParkedDegrees);
  }
  SetupListenerToButtons();
  SetUpCanvasScale();
  backKey_ = EscapeButtonClickHandler::Subscribe(*this, [this] { ClosePopupForEscape(); });
}

void ParentalGateMath::OnDestroy() {
  // The keys are held weakly because they may be gone before the gate; only those still alive have
  // a listener to remove.
  for (const KeyListener& listener : keyListeners_)
    if (qe::Button* button = listener.button.Get()) button->onClick.Remove(listener.id);
  keyListeners_.clear();
  EscapeButtonClickHandler::Unsubscribe(backKey_);
}

// Wires the keys and records each listener's id for OnDestroy. It is meant to run once a gate: a
// second call would add a second listener to each key.
void ParentalGateMath::SetupListenerToButtons() {
  const qe::Weak<ParentalGateMath> self(this);
  auto listen = [&](qe::Button& button, std::function<void()> onClick) {
    keyListeners_.push_back({qe::Weak<qe::Button>(button), button.onClick.Add(std::move(onClick))});
  };
  bool named[10] = {};
  for (const auto& weak : numberButtons) {
    qe::Button* key = weak.Get();
    if (!key) continue;
    const std::string& name = key->GetGameObject().Name();
    const int digit = DigitNamed(name);
    if (digit < 0) {
      qe::Log("ParentalGateMath: the key '" + name + "' is not named after a digit 0 to 9 and does nothing");
      continue;
    }
    named[digit] = true;
    listen(*key, [self, digit] {
      if (ParentalGateMath* gate = self.Get()) gate->OnNumberPressed(digit);
    });
  }
  for (int digit = 0; digit < 10; ++digit)
    if (!named[digit]) qe::Log("ParentalGateMath: no key is named '" + std::to_string(digit) + "'");
  if (qe::Button* close = closeButton.Get())
    listen(*close, [self] {
      if (ParentalGateMath* gate = self.Get()) {
        gate->Play(&CommonAudioClips::clickClip);
        gate->ClosePopup(nullptr, true);
      }
    });
  if (qe::Button* layer = layerCloseButton.Get())
    listen(*layer, [self] {
      // The test drops taps made during the opening, the shake or the closing, when the layer
      // itself can still be hit.
      if (ParentalGateMath* gate = self.Get(); gate && gate->touchEnabled) gate->ClosePopup(nullptr, true);
    });
}

// Fixes the shorter side of the screen to the reference length. On a 1920 by 1080 phone the height
// becomes 940 units and the match value 1 makes the width, given as 0, count for nothing; in
// portrait, or on a square screen, the roles swap.
void ParentalGateMath::SetUpCanvasScale() {
  qe::CanvasScaler* scaler = canvasScaler.Get();
  if (!scaler) return;
  const float length = ScreenUtils::IsTablet() ? kTabletReference : kPhoneReference;
  const qe::ScreenInfo& screen = GetEngine().Screen();
  const bool landscape = screen.height < screen.width;
  scaler->uiScaleMode = qe::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = landscape ? qe::Vec2{0, length} : qe::Vec2{length, 0};
  scaler->matchWidthOrHeight = landscape ? 1.0f : 0.0f;
}

void ParentalGateMath::Play(const qe::AudioClipRef CommonAudioClips::*clip) const {
  if (const CommonAudioClips* clips = commonAudioClips.Get())
    quillory::platform::PlayOneShot(GetEngine(), clips->*clip);
}

// Switches the panel's group only; `canvasGroup` keeps its state, so the gate can go on catching
// taps while its keys are dead.
void ParentalGateMath::EnableTouch(bool enable) {
  touchEnabled = enable;
  if (qe::RectTransform* panel = popupTransform.Get())
    if (auto* group = panel->GetGameObject().GetComponent<qe::CanvasGroup>()) group->blocksRaycasts = enable;
}

// Position is tweened on the panel and rotation on its transform, so both have to be killed.
// Otherwise a movement still running would fight the next one over the same values.
void ParentalGateMath::KillPanelTweens() {
  shake_.Kill();
  if (qe::RectTransform* panel = popupTransform.Get()) {
    auto& tweens = GetEngine().System<qe::TweenManager>();
    tweens.Kill(*panel);
    tweens.Kill(panel->GetTransform());
  }
}

void ParentalGateMath::ShowPopup(std::function<void()> callbackOnSuccess, std::function<void()> callbackOnFailure,
                                 bool withAnimation) {
  isPopupShown = true;
  closing_ = false;
  wrongAnswersInARow_ = 0;
  // A routine left from an earlier showing would otherwise turn touch on in the middle of this
  // opening, or close the new popup as passed.
  showTaskAgain_.Stop();
  correctAnswer_.Stop();
  NewTask();
  // Parks the panel and makes the gate transparent for the opening. An unanimated close without an
  // action runs no callback, so this reset is not reported as a refusal.
  ClosePopup(nullptr, false);
  if (qe::Button* layer = layerCloseButton.Get()) layer->SetEnabled(true);
  _calbackOnSuccess = std::move(callbackOnSuccess);
  _calbackOnFailure = std::move(callbackOnFailure);

  auto& tweens = GetEngine().System<qe::TweenManager>();
  if (qe::CanvasGroup* group = canvasGroup.Get()) {
    // Hit-testing starts at once although the panel's touch waits for the end of the opening, so
    // taps don't reach the scene behind in between.
    group->blocksRaycasts = true;
    // A fade-out still running from the last close would pull the alpha back to 0.
    tweens.Kill(*group);
    tweens.Fade(*group, 1, kFadeSeconds);
  }
  qe::RectTransform* panel = popupTransform.Get();
  if (!panel) return;
  if (!withAnimation) {
    panel->anchoredPosition = {};
    panel->GetTransform().SetLocalRotation(0);
    EnableTouch(true);
    return;
  }
  KillPanelTweens();
  tweens.MoveAnchored(*panel, {0, 0}, kOpenSeconds).SetEase(qe::Ease::OutBack);
  // The rotation lasts as long as the move, 0.7 seconds, so its end stands for the end of the
  // whole opening.
  tweens.RotateLocal(panel->GetTransform(), 0, kOpenSeconds)
      .SetEase(qe::Ease::OutSine)
      .OnComplete([self = qe::Weak<ParentalGateMath>(this)] {
        if (ParentalGateMath* gate = self.Get()) gate->EnableTouch(true);
      });
}

// NOLINTNEXTLINE(readability-identifier-naming): the design's name
void ParentalGateMath::ClosePopup(std::function<void()> ActionOnClose, bool withAnimation) {
  EnableTouch(false);
  qe::RectTransform* panel = popupTransform.Get();
  if (!withAnimation) {
    if (ActionOnClose) ActionOnClose();
    if (qe::CanvasGroup* group = canvasGroup.Get()) group->alpha = 0;
    if (panel) {
      panel->anchoredPosition = ParkedPosition();
      panel->GetTransform().SetLocalRotation(kParkedDegrees);
    }
    return;
  }
  // From here until `finish` runs, ClosePopupForEscape ignores the back key, so one closing can't
  // be started over by it.
  closing_ = true;
  // Were ShowTaskAgain left running, its end would turn touch on while the panel is leaving.
  showTaskAgain_.Stop();
  correctAnswer_.Stop();
  auto finish = [self = qe::Weak<ParentalGateMath>(this), action = std::move(ActionOnClose)] {
    ParentalGateMath* gate = self.Get();
    if (!gate) return;
    if (action)
      action();
    else if (auto failure = gate->_calbackOnFailure)
      failure();
    // The callback may have destroyed the gate, so `gate` is checked again before its members are
    // used.
    if (!self) return;
    if (qe::CanvasGroup* group = gate->canvasGroup.Get()) {
      group->blocksRaycasts = false;
      auto& tweens = gate->GetEngine().System<qe::TweenManager>();
      tweens.Kill(*group);
      tweens.Fade(*group, 0, kFadeSeconds);
    }
    if (qe::Button* layer = gate->layerCloseButton.Get()) layer->SetEnabled(false);
    gate->isPopupShown = false;
    gate->closing_ = false;
  };
  // With no panel there is no tween to wait for, so the close ends at once.
  if (!panel) {
    finish();
    return;
  }
  KillPanelTweens();
  auto& tweens = GetEngine().System<qe::TweenManager>();
  tweens.MoveAnchored(*panel, ParkedPosition(), kCloseSeconds).SetEase(qe::Ease::InBack);
  tweens.RotateLocal(panel->GetTransform(), kParkedDegrees, kCloseSeconds)
      .SetEase(qe::Ease::InSine)
      .OnComplete(std::move(finish));
}

void ParentalGateMath::NewTask() {
  if (MathController* math = mathController.Get())
    math->GenerateMathTask([self = qe::Weak<ParentalGateMath>(this)](bool isCorrect) {
      if (ParentalGateMath* gate = self.Get()) gate->OnMathCompleted(isCorrect);
    });
}

void ParentalGateMath::ClosePopupForEscape() {
  if (isPopupShown && !closing_) ClosePopup(nullptr, true);
}

void ParentalGateMath::OnNumberPressed(int digit) {
  // The test comes before the sound, so an ignored key is also silent.
  if (!touchEnabled) return;
  Play(&CommonAudioClips::parentalGateNumberClickClip);
  if (MathController* math = mathController.Get()) math->Input(digit);
}

void ParentalGateMath::OnMathCompleted(bool isCorrect) {
  // Blocks further digits while the answer is played out. After a wrong answer touch returns at
  // the end of ShowTaskAgain; after a right one it stays off until the next showing.
  EnableTouch(false);
  if (!isCorrect) {
    Play(&CommonAudioClips::parentalGateWrongClip);
    WrongSolutionAnimation();
    return;
  }
  wrongAnswersInARow_ = 0;
  Play(&CommonAudioClips::parentalGateRightClip);
  MathController* math = mathController.Get();
  if (!math) return;
  correctAnswer_ = qe::StartRoutine(*math, math->CorrectAnswerAnimation([self = qe::Weak<ParentalGateMath>(this)] {
    if (ParentalGateMath* gate = self.Get()) gate->ClosePopup(gate->_calbackOnSuccess, true);
  }));
}

void ParentalGateMath::WrongSolutionAnimation() {
  // Counted before the panel test, so a gate without a panel still reaches its third strike.
  ++wrongAnswersInARow_;
  qe::RectTransform* panel = popupTransform.Get();
  if (!panel) {
    AfterWrongAnswer();
    return;
  }
  KillPanelTweens();
  auto& tweens = GetEngine().System<qe::TweenManager>();
  auto shakeBy = [&](float x, qe::Ease ease) {
    return tweens.MoveAnchored(*panel, {x, 0}, kShakeStep).SetRelative().SetEase(ease);
  };
  const qe::Weak<ParentalGateMath> self(this);
  // The three relative moves of -10, +20 and -10 put the panel at -10, +10 and 0 from its start,
  // so it ends where it began after 0.6 seconds. The wrong task is cleared after the first move,
  // while the panel still shakes.
  shake_ = tweens.NewSequence();
  shake_.Append(shakeBy(-kShakeDistance, qe::Ease::OutSine))
      .AppendCallback([self] {
        if (ParentalGateMath* gate = self.Get())
          if (MathController* math = gate->mathController.Get()) math->ClearTask();
      })
      .Append(shakeBy(2 * kShakeDistance, qe::Ease::InOutSine))
      .Append(shakeBy(-kShakeDistance, qe::Ease::InOutSine))
      .AppendCallback([self] {
        if (ParentalGateMath* gate = self.Get()) gate->AfterWrongAnswer();
      });
}

void ParentalGateMath::AfterWrongAnswer() {
  // The first and second wrong answers get a new sum; the third makes 3 >= 3 and closes without an
  // action, which leads to the failure callback.
  if (wrongAnswersInARow_ >= kStrikesToFail) {
    qe::Log("ParentalGateMath: " + std::to_string(kStrikesToFail) + " wrong answers in a row; the gate closes");
    ClosePopup(nullptr, true);
    return;
  }
  NewTask();
  MathController* math = mathController.Get();
  if (!math) return;
  showTaskAgain_ = qe::StartRoutine(*math, math->ShowTaskAgain([self = qe::Weak<ParentalGateMath>(this)] {
    if (ParentalGateMath* gate = self.Get()) gate->EnableTouch(true);
  }));
}

}  // namespace ParentalGateMathUtils
