/*
 * Turns SDL events into front-end events, and Deliver passes those on to the engine's input and
 * pause state. Mouse and touch become one pointer: the translator remembers whether the left
 * button is down and which finger is tracked, and ignores the mouse while a finger is down. Events
 * must therefore be translated in the order they arrive, through the same translator. Positions
 * come out in pixels from both sources.
 */
#include "engine/video/sdl_input.h"

#include "engine/input/input_system.h"
#include "engine/scene/engine.h"

namespace qe {

using Kind = FrontEndEvent::Kind;

std::optional<FrontEndEvent> SdlEventTranslator::Translate(const SDL_Event& event, float pixelsPerPoint, Vec2 pixels) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // SDL also reports touches as mouse events under this id; taking them too would count each
      // touch twice.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || fingerDown_) break;
      mouseDown_ = event.type == SDL_MOUSEBUTTONDOWN;
      // The mouse is reported in points: x = 100 at 2 pixels per point becomes 200.
      return FrontEndEvent{
          mouseDown_ ? Kind::PointerDown : Kind::PointerUp,
          Vec2{static_cast<float>(event.button.x), static_cast<float>(event.button.y)} * pixelsPerPoint};
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID || fingerDown_) break;
      // A move without the button after a press whose release never arrived (it happened outside
      // the window): the release is passed on here, where the pointer is seen again.
      const bool releasedUnseen = mouseDown_ && !(event.motion.state & SDL_BUTTON_LMASK);
      if (releasedUnseen) mouseDown_ = false;
      return FrontEndEvent{
          releasedUnseen ? Kind::PointerUp : Kind::PointerMove,
          Vec2{static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)} * pixelsPerPoint};
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return Finger(event.tfinger, pixels);
    case SDL_KEYDOWN:
      // Key repeats are dropped, so holding the key down gives one BackKey.
      if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
        return FrontEndEvent{Kind::BackKey, {}};
      break;
    case SDL_WINDOWEVENT:
      return Window(event.window);
    case SDL_APP_WILLENTERBACKGROUND:
      return LosePointer();
    case SDL_APP_DIDENTERFOREGROUND:
      return FrontEndEvent{Kind::Resume, {}};
    case SDL_QUIT:
      return FrontEndEvent{Kind::Quit, {}};
    default:
      break;
  }
  return std::nullopt;
}

std::optional<FrontEndEvent> SdlEventTranslator::Window(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
      return LosePointer();
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
      return FrontEndEvent{Kind::Resume, {}};
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return FrontEndEvent{Kind::Resized, {}};
    case SDL_WINDOWEVENT_CLOSE:
      return FrontEndEvent{Kind::Quit, {}};
    default:
      return std::nullopt;
  }
}

// Forgets both presses, so a later mouse move is not taken for an unseen release, and the old
// finger's remaining events are ignored.
FrontEndEvent SdlEventTranslator::LosePointer() {
  mouseDown_ = false;
  fingerDown_ = false;
  return FrontEndEvent{Kind::Pause, {}};
}

bool SdlEventTranslator::IsTrackedFinger(const SDL_TouchFingerEvent& event) const {
  // Finger ids are compared together with their touch device.
  return fingerDown_ && event.touchId == touch_ && event.fingerId == finger_;
}

std::optional<FrontEndEvent> SdlEventTranslator::Finger(const SDL_TouchFingerEvent& event, Vec2 pixels) {
  // SDL gives finger positions as fractions of the window: 0.5 across 1080 pixels is 540.
  const Vec2 position{event.x * pixels.x, event.y * pixels.y};
  if (event.type == SDL_FINGERDOWN) {
    // A second finger is ignored until the tracked one lifts; its own moves and release then fail
    // the check below.
    if (fingerDown_) return std::nullopt;
    fingerDown_ = true;
    touch_ = event.touchId;
    finger_ = event.fingerId;
    return FrontEndEvent{Kind::PointerDown, position};
  }
  if (!IsTrackedFinger(event)) return std::nullopt;
  if (event.type == SDL_FINGERUP) {
    fingerDown_ = false;
    return FrontEndEvent{Kind::PointerUp, position};
  }
  return FrontEndEvent{Kind::PointerMove, position};
}

void Deliver(const FrontEndEvent& event, Engine& engine) {
  switch (event.kind) {
    case Kind::PointerDown:
      engine.System<InputSystem>().InjectPointerDown(event.position);
      break;
    case Kind::PointerMove:
      engine.System<InputSystem>().InjectPointerMove(event.position);
      break;
    case Kind::PointerUp:
      engine.System<InputSystem>().InjectPointerUp(event.position);
      break;
    case Kind::BackKey:
      engine.System<InputSystem>().InjectBackKey();
      break;
    case Kind::Pause:
    case Kind::Resume:
      // Whatever a press held when the app loses the pointer is let go; its release won't come.
      if (event.kind == Kind::Pause) engine.System<InputSystem>().InjectPointerLost();
      // Several window events lead to the same Pause or Resume, for instance losing the focus and
      // being minimised, so the engine is told only when its state really changes.
      if (engine.ApplicationPaused() != (event.kind == Kind::Pause))
        engine.SetApplicationPaused(event.kind == Kind::Pause);
      break;
    case Kind::Resized:
    // Neither is input, so nothing in the engine changes here.
    case Kind::Quit:
      break;
  }
}

}  // namespace qe
