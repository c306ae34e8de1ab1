/*
 * Moves objects, plays a sound and lets a sprite be dragged, each through a different engine
 * service: per-frame updates, a routine, a button's event and pointer events.
 * RegisterDemoComponents gives the registry their names and tunable fields.
 */
#include "app/demo/demo_components.h"

#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "engine/routine/start_routine.h"
#include "engine/routine/waits.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace quillory {

void DemoBob::Start() { baseY_ = GetTransform().LocalPosition().y; }

void DemoBob::Update() {
  const auto t = static_cast<float>(GetEngine().Time().time);
  qe::Vec3 p = GetTransform().LocalPosition();
  // With amplitude 0.25 and period 2, the object stands 0.25 above baseY_ at 0.5 s of engine time.
  // The phase comes from that shared time, not from Start, so bobs of equal period move in step.
  p.y = baseY_ + amplitude * std::sin(2 * qe::kPi * t / period);
  GetTransform().SetLocalPosition(p);
}

void DemoHop::Start() { qe::StartRoutine(*this, Hop()); }

qe::Routine DemoHop::Hop() {
  // Read once before the loop, so repeated hops return to the same place and don't add up. One
  // round lasts interval + 0.2 seconds, 1.7 by default.
  const qe::Vec3 home = GetTransform().LocalPosition();
  for (;;) {
    co_await qe::Seconds(interval);
    GetTransform().SetLocalPosition(home + qe::Vec3{0, height, 0});
    co_await qe::Seconds(0.2f);
    GetTransform().SetLocalPosition(home);
  }
}

void DemoSoundButton::OnEnable() {
  if (auto* button = GetGameObject().GetComponent<qe::Button>())
    listener_ = button->onClick.Add([this] {
      // The reference is weak: once the source is gone, a click plays nothing.
      if (qe::AudioSource* source = sound.Get()) source->Play();
    });
}

void DemoSoundButton::OnDisable() {
  // Pairs with OnEnable, since the listener captures `this` and would otherwise stay on the button
  // while this component is disabled.
  if (auto* button = GetGameObject().GetComponent<qe::Button>()) button->onClick.Remove(listener_);
}

void DemoDraggable::OnPointerDown(const qe::PointerEventData& eventData) {
  // Keeping the distance to the grabbed point stops the sprite from jumping its origin to the
  // pointer on the first drag.
  grabOffset_ = GetTransform().Position() - eventData.worldPosition;
  if (auto* renderer = GetGameObject().GetComponent<qe::SpriteRenderer>()) {
    restingLayer_ = renderer->sortingLayerName;
    renderer->sortingLayerName = "Drag";
  }
}

void DemoDraggable::OnDrag(const qe::PointerEventData& eventData) {
  GetTransform().SetPosition(eventData.worldPosition + grabOffset_);
}

void DemoDraggable::OnPointerUp(const qe::PointerEventData&) {
  if (auto* renderer = GetGameObject().GetComponent<qe::SpriteRenderer>(); renderer && !restingLayer_.empty())
    renderer->sortingLayerName = restingLayer_;
}

void RegisterDemoComponents(qe::ComponentRegistry& registry) {
  registry.Register<DemoBob>("DemoBob").Field("amplitude", &DemoBob::amplitude).Field("period", &DemoBob::period);
  registry.Register<DemoHop>("DemoHop").Field("interval", &DemoHop::interval).Field("height", &DemoHop::height);
  registry.Register<DemoSoundButton>("DemoSoundButton").Field("sound", &DemoSoundButton::sound);
  registry.Register<DemoDraggable>("DemoDraggable");
}

}  // namespace quillory
