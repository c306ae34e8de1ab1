// The math parental gate: a modal popup that asks for a two-digit sum before anything meant for
// grown-ups. One gate for the whole run, kept across scene loads and reached through `instance`.
//
//     ParentalGateMath::instance->ShowPopup([] { /* passed */ }, [] { /* refused */ }, true);
//
// The success callback runs when a right answer's close animation ends. A wrong answer shakes the
// panel and asks a new sum; three wrong answers in a row close the gate as refused, so that keys
// mashed at random do not get through. A refusal (the close cross, a tap on the dark layer while
// touch is on, the back key, three strikes) runs the failure callback when the close animation
// ends. The back key closes the gate only while it is shown and not already closing.
//
// Touch (`EnableTouch`) is off during every animation: the panel's own canvas group then stops
// hit-testing and the digit keys are ignored. The scene names the ten digit keys "0" to "9";
// when the gate is created a key with another name is reported in the log and left unwired.
#pragma once

#include <functional>
#include <vector>

#include "audio/common_audio_clips.h"
#include "engine/core/event.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/routine/routine_handle.h"
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "parents/gate/math_controller.h"
#include "shell/back/escape_button_click_handler.h"

namespace ParentalGateMathUtils {

class ParentalGateMath : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"ParentalGateMath"};
  static void Describe(qe::Fields<ParentalGateMath>& fields) {
    fields.Field("popupTransform", &ParentalGateMath::popupTransform)
        .Field("mathController", &ParentalGateMath::mathController)
        .Field("numberButtons", &ParentalGateMath::numberButtons)
        .Field("closeButton", &ParentalGateMath::closeButton)
        .Field("layerCloseButton", &ParentalGateMath::layerCloseButton)
        .Field("commonAudioClips", &ParentalGateMath::commonAudioClips)
        .Field("canvasGroup", &ParentalGateMath::canvasGroup)
        .Field("canvasScaler", &ParentalGateMath::canvasScaler);
  }

  static constexpr const char* kPrefabName = "ParentalGateMath";
  static constexpr int kStrikesToFail = 3;

  static qe::Weak<ParentalGateMath> instance;

  qe::Weak<qe::RectTransform> popupTransform;  // the panel; carries the canvas group EnableTouch switches
  qe::Weak<MathController> mathController;
  std::vector<qe::Weak<qe::Button>> numberButtons;
  qe::Weak<qe::Button> closeButton;
  qe::Weak<qe::Button> layerCloseButton;  // the full-screen dark layer behind the panel
  qe::Weak<CommonAudioClips> commonAudioClips;
  qe::Weak<qe::CanvasGroup> canvasGroup;  // the whole gate: alpha and hit-testing
  qe::Weak<qe::CanvasScaler> canvasScaler;
  bool isPopupShown = false;  // from ShowPopup until a close animation ends
  std::function<void()> _calbackOnSuccess;
  std::function<void()> _calbackOnFailure;
  bool touchEnabled = false;

  void ShowPopup(std::function<void()> callbackOnSuccess, std::function<void()> callbackOnFailure, bool withAnimation);
  void OnNumberPressed(int digit);
  // Closes: animated, `ActionOnClose` (or else the failure callback) runs at the end; not animated
  // (the reset before showing), `ActionOnClose` runs at once and the panel is parked.
  void ClosePopup(std::function<void()> ActionOnClose, bool withAnimation);  // NOLINT(readability-identifier-naming)
  void ClosePopupForEscape();
  void OnMathCompleted(bool isCorrect);
  void WrongSolutionAnimation();
  void EnableTouch(bool enable);
  void SetUpCanvasScale();
  void SetupListenerToButtons();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool duplicate_ = false;  // another one was live when this one was created
  void Play(const qe::AudioClipRef CommonAudioClips::*clip) const;
  void KillPanelTweens();
  // A new sum whose outcome comes to OnMathCompleted.
  void NewTask();
  // After the shake: a new sum, or after the third strike a refusal.
  void AfterWrongAnswer();

  bool closing_ = false;
  int wrongAnswersInARow_ = 0;
  qe::Sequence shake_;
  qe::RoutineHandle showTaskAgain_;
  qe::RoutineHandle correctAnswer_;
  struct KeyListener {
    qe::Weak<qe::Button> button;
    qe::Event<>::Id id;
  };
  std::vector<KeyListener> keyListeners_;
  Zarvino::stage_utils::BackButton::EscapeButtonClickHandler::SubscriptionId backKey_ = 0;
};

}  // namespace ParentalGateMathUtils
