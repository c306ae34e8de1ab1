// Engine systems: the services that run a phase of every frame (input, routines, tweens, drawing,
// storage). A system is created on first use by `Engine::System<T>()` and lives as long as the engine.
#pragma once

namespace qe {

class Component;
class Engine;
class GameObject;

// The phases of one frame, in the order they run.
enum class FramePhase {
  Input,       // queued pointer and key events are dispatched
  Update,      // Start, then Update of every active component
  Routines,    // routines whose wait is over resume
  Animation,   // tweens, skeletons, particles advance
  LateUpdate,  // LateUpdate of every active component
  EndOfFrame,  // routines waiting for the end of the frame resume
  Render,      // the frame is drawn
  Cleanup,     // after deferred destruction and scene loads: storage flushes
};

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void RunPhase(FramePhase /*phase*/) {}
  // The object left the active hierarchy (called for every object of the subtree that did).
  virtual void OnObjectDeactivated(GameObject& /*object*/) {}
  // The component is being destroyed; weak handles to it still read as present during the call.
  virtual void OnComponentDestroyed(Component& /*component*/) {}
};

}  // namespace qe
