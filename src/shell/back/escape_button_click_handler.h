// The device's back key (Escape on the desktop), turned into one event, `OnBackButtonClicked`, at
// most once every `FrameDelta` seconds. One handler lives on "[Escape Button Click Handler]" for the
// whole run (prefab "EscapeButtonClickHandler"); a second copy destroys its own object.
//
// A press counts when, in its frame, more than 0.6 s of frame time have passed since the last press
// that counted (or since the handler was created), interface input is on (an EventSystem is active
// and enabled) and no scene change covers the screen (the transition's cover catches touches from the
// start of a change to its end; a press then would act on the page that is being left). A press that
// does not count is dropped and does not restart the 0.6 s.
//
// Subscribing: a subscription belongs to a component.
//
//     subscription_ = EscapeButtonClickHandler::Subscribe(*this, [this] { Back(); });
//     ...
//     EscapeButtonClickHandler::Unsubscribe(subscription_);   // in OnDestroy
//
// The callback runs only while its owner exists: never once the owner is destroyed (from the Destroy
// call on, though the object goes at the end of the frame), even if it never unsubscribes, so `this`
// may be captured. Subscribers are called in the order in which they subscribed; a subscriber may
// subscribe or unsubscribe while the event runs (a new one is called from the next press on). The
// subscriptions are kept by the class, not by the handler, so a screen may subscribe before the
// handler exists.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/lifetime.h"
#include "engine/core/reentrant_list.h"
#include "engine/document/component_registry.h"
#include "engine/scene/component.h"

namespace Zarvino::stage_utils::BackButton {

class EscapeButtonClickHandler : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"EscapeButtonClickHandler"};
  static void Describe(qe::Fields<EscapeButtonClickHandler>& /*fields*/) {}

  static constexpr const char* kObjectName = "[Escape Button Click Handler]";
  static constexpr const char* kPrefabName = "EscapeButtonClickHandler";
  static constexpr float FrameDelta = 0.6f;  // NOLINT(readability-identifier-naming): the design's name

  using SubscriptionId = std::uint64_t;

  static SubscriptionId Subscribe(qe::Component& owner, std::function<void()> callback);
  // Ends one subscription; an unknown or already ended id does nothing.
  static void Unsubscribe(SubscriptionId id);

  // Calls every live subscriber once, in subscription order.
  static void OnBackButtonClicked();

  static qe::Weak<EscapeButtonClickHandler> _instance;
  static float _frameCounter;  // seconds of frame time since the last press that counted

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  bool duplicate_ = false;  // another one was live when this one was created
  struct Subscription {
    SubscriptionId id;
    qe::Weak<qe::Component> owner;
    std::function<void()> callback;
  };
  static qe::ReentrantList<Subscription>& Subscriptions();

  // Whether a press in this frame may raise the event (apart from the 0.6 s).
  bool InputIsOpen() const;

  bool pressedThisFrame_ = false;
};

}  // namespace Zarvino::stage_utils::BackButton
