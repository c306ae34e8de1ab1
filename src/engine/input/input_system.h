// Pointer and back-key input. The desktop front end and bots inject events; they queue up and are
// dispatched in order in the Input phase of the next frame. One pointer: a press while pressed and a
// release while not pressed are ignored.
//
// Each pointer event is ray-cast (raycast.h) and goes, in this order:
//   - to handlers (pointer_events.h): a press to the handlers of the hit object or of its nearest
//     ancestor with any pointer handler, which takes the press; drags and the release to the object
//     that took the press, wherever the pointer is; then a click to it when the release's hit leads
//     to that same object;
//   - to the scene-wide listeners, with every event (moves, drags, presses, releases and clicks) and
//     the hit object in the event data.
// Handlers and listeners whose component is destroyed, disabled or on an inactive object are skipped.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/input/owned_listeners.h"
#include "engine/scene/system.h"
#include "engine/ui/pointer_events.h"

namespace qe {

class InputSystem final : public EngineSystem {
 public:
  using ListenerId = std::uint64_t;

  explicit InputSystem(Engine& engine) : engine_(engine) {}

  void InjectPointerDown(Vec2 screen) { queue_.push_back({Kind::Down, screen}); }
  void InjectPointerMove(Vec2 screen) { queue_.push_back({Kind::Move, screen}); }
  void InjectPointerUp(Vec2 screen) { queue_.push_back({Kind::Up, screen}); }
  // The front end lost the pointer (the window lost focus, the app went to the background): a held
  // press ends where the pointer was last seen, as a release without a click, so whatever it dragged
  // is let go instead of waiting for a release that will never come.
  void InjectPointerLost() { queue_.push_back({Kind::Lost, {}}); }
  void InjectBackKey() { queue_.push_back({Kind::Back, {}}); }
  std::size_t QueuedEvents() const { return queue_.size(); }
  bool PointerPressed() const { return pressed_; }

  // Every pointer event of the scenes, while `owner` is active and enabled; dropped with the owner.
  ListenerId ListenToPointer(Component& owner, std::function<void(const PointerEventData&)> callback);
  // Every back-key press, on the same terms.
  ListenerId ListenToBackKey(Component& owner, std::function<void()> callback);
  void StopListening(ListenerId id);

  void RunPhase(FramePhase phase) override;
  void OnComponentDestroyed(Component& component) override;

 private:
  enum class Kind { Down, Move, Up, Lost, Back };
  struct Queued {
    Kind kind;
    Vec2 position;
  };
  PointerEventData EventAt(PointerEventType type, Vec2 position);
  void Press(Vec2 position);
  void Move(Vec2 position);
  void Release(Vec2 position, bool mayClick = true);

  Engine& engine_;
  std::vector<Queued> queue_;
  OwnedListeners<const PointerEventData&> pointerListeners_;
  OwnedListeners<> backKeyListeners_;
  ListenerId lastId_ = 0;

  bool pressed_ = false;
  Weak<GameObject> pressObject_;
  Vec2 pressPosition_;
  Vec2 lastPosition_;
  bool hasLastPosition_ = false;
};

}  // namespace qe
