// The gate's sum: two operands drawn so that the answer has two digits, neither 0 nor 9, and nothing
// carries (a two-digit number with units 1 to 8 plus a whole ten from 10 to 70), shown as digit
// images on the problem line; the answer typed into two cells with a blinking cursor; and the
// animations of a right answer, of clearing the sum and of showing a new one.
//
// The scene sets the images: `numbersImage` holds the six digit images in fixed roles (0, 1: the
// first operand's tens and units; 2, 3: the second's; 4, 5: the answer's tens and units, each with
// its cursor image as first child), `numbersSprite` the ten digit sprites (index = digit), and
// `mathProblemImage` the problem line in order, ending with the two answer cells.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/render/sprite.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"
#include "engine/ui/image.h"

namespace ParentalGateMathUtils {

class MathController : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"MathController"};
  static void Describe(qe::Fields<MathController>& fields) {
    fields.Field("mathProblemImage", &MathController::mathProblemImage)
        .Field("numbersSprite", &MathController::numbersSprite)
        .Field("numbersImage", &MathController::numbersImage);
  }

  static constexpr int kAnswerTens = 4;
  static constexpr int kAnswerUnits = 5;

  std::vector<qe::Weak<qe::Image>> mathProblemImage;
  std::vector<qe::SpriteRef> numbersSprite;
  std::vector<qe::Weak<qe::Image>> numbersImage;
  qe::Weak<qe::Image> activeCursor;
  std::function<void(bool)> OnMathCompleted;  // true: the answer is right
  int input = -1;                             // the answer typed so far; -1: nothing

  // The two operands for the draw k (1 to 7): a two-digit number whose tens are below k (1 when k
  // is 1) and a whole ten of at most 80 − 10·k, in that order.
  static std::pair<int, int> OperandsFor(int k);
  // Decimal digits of a non-negative number (0 has one).
  static int DigitCount(int value);

  int LeftNumber() const { return _leftNumber; }
  int RightNumber() const { return _rightNumber; }
  int Answer() const { return _leftNumber + _rightNumber; }

  // A new sum, shown at once; `onMathCompleted` hears the outcome of the answer typed next.
  void GenerateMathTask(std::function<void(bool)> onMathCompleted);
  // One digit typed: the first goes into the tens cell (a first 0 is replaced by the next digit),
  // the second into the units cell; then the answer is checked.
  void Input(int userInput);
  // Reports a right answer, or a wrong one once two digits are typed; one digit waits for more.
  void CheckAnswer(int userAnswer);
  // The problem line fades and shrinks away; the outcome callback is dropped; the cursors stop.
  void ClearTask();
  // After 0.3 s the problem line fades back image by image, 0.1 s apart, growing back to full size
  // except the last two (the answer cells), which are full size at once; then `onFinishAnimation`.
  qe::Routine ShowTaskAgain(std::function<void()> onFinishAnimation);
  // The problem line swells to 1.1 and back over 0.5 s; then `OnAnimationEnded`.
  // NOLINTNEXTLINE(readability-identifier-naming): the design's name
  qe::Routine CorrectAnswerAnimation(std::function<void()> OnAnimationEnded);
  void SetMathImagesSize();
  // Blinks the active cursor (0.8 s: fade in, hold, fade out, hold) until the cursors stop.
  void AnimateCursor();
  // Stops both cursors and hides them.
  void StopCleanCursor();

 private:
  qe::Image* DigitImage(int role) const;
  qe::Image* CursorOf(int role) const;
  // Shows the digit's sprite in the image, or nothing for a digit < 0.
  void ShowDigit(int role, int digit);
  void Report(bool isCorrect);

  int _leftNumber = 0;
  int _rightNumber = 0;
  qe::Sequence cursorBlink_;
};

}  // namespace ParentalGateMathUtils
