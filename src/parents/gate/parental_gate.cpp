/*
 * Shows a popup that asks for a year of birth and lets only an adult through. ShowParentalGate
 * stores the two callbacks and slides the panel in; the number keys fill the cells, and the press
 * that fills the last one starts Check, which ends in Accept or Refuse. Every way out goes through
 * HideParentalGate, which reads `isfailedParentalGate` when its fade ends to decide whether the
 * failure callback is due. The success callback is called by Accept as soon as hiding has begun.
 */
#include "parents/gate/parental_gate.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/localization/localization.h"
#include "engine/render/sprite_library.h"
#include "engine/routine/start_routine.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "platform/wall_clock.h"

namespace StageUtils {

using Zarvino::stage_utils::BackButton::EscapeButtonClickHandler;

qe::Weak<ParentalGate> ParentalGate::_instance;

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kPopSeconds = 0.15f;
constexpr float kCheckDelay = 0.5f;
constexpr float kSwellScale = 1.1f;
constexpr float kSwellSeconds = 0.1f;
constexpr float kShakeSeconds = 0.1f;
constexpr float kShakeDistance = 10;
constexpr float kVerdictPause = 1;
constexpr float kPanelScale = 0.8f;
constexpr float kReference = 1080;

}  // namespace

// Switches interface input off for as long as it lives.
class ParentalGate::InputSwitch {
 public:
  explicit InputSwitch(qe::Engine& engine) {
    if (qe::GameObject* object = engine.Find(qe::EventSystem::kObjectName))
      if (auto* input = object->GetComponent<qe::EventSystem>()) {
        // Held weakly, because the switch lives across waits during which the event system may be
        // destroyed.
        input_ = input;
        input->SetEnabled(false);
      }
  }
  ~InputSwitch() {
    // Input goes on without regard to its earlier state, so two switches do not nest: the first to
    // end turns input on for both.
    if (qe::EventSystem* input = input_.Get()) input->SetEnabled(true);
  }
  // A copy would turn input back on when it is destroyed, while the first switch is still meant to
  // hold it off.
  InputSwitch(const InputSwitch&) = delete;
  InputSwitch& operator=(const InputSwitch&) = delete;

 private:
  qe::Weak<qe::EventSystem> input_;
};

// Compares calendar years in UTC and ignores the birthday, so the result can be one higher than
// the real age. At time 0, which falls in 1970, the year 1950 gives 20 and a year of 2000 gives
// -30.
int ParentalGate::AgeIn(int year, double unixSeconds) {
  using namespace std::chrono;
  const sys_seconds now{seconds{static_cast<std::int64_t>(unixSeconds)}};
  const year_month_day today{floor<days>(now)};
  return static_cast<int>(today.year()) - year;
}

void ParentalGate::Awake() {
  // The position in the list is the digit, so the sprites have to be in order from 0 to 9.
  for (std::size_t digit = 0; digit < allNumbers_0_9.size(); ++digit)
    numbers_[static_cast<int>(digit)] = allNumbers_0_9[digit];
  audio_ = GetGameObject().AddComponent<qe::AudioSource>();
  audio_->playOnAwake = false;
  LayOut();
  // The handler captures `this` directly and is dropped in OnDestroy. It does nothing while the
  // popup is hidden, as the gate stays subscribed the whole time.
  backKey_ = EscapeButtonClickHandler::Subscribe(*this, [this] {
    if (isPopupShown) OnCloseButtonPressed();
  });
}

void ParentalGate::Start() {
  _instance = this;
  LoadTitle();
  languageListener_ =
      GetEngine().System<qe::Localization>().onLanguageChanged.Add([self = qe::Weak<ParentalGate>(this)] {
        if (ParentalGate* gate = self.Get()) gate->LoadTitle();
      });
}

void ParentalGate::OnDestroy() {
  EscapeButtonClickHandler::Unsubscribe(backKey_);
  // The system is looked up in a way that can yield null, since it may no longer exist when the
  // gate is destroyed.
  if (auto* localization = GetEngine().FindSystem<qe::Localization>())
    localization->onLanguageChanged.Remove(languageListener_);
}

void ParentalGate::LayOut() {
  auto* scaler = GetGameObject().GetComponent<qe::CanvasScaler>();
  const qe::ScreenInfo& screen = GetEngine().Screen();
  if (scaler) {
    scaler->uiScaleMode = qe::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {kReference, kReference};
    // Landscape gives 1, portrait and square give 0: a 1920 by 1080 screen matches with 1, a 1080
    // by 1920 one with 0.
    scaler->matchWidthOrHeight = screen.height < screen.width ? 1.0f : 0.0f;
  }
  if (qe::RectTransform* panel = Shelf.Get()) panel->GetTransform().SetLocalScale({kPanelScale, kPanelScale, 1});
}

void ParentalGate::LoadTitle() {
  qe::Image* title = parentalGateTitle.Get();
  const std::string& language = GetEngine().System<qe::Localization>().CurrentLanguage();
  if (!title || !IsActiveAndEnabled() || language.empty()) return;
  auto& sprites = GetEngine().System<qe::SpriteLibrary>();
  // The current language's title is tried first, then the fallback's. If the library has neither,
  // the title keeps the sprite it had.
  for (const std::string& name : {language + kTitleName, std::string(kFallbackLanguage) + kTitleName})
    if (sprites.Has(name)) {
      title->sprite = sprites.Get(name);
      return;
    }
}

void ParentalGate::Play(const qe::AudioClipRef& clip) {
  if (qe::AudioSource* source = audio_.Get()) source->PlayOneShot(clip);
}

// The digit is drawn by the first child of a cell. A cell number out of range, a destroyed cell or
// one without children gives null, and the callers then skip the drawing.
qe::Image* ParentalGate::DigitImageOfCell(int cell) const {
  if (cell < 0 || static_cast<std::size_t>(cell) >= listOfCells.size()) return nullptr;
  const qe::GameObject* object = listOfCells[static_cast<std::size_t>(cell)].Get();
  if (!object || object->GetTransform().ChildCount() == 0) return nullptr;
  return object->GetTransform().GetChild(0)->GetGameObject().GetComponent<qe::Image>();
}

// The flags are reset here because a previous showing leaves them set: with `isClosingPopup` still
// true, the close button would be ignored.
void ParentalGate::ShowParentalGate(_CalbackOnSuccess onSuccess, _CalbackOnFailure onFailure) {
  isfailedParentalGate = false;
  isClosingPopup = false;
  isPopupShown = true;
  onSuccess_ = std::move(onSuccess);
  onFailure_ = std::move(onFailure);
  auto* group = GetGameObject().GetComponent<qe::CanvasGroup>();
  if (!group) group = GetGameObject().AddComponent<qe::CanvasGroup>();
  group->blocksRaycasts = true;
  auto& tweens = GetEngine().System<qe::TweenManager>();
  if (qe::RectTransform* panel = Shelf.Get())
    tweens.MoveAnchored(*panel, {panel->anchoredPosition.x, 0}, kSlideSeconds).SetEase(qe::Ease::OutBack);
  // The group blocks touches from the first moment, but the dark layer becomes a touch target only
  // after the 0.5 s fade.
  tweens.Fade(*group, 1, kSlideSeconds).OnComplete([self = qe::Weak<ParentalGate>(this)] {
    if (ParentalGate* gate = self.Get())
      if (qe::Image* layer = gate->exitDarkLayer.Get()) layer->raycastTarget = true;
  });
}

void ParentalGate::HideParentalGate() {
  // Set before anything else so that a second press on close, or the back key, cannot start
  // another hide during the slide.
  isClosingPopup = true;
  // Clearing also resets the cell counter, which unlocks the keys for the next showing.
  OnAllClearButtonPressed();
  auto& tweens = GetEngine().System<qe::TweenManager>();
  const float screenHeight = static_cast<float>(GetEngine().Screen().height);
  if (qe::RectTransform* panel = Shelf.Get())
    tweens.MoveAnchored(*panel, {panel->anchoredPosition.x, -screenHeight}, kSlideSeconds).SetEase(qe::Ease::InBack);
  auto finish = [self = qe::Weak<ParentalGate>(this)] {
    ParentalGate* gate = self.Get();
    if (!gate) return;
    gate->isPopupShown = false;
    if (qe::Image* layer = gate->exitDarkLayer.Get()) layer->raycastTarget = false;
    if (auto* group = gate->GetGameObject().GetComponent<qe::CanvasGroup>()) group->blocksRaycasts = false;
    // The callback runs from a copy, since it may show the gate again and so replace `onFailure_`
    // during the call.
    if (gate->isfailedParentalGate)
      if (auto failure = gate->onFailure_) failure();
  };
  if (auto* group = GetGameObject().GetComponent<qe::CanvasGroup>())
    tweens.Fade(*group, 0, kSlideSeconds).OnComplete(std::move(finish));
  else
    finish();
}

void ParentalGate::OnNumberPressed(int digit) {
  // The counter stays at kDigits from the last press until the cells are cleared, so further
  // digits are dropped while the year is being checked.
  if (currentCellToFill >= kDigits) return;
  Play(numberSound);
  listOfNumbers.push_back(digit);
  if (qe::Image* image = DigitImageOfCell(currentCellToFill)) {
    const auto sprite = numbers_.find(digit);
    image->sprite = sprite != numbers_.end() ? sprite->second : nullptr;
    image->SetEnabled(true);
    image->GetTransform().SetLocalScale({0, 0, 1});
    GetEngine().System<qe::TweenManager>().Scale(image->GetTransform(), 1, kPopSeconds);
    allActiveNumbersInCells.emplace_back(image);
  }
  // `listOfNumbers` and the counter grow together, one entry per filled cell. Only the press that
  // reaches kDigits starts the check.
  if (++currentCellToFill == kDigits) qe::StartRoutine(*this, Check());
}

void ParentalGate::OnClearButtonPressed() {
  // With no digit there is nothing to pop, and pop_back on an empty vector is undefined. With all
  // cells filled the check already owns the digits.
  if (currentCellToFill == 0 || currentCellToFill >= kDigits) return;
  Play(clickSound);
  listOfNumbers.pop_back();
  --currentCellToFill;
  if (qe::Image* image = DigitImageOfCell(currentCellToFill)) {
    GetEngine().System<qe::TweenManager>().Scale(image->GetTransform(), 0, kPopSeconds);
    // Accept and Refuse animate the images in this list, so a removed digit must leave it or it
    // would swell back into view.
    std::erase(allActiveNumbersInCells, qe::Weak<qe::Image>(image));
  }
}

void ParentalGate::OnAllClearButtonPressed() {
  for (int cell = 0; cell < static_cast<int>(listOfCells.size()); ++cell)
    if (qe::Image* image = DigitImageOfCell(cell)) {
      // A pop still running would scale the image up again after it has been set to 0.
      GetEngine().System<qe::TweenManager>().Kill(image->GetTransform());
      image->SetEnabled(false);
      image->GetTransform().SetLocalScale({0, 0, 1});
    }
  allActiveNumbersInCells.clear();
  listOfNumbers.clear();
  currentCellToFill = 0;
}

void ParentalGate::OnCloseButtonPressed() {
  if (isClosingPopup) return;
  Play(clickSound);
  // Closing counts as a failure. The flag has to be set before hiding, which may read it at once
  // when there is no canvas group.
  isfailedParentalGate = true;
  HideParentalGate();
}

qe::Routine ParentalGate::Check() {
  // Lives in the routine's frame, so input stays off through the waits and the whole verdict, the
  // success callback included.
  InputSwitch inputOff(GetEngine());
  co_await qe::Seconds(kCheckDelay);
  int year = 0;
  // The digits 1, 9, 9, 0 build up as 1, 19, 199, 1990.
  for (int digit : listOfNumbers) year = year * 10 + digit;
  const double now = GetEngine().System<quillory::platform::WallClock>().UnixSeconds();
  if (IsAdult(AgeIn(static_cast<std::int16_t>(year), now)))
    co_await Accept();
  else
    co_await Refuse();
}

qe::Routine ParentalGate::Accept() {
  Play(rightSound);
  auto& tweens = GetEngine().System<qe::TweenManager>();
  // Loops over a copy because it waits inside the loop, and clearing the cells meanwhile would
  // invalidate the iterators of the real list.
  for (const auto& weak : std::vector(allActiveNumbersInCells))
    if (qe::Image* image = weak.Get()) {
      co_await tweens.Scale(image->GetTransform(), kSwellScale, kSwellSeconds).Completion();
      // Fetched again, as the image may have been destroyed during the wait. The shrinking is not
      // awaited, so it overlaps the next digit's swell.
      if (qe::Image* still = weak.Get()) tweens.Scale(still->GetTransform(), 1, kSwellSeconds);
    }
  co_await qe::Seconds(kVerdictPause);
  HideParentalGate();
  if (auto success = onSuccess_) success();
}

qe::Routine ParentalGate::Refuse() {
  Play(wrongSound);
  auto& tweens = GetEngine().System<qe::TweenManager>();
  for (const auto& weak : allActiveNumbersInCells)
    if (qe::Image* image = weak.Get())
      if (auto* rect = image->GetGameObject().GetComponent<qe::RectTransform>()) {
        // The shake is built from this position and its last step returns to it, so the digit does
        // not drift. The sequences start together, since nothing in the loop waits.
        const qe::Vec2 place = rect->anchoredPosition;
        tweens.NewSequence()
            .Append(tweens.MoveAnchored(*rect, place + qe::Vec2{kShakeDistance, 0}, kShakeSeconds))
            .Append(tweens.MoveAnchored(*rect, place - qe::Vec2{kShakeDistance, 0}, kShakeSeconds))
            .Append(tweens.MoveAnchored(*rect, place, kShakeSeconds));
      }
  // Covers the three steps of the shake and a pause: 3 * 0.1 + 1 = 1.3 s.
  co_await qe::Seconds(3 * kShakeSeconds + kVerdictPause);
  isfailedParentalGate = true;
  HideParentalGate();
}

}  // namespace StageUtils
