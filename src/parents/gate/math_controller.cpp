/*
 * Runs one addition task from drawing the operands to judging the typed answer. GenerateMathTask
 * resets the input, stores the callback and shows the sum; Input then fills the answer cells and
 * passes the number so far to CheckAnswer, which reports through the callback. `input` and
 * `activeCursor` carry the state between key presses. The remaining routines animate the problem
 * line and do not touch the operands.
 */
#include "parents/gate/math_controller.h"

#include <cstddef>

#include "engine/core/random.h"
#include "engine/routine/waits.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_manager.h"
#include "utils/list_extension.h"

namespace ParentalGateMathUtils {

namespace {

constexpr float kCursorStep = 0.2f;
constexpr float kClearSeconds = 0.2f;
constexpr float kShowDelay = 0.3f;
constexpr float kShowStep = 0.2f;
constexpr float kShowGap = 0.1f;
constexpr float kSwellScale = 1.1f;
constexpr float kSwellHalf = 0.25f;

qe::TweenManager& Tweens(const qe::Component& c) { return c.GetEngine().System<qe::TweenManager>(); }

}  // namespace

// The upper bound of Range is left out, so k = 3 gives tens of 1 or 2, units of 1 to 8 and a
// second operand of 10 to 50. Drawing 2, 5 and 4 yields 25 and 40, answer 65. The bounds on both
// tens depend on k so that their sum stays at 8 or less: the largest case is k = 1 with 18 + 70 =
// 88.
std::pair<int, int> MathController::OperandsFor(int k) {
  const int a = qe::Random::Range(1, k);
  const int b = qe::Random::Range(1, 9);
  const int c = qe::Random::Range(1, 9 - k);
  return {10 * a + b, 10 * c};
}

int MathController::DigitCount(int value) {
  int digits = 1;
  for (; value >= 10; value /= 10) ++digits;
  return digits;
}

// A negative role turns into a huge index in the cast and fails the same bounds check as one that
// is too large, so both give null.
qe::Image* MathController::DigitImage(int role) const {
  const auto index = static_cast<std::size_t>(role);
  return index < numbersImage.size() ? numbersImage[index].Get() : nullptr;
}

qe::Image* MathController::CursorOf(int role) const {
  qe::Image* digit = DigitImage(role);
  if (!digit || digit->GetTransform().ChildCount() == 0) return nullptr;
  return digit->GetTransform().GetChild(0)->GetGameObject().GetComponent<qe::Image>();
}

void MathController::ShowDigit(int role, int digit) {
  qe::Image* image = DigitImage(role);
  if (!image) return;
  const auto index = static_cast<std::size_t>(digit);
  image->sprite = digit >= 0 && index < numbersSprite.size() ? numbersSprite[index] : nullptr;
  image->SetEnabled(image->sprite != nullptr);  // an image without a sprite would draw a plain box
}

void MathController::GenerateMathTask(std::function<void(bool)> onMathCompleted) {
  input = -1;
  OnMathCompleted = std::move(onMathCompleted);
  StopCleanCursor();
  ShowDigit(kAnswerTens, -1);
  ShowDigit(kAnswerUnits, -1);
  activeCursor = CursorOf(kAnswerTens);

  const int k = qe::Random::Range(1, 8);
  const auto [first, second] = OperandsFor(k);
  std::vector<int> operands{first, second};
  // Without the shuffle the whole ten would always stand on the right.
  StageUtils::CustomListExtension::ListExtension::Shuffle(operands);
  _leftNumber = operands[0];
  _rightNumber = operands[1];

  ShowDigit(0, _leftNumber / 10);
  ShowDigit(1, _leftNumber % 10);
  ShowDigit(2, _rightNumber / 10);
  ShowDigit(3, _rightNumber % 10);
  SetMathImagesSize();
  AnimateCursor();
}

// For the answer 65, typing 6 stores 6, which has one digit and waits; typing 5 makes 6 * 10 + 5 =
// 65 and reports true. A first 0 counts as nothing typed: 0 and then 7 leaves 7 in the tens cell.
void MathController::Input(int userInput) {
  if (input == -1 || input == 0) {
    input = userInput;
    ShowDigit(kAnswerTens, userInput);
    // The blink has to stop before `activeCursor` moves on, so that the tens cursor is hidden and
    // AnimateCursor starts afresh on the units cell.
    StopCleanCursor();
    activeCursor = CursorOf(kAnswerUnits);
    AnimateCursor();
  } else {
    StopCleanCursor();
    input = input * 10 + userInput;
    ShowDigit(kAnswerUnits, input % 10);
  }
  SetMathImagesSize();
  CheckAnswer(input);
}

void MathController::CheckAnswer(int userAnswer) {
  if (userAnswer == Answer())
    Report(true);
  else if (DigitCount(userAnswer) == 2)
    Report(false);
}

void MathController::Report(bool isCorrect) {
  // The call goes through a copy, because the callback may start a new task or clear this one, and
  // both replace OnMathCompleted while it is still running.
  if (auto report = OnMathCompleted) report(isCorrect);
}

void MathController::ClearTask() {
  auto& tweens = Tweens(*this);
  for (const auto& weak : mathProblemImage)
    if (qe::Image* image = weak.Get()) {
      tweens.Fade(*image, 0, kClearSeconds).SetEase(qe::Ease::InBack);
      tweens.Scale(image->GetTransform(), 0, kClearSeconds).SetEase(qe::Ease::InBack);
    }
  OnMathCompleted = nullptr;
  StopCleanCursor();
}

qe::Routine MathController::ShowTaskAgain(std::function<void()> onFinishAnimation) {
  co_await qe::Seconds(kShowDelay);
  auto& tweens = Tweens(*this);
  const std::size_t count = mathProblemImage.size();
  for (std::size_t i = 0; i < count; ++i) {
    qe::Image* image = mathProblemImage[i].Get();
    if (!image) continue;
    tweens.Fade(*image, 1, kShowStep);
    // Written as an addition because `count - 2` would wrap around for a list shorter than two.
    // With seven images the first five grow and wait 0.1 s each, and the last two follow without a
    // pause.
    if (i + 2 < count) {
      tweens.Scale(image->GetTransform(), 1, kShowStep);
      co_await qe::Seconds(kShowGap);
    } else {
      image->GetTransform().SetLocalScale({1, 1, 1});
    }
  }
  // This pause is shorter than the 0.2 s fade, so `onFinishAnimation` runs while the last images
  // are still fading in.
  co_await qe::Seconds(kShowGap);
  if (onFinishAnimation) onFinishAnimation();
}

// NOLINTNEXTLINE(readability-identifier-naming): the design's name
qe::Routine MathController::CorrectAnswerAnimation(std::function<void()> OnAnimationEnded) {
  auto& tweens = Tweens(*this);
  for (const auto& weak : mathProblemImage)
    if (qe::Image* image = weak.Get())
      tweens.NewSequence()
          .Append(tweens.Scale(image->GetTransform(), kSwellScale, kSwellHalf).SetEase(qe::Ease::InBack))
          .Append(tweens.Scale(image->GetTransform(), 1, kSwellHalf).SetEase(qe::Ease::OutBack));
  // Matches the two halves of the swell, 0.25 s each, so the callback comes as the images are back
  // at full size.
  co_await qe::Seconds(2 * kSwellHalf);
  if (OnAnimationEnded) OnAnimationEnded();
}

void MathController::SetMathImagesSize() {
  for (const auto& weak : numbersImage)
    if (qe::Image* image = weak.Get()) image->SetNativeSize();
}

void MathController::AnimateCursor() {
  qe::Image* cursor = activeCursor.Get();
  if (!cursor) return;
  auto& tweens = Tweens(*this);
  cursorBlink_ = tweens.NewSequence();
  // A fade to the value the cursor already has works as a pause, which is how the repeated 1 and 0
  // hold it.
  for (float alpha : {1.0f, 1.0f, 0.0f, 0.0f})
    cursorBlink_.Append(tweens.Fade(*cursor, alpha, kCursorStep).SetEase(qe::Ease::InOutSine));
  cursorBlink_.SetLoops(-1, qe::LoopType::Restart);
}

void MathController::StopCleanCursor() {
  cursorBlink_.Kill();
  for (int role : {kAnswerTens, kAnswerUnits})
    if (qe::Image* cursor = CursorOf(role)) {
      Tweens(*this).Kill(*cursor);
      // Killing the tweens leaves the cursor at whatever alpha it had reached, so it is made
      // transparent by hand.
      cursor->color = {1, 1, 1, 0};
    }
}

}  // namespace ParentalGateMathUtils
