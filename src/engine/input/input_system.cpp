/*
 * Queues injected input and turns it into pointer events for handlers and listeners once per
 * frame. RunPhase takes the queue and passes each entry to Press, Move or Release, which build
 * their data through EventAt and send it to the handlers first, then to the listeners. The press
 * flag, the pressed object and the last position carry over between events and frames, so the
 * order of events decides what each one means.
 */
#include "engine/input/input_system.h"

#include <utility>

#include "engine/input/raycast.h"
#include "engine/scene/engine.h"

namespace qe {
namespace {

// A component waiting to be destroyed may still be enabled, so both conditions are checked.
bool IsLive(const Component& c) { return c.IsActiveAndEnabled() && !c.IsDestroyPending(); }

bool HasPointerHandler(const GameObject& object) {
  for (const auto& owned : object.Components()) {
    const Component* c = owned.get();
    if (!IsLive(*c)) continue;
    if (dynamic_cast<const PointerDownHandler*>(c) || dynamic_cast<const DragHandler*>(c) ||
        dynamic_cast<const PointerUpHandler*>(c) || dynamic_cast<const PointerClickHandler*>(c))
      return true;
  }
  return false;
}

// The hit object or its nearest ancestor with a pointer handler.
GameObject* HandlerObjectFor(GameObject* hit) {
  // HasPointerHandler counts live components only, so an object whose handlers are all disabled
  // lets the press pass on to its ancestors.
  for (Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->Parent())
    if (HasPointerHandler(t->GetGameObject())) return &t->GetGameObject();
  return nullptr;
}

// Calls `method` on each live component of the target implementing `Handler`, in component order.
template <class Handler>
void Send(GameObject* target, void (Handler::*method)(const PointerEventData&), const PointerEventData& data) {
  if (!target) return;
  // The receivers are collected as weak references before any call, because a handler may add or
  // destroy components of the target. Each one is checked again just before its turn, so a handler
  // disabled or destroyed by an earlier one is skipped.
  std::vector<Weak<Component>> receivers;
  for (const auto& owned : target->Components())
    if (dynamic_cast<Handler*>(owned.get())) receivers.emplace_back(owned.get());
  for (const auto& weak : receivers)
    if (Component* c = weak.Get(); c && IsLive(*c)) (dynamic_cast<Handler*>(c)->*method)(data);
}

}  // namespace

InputSystem::ListenerId InputSystem::ListenToPointer(Component& owner,
                                                     std::function<void(const PointerEventData&)> callback) {
  // Both listener lists draw from one counter, so an id is found in at most one of them and
  // StopListening can try them in turn.
  pointerListeners_.Add(++lastId_, owner, std::move(callback));
  return lastId_;
}

InputSystem::ListenerId InputSystem::ListenToBackKey(Component& owner, std::function<void()> callback) {
  backKeyListeners_.Add(++lastId_, owner, std::move(callback));
  return lastId_;
}

void InputSystem::StopListening(ListenerId id) {
  if (!pointerListeners_.Remove(id)) backKeyListeners_.Remove(id);
}

void InputSystem::OnComponentDestroyed(Component& component) {
  pointerListeners_.RemoveOwnedBy(component);
  backKeyListeners_.RemoveOwnedBy(component);
}

void InputSystem::RunPhase(FramePhase phase) {
  if (phase != FramePhase::Input) return;
  // Emptying the queue first also keeps this loop valid, since an injection during dispatch would
  // otherwise grow the vector being walked.
  const std::vector<Queued> events = std::exchange(queue_, {});  // events injected now wait a frame
  for (const Queued& event : events) {
    switch (event.kind) {
      case Kind::Down:
        Press(event.position);
        break;
      case Kind::Move:
        Move(event.position);
        break;
      case Kind::Up:
        Release(event.position);
        break;
      case Kind::Lost:
        // The queued position of a Lost event is only a placeholder. While a press is held,
        // lastPosition_ has been set at the latest by that press.
        Release(lastPosition_, false);
        break;
      case Kind::Back:
        backKeyListeners_.Invoke();
        break;
    }
  }
}

// Call this once per event: it computes the delta and then moves lastPosition_. From (10, 10) to
// (13, 14) the delta is (3, 4), but a second call at the same point would give zero. The very
// first event has no earlier position and also gets zero.
PointerEventData InputSystem::EventAt(PointerEventType type, Vec2 position) {
  const RaycastHit hit = Raycast(engine_, position);
  PointerEventData data;
  data.type = type;
  data.position = position;
  data.delta = hasLastPosition_ ? position - lastPosition_ : Vec2{};
  data.pressPosition = pressPosition_;
  data.worldPosition = hit.worldPoint;
  data.hitObject = hit.object;
  data.pressObject = pressObject_;
  lastPosition_ = position;
  hasLastPosition_ = true;
  return data;
}

void InputSystem::Press(Vec2 position) {
  if (pressed_) return;
  pressed_ = true;
  // Set before EventAt, which copies it into the event data.
  pressPosition_ = position;
  PointerEventData data = EventAt(PointerEventType::Down, position);
  GameObject* target = HandlerObjectFor(data.hitObject.Get());
  pressObject_ = target;
  // EventAt filled this in before the new target was known, so it is set again here.
  data.pressObject = target;
  Send(target, &PointerDownHandler::OnPointerDown, data);
  pointerListeners_.Invoke(data);
}

void InputSystem::Move(Vec2 position) {
  const PointerEventData data = EventAt(pressed_ ? PointerEventType::Drag : PointerEventType::Move, position);
  if (pressed_) Send(pressObject_.Get(), &DragHandler::OnDrag, data);
  pointerListeners_.Invoke(data);
}

void InputSystem::Release(Vec2 position, bool mayClick) {
  if (!pressed_) return;
  // Cleared before anything is sent, so PointerPressed() is already false inside the release
  // handlers.
  pressed_ = false;
  PointerEventData data = EventAt(PointerEventType::Up, position);
  // The object under the release is worked out before the handlers run, so what they move or hide
  // does not change where the release landed.
  GameObject* releasedOn = HandlerObjectFor(data.hitObject.Get());
  Send(pressObject_.Get(), &PointerUpHandler::OnPointerUp, data);
  pointerListeners_.Invoke(data);
  // The weak reference is read again because the release may have destroyed the object, which then
  // gets no click. The handler objects are compared, not the raw hits: pressing one child of a
  // button and releasing on another still clicks the button.
  if (GameObject* pressed = pressObject_.Get(); mayClick && pressed && pressed == releasedOn) {
    data.type = PointerEventType::Click;
    Send(pressed, &PointerClickHandler::OnPointerClick, data);
    pointerListeners_.Invoke(data);
  }
  pressObject_ = nullptr;
}

}  // namespace qe
