// The library's birth-year gate: a keypad for a four-digit year of birth that lets an adult through
// (aged 18 to 99 this calendar year). No screen of the app opens it; a scene binds its operations
// to its keys, clear buttons and close button.
//
// The age is the calendar year of today's UTC date (the wall clock) minus the year typed. While a
// year is checked, interface input is off (the "EventSystem" object's component); it comes back when
// the check ends, and also when the gate is destroyed in the middle of one. The back key closes the
// gate, as its close button does, only while it is shown.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/render/sprite.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "shell/back/escape_button_click_handler.h"

namespace StageUtils {

class ParentalGate : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"ParentalGate"};
  static void Describe(qe::Fields<ParentalGate>& fields) {
    fields.Field("listOfCells", &ParentalGate::listOfCells)
        .Field("exitDarkLayer", &ParentalGate::exitDarkLayer)
        .Field("Shelf", &ParentalGate::Shelf)
        .Field("wrongSound", &ParentalGate::wrongSound)
        .Field("rightSound", &ParentalGate::rightSound)
        .Field("clickSound", &ParentalGate::clickSound)
        .Field("numberSound", &ParentalGate::numberSound)
        .Field("parentalGateTitle", &ParentalGate::parentalGateTitle)
        .Field("allNumbers_0_9", &ParentalGate::allNumbers_0_9);
  }

  // NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming): the design's names
  using _CalbackOnSuccess = std::function<void()>;
  using _CalbackOnFailure = std::function<void()>;
  // NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

  static constexpr int kDigits = 4;
  static constexpr int kYoungestAge = 18;
  static constexpr int kOldestAge = 99;
  static constexpr const char* kTitleName = "/parental_gate_title";
  static constexpr const char* kFallbackLanguage = "English";

  std::vector<qe::Weak<qe::GameObject>> listOfCells;  // each with its digit image as first child
  std::vector<qe::Weak<qe::Image>> allActiveNumbersInCells;
  std::vector<int> listOfNumbers;
  int currentCellToFill = 0;
  qe::Weak<qe::Image> exitDarkLayer;  // takes taps while the gate is up
  qe::Weak<qe::RectTransform> Shelf;  // the panel
  qe::AudioClipRef wrongSound;
  qe::AudioClipRef rightSound;
  qe::AudioClipRef clickSound;
  qe::AudioClipRef numberSound;
  qe::Weak<qe::Image> parentalGateTitle;
  bool isfailedParentalGate = false;
  bool isClosingPopup = false;
  std::vector<qe::SpriteRef> allNumbers_0_9;
  bool isPopupShown = false;

  static qe::Weak<ParentalGate> _instance;

  // The age of someone born in `year`, in the calendar year (UTC) of `unixSeconds`.
  static int AgeIn(int year, double unixSeconds);
  static bool IsAdult(int age) { return age >= kYoungestAge && age <= kOldestAge; }

  bool IsPopupShown() const { return isPopupShown; }
  bool IsShown() const { return isPopupShown; }

  void ShowParentalGate(_CalbackOnSuccess onSuccess, _CalbackOnFailure onFailure);
  void HideParentalGate();
  void OnNumberPressed(int digit);
  void OnClearButtonPressed();
  void OnAllClearButtonPressed();
  void OnCloseButtonPressed();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  class InputSwitch;

  qe::Routine Check();
  qe::Routine Accept();
  qe::Routine Refuse();
  void LoadTitle();
  void Play(const qe::AudioClipRef& clip);
  void LayOut();
  qe::Image* DigitImageOfCell(int cell) const;

  std::map<int, qe::SpriteRef> numbers_;
  qe::Weak<qe::AudioSource> audio_;
  _CalbackOnSuccess onSuccess_;
  _CalbackOnFailure onFailure_;
  qe::Event<>::Id languageListener_ = 0;
  Zarvino::stage_utils::BackButton::EscapeButtonClickHandler::SubscriptionId backKey_ = 0;
};

}  // namespace StageUtils
