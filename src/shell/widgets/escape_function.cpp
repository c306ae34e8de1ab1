/*
 * Ties a back-key subscription to the component's life: Start makes it and OnDestroy ends it.
 */
#include "shell/widgets/escape_function.h"

#include "engine/scene/engine.h"
#include "shell/widgets/back_button_prefab.h"

using Zarvino::stage_utils::BackButton::EscapeButtonClickHandler;

void EscapeFunction::Start() {
  subscription_ = EscapeButtonClickHandler::Subscribe(*this, [this] { Back(); });
}

// The callback holds a bare `this`, so it must not outlive the component.
void EscapeFunction::OnDestroy() { EscapeButtonClickHandler::Unsubscribe(subscription_); }

void EscapeFunction::Back() {
  const auto buttons = GetEngine().FindObjectsOfType<BackButtonPrefab>();
  if (!buttons.empty()) buttons.front()->OnBackPressed();
}
