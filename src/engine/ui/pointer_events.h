// Pointer events and the handler interfaces a component implements to receive them. The input module
// dispatches them (engine/input/input_system.h): the press goes to the handlers of the hit object or
// of its nearest ancestor that has any of these handlers; drags and the release go to the object that
// took the press; a click is a release whose hit leads to that same object.
#pragma once

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/scene/game_object.h"

namespace qe {

enum class PointerEventType {
  Down,
  Move,  // the pointer moved while not pressed (scene-wide listeners only)
  Drag,  // the pointer moved while pressed
  Up,
  Click,
};

struct PointerEventData {
  PointerEventType type = PointerEventType::Down;
  Vec2 position;                 // screen pixels from the top-left corner, y down
  Vec2 delta;                    // movement since the previous pointer event
  Vec2 pressPosition;            // where the current (or last) press began
  Vec3 worldPosition;            // `position` through the main camera, on z = 0
  Weak<GameObject> hitObject;    // the topmost object under the pointer, if any
  Weak<GameObject> pressObject;  // the object that took the press, if any
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(const PointerEventData& eventData) = 0;
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

}  // namespace qe
