// SDL events as the engine's input. One pointer: the mouse's left button, or the first finger down
// (other fingers are ignored until it lifts; mouse events SDL makes up from touches are dropped).
// Escape and the Android back key are the back key. Losing focus or being minimised pauses the
// application, getting focus back or being restored resumes it; closing the window quits.
#pragma once

#include <SDL.h>

#include <optional>

#include "engine/core/math.h"

namespace qe {

class Engine;

struct FrontEndEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, BackKey, Pause, Resume, Resized, Quit };
  Kind kind;
  Vec2 position;  // pointer events: screen pixels from the top-left corner

  bool operator==(const FrontEndEvent&) const = default;
};

class SdlEventTranslator {
 public:
  // The event for the engine, if any. `pixelsPerPoint` turns mouse coordinates (window points) into
  // drawable pixels; `pixels` is the drawable size (finger positions arrive as 0..1 of it).
  std::optional<FrontEndEvent> Translate(const SDL_Event& event, float pixelsPerPoint, Vec2 pixels);

 private:
  std::optional<FrontEndEvent> Window(const SDL_WindowEvent& event);
  std::optional<FrontEndEvent> Finger(const SDL_TouchFingerEvent& event, Vec2 pixels);
  bool IsTrackedFinger(const SDL_TouchFingerEvent& event) const;
  // The pause of a window that no longer has the pointer: a held mouse button or finger is
  // forgotten (the engine lets go of its press when the pause is delivered).
  FrontEndEvent LosePointer();

  bool fingerDown_ = false;
  bool mouseDown_ = false;  // the left button's press was passed on and its release not yet
  SDL_TouchID touch_ = 0;
  SDL_FingerID finger_ = 0;
};

// Hands the event to the engine: pointer and back-key events to its InputSystem, pause and resume
// to SetApplicationPaused (only when that changes). Resized and Quit are the front end's own.
void Deliver(const FrontEndEvent& event, Engine& engine);

}  // namespace qe
