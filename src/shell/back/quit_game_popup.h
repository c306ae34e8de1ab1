// The quit confirmation: its panel (this component's rectangle) slides in from below over a darkened
// screen and asks whether to leave the app. Accept quits; decline and the back key slide it out.
//
// States: hidden → sliding in (the blackout catches every touch at once, `IsPopupShowed()` still
// false) → shown → sliding out (the blackout lets touches through at once, `IsPopupShowed()` true
// until the fade ends) → hidden. `IsPopupShowed()` changes only when the blackout's fade ends, so a
// back press during the slide-in neither hides the panel nor shows it again: ShowPopup() is ignored
// while the panel slides in, HidePopup() while it slides out.
#pragma once

#include <cstdint>

#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "shell/back/escape_button_click_handler.h"

namespace Zarvino::stage_utils::QuitGameScreen {

class QuitGamePopup : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"QuitGamePopup"};
  static void Describe(qe::Fields<QuitGamePopup>& fields) {
    fields.Field("acceptButton", &QuitGamePopup::acceptButton)
        .Field("declineButton", &QuitGamePopup::declineButton)
        .Field("blackout", &QuitGamePopup::blackout);
  }

  static constexpr const char* kPrefabName = "QuitGamePopup";
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kBlackoutAlpha = 0.5f;
  static constexpr float kHiddenHeights = -1.2f;  // the parked panel's y, in interface heights

  qe::Weak<qe::Button> acceptButton;
  qe::Weak<qe::Button> declineButton;
  qe::Weak<qe::Image> blackout;  // full screen; catches touches while the popup is up

  // The live popup, or null.
  static QuitGamePopup* Instance() { return _instance.Get(); }

  void ShowPopup();
  void HidePopup();
  // Quits the application (the accept button).
  void OnAcceptClick();
  bool IsPopupShowed() const { return _isPopupShowed; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  enum class Slide : std::uint8_t { None, In, Out };

  qe::RectTransform* Panel() const;
  // Slides the panel to `y` and fades the blackout to `alpha`; at the end of the fade the popup
  // counts as `showed`.
  void SlideTo(float y, float alpha, qe::Ease ease, bool showed, Slide slide);

  static qe::Weak<QuitGamePopup> _instance;
  bool _isPopupShowed = false;
  Slide slide_ = Slide::None;
  BackButton::EscapeButtonClickHandler::SubscriptionId backKey_ = 0;
};

}  // namespace Zarvino::stage_utils::QuitGameScreen
