// Lets the back key press the scene's back button: while it exists it listens to the back-key
// event and calls BackButtonPrefab::OnBackPressed of the scene's button (the first live one), if
// the scene has one. It sits on the "BackButton" prefab beside the button it presses.
#pragma once

#include "engine/document/component_registry.h"
#include "engine/scene/component.h"
#include "shell/back/escape_button_click_handler.h"

class EscapeFunction : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"EscapeFunction"};

  void Back();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Zarvino::stage_utils::BackButton::EscapeButtonClickHandler::SubscriptionId subscription_ = 0;
};
