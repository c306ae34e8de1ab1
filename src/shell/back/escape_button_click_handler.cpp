/*
 * Turns presses of the back key into calls to subscribers. The input system's callback only sets a
 * flag; Update takes the flag, applies the conditions and then runs the event. The list of
 * subscriptions and the clock are static, while the flag belongs to the one live handler.
 */
#include "shell/back/escape_button_click_handler.h"

#include <utility>

#include "engine/input/input_system.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "shell/scene_transition.h"

namespace Zarvino::stage_utils::BackButton {

qe::Weak<EscapeButtonClickHandler> EscapeButtonClickHandler::_instance;
float EscapeButtonClickHandler::_frameCounter = 0;

namespace {

// The scene transition's cover catches touches exactly while a change runs.
bool SceneChangeCoversTheScreen() {
  const StageUtils::SceneTransition* transition = StageUtils::SceneTransition::_internalInstance.Get();
  if (!transition || !transition->IsActiveAndEnabled()) return false;
  // A missing or disabled transition, or one without a cover image, counts as no scene change.
  const qe::Image* cover = transition->imageForTransition();
  return cover && cover->raycastTarget;
}

}  // namespace

qe::ReentrantList<EscapeButtonClickHandler::Subscription>& EscapeButtonClickHandler::Subscriptions() {
  // Built on the first call, so it is ready whatever the order in which static objects are
  // initialised.
  static qe::ReentrantList<Subscription> subscriptions;
  return subscriptions;
}

EscapeButtonClickHandler::SubscriptionId EscapeButtonClickHandler::Subscribe(qe::Component& owner,
                                                                             std::function<void()> callback) {
  static SubscriptionId lastId = 0;
  // Clears out entries whose owners went away without unsubscribing, so they don't pile up.
  Subscriptions().RemoveIf([](const Subscription& s) { return !s.owner; });
  // Ids start at 1, so a subscriber's initial 0 never matches an entry.
  Subscriptions().Add({++lastId, qe::Weak<qe::Component>(owner), std::move(callback)});
  return lastId;
}

void EscapeButtonClickHandler::Unsubscribe(SubscriptionId id) {
  Subscriptions().RemoveIf([id](const Subscription& s) { return s.id == id || !s.owner; });
}

void EscapeButtonClickHandler::OnBackButtonClicked() {
  Subscriptions().ForEach([](const Subscription& s) {
    const qe::Component* owner = s.owner.Get();
    if (owner && !owner->IsDestroyPending()) s.callback();
  });
}

void EscapeButtonClickHandler::Start() {
  // Finishes what Awake put off for a duplicate created outside a frame.
  if (duplicate_) GetEngine().Destroy(&GetGameObject());
}

void EscapeButtonClickHandler::Awake() {
  if (EscapeButtonClickHandler* live = _instance.Get(); live && live != this) {
    // Outside a frame the engine would destroy the object at once, in the middle of its creation.
    if (GetEngine().InFrame())
      GetEngine().Destroy(&GetGameObject());
    else
      duplicate_ = true;
    // A duplicate leaves before it takes `_instance`, resets the shared clock or listens to the
    // key.
    return;
  }
  _instance = this;
  _frameCounter = 0;
  GetEngine().DontDestroyOnLoad(&GetGameObject());
  GetEngine().System<qe::InputSystem>().ListenToBackKey(*this, [this] { pressedThisFrame_ = true; });
}

bool EscapeButtonClickHandler::InputIsOpen() const {
  return qe::EventSystem::Current(GetEngine()) != nullptr && !SceneChangeCoversTheScreen();
}

void EscapeButtonClickHandler::Update() {
  // The clock is shared, so a duplicate still waiting to be destroyed must not advance it too.
  if (_instance.Get() != this) return;
  _frameCounter += GetEngine().Time().unscaledDeltaTime;
  // The flag is cleared before the checks, so a refused press is not kept for a later frame. A
  // press at 0.4 s is lost; one at 0.7 s counts, because the first did not reset the clock.
  const bool pressed = std::exchange(pressedThisFrame_, false);
  if (!pressed || !InputIsOpen() || _frameCounter <= FrameDelta) return;
  OnBackButtonClicked();
  _frameCounter = 0;
}

}  // namespace Zarvino::stage_utils::BackButton
