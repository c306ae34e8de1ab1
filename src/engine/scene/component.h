// Behaviour attached to a scene object. The engine calls the lifecycle hooks in this order:
//
//   Awake      once, when the component exists and its object is active in the hierarchy
//              (at AddComponent, or at the first activation of an inactive object);
//   OnEnable   right after Awake, and each time it becomes active and enabled again;
//   Start      once, in the update phase of the first frame in which it is active and enabled,
//              before any Update of that frame;
//   Update     every frame while active and enabled (components created during the update phase
//              get their first Update on the next frame);
//   LateUpdate every frame after routines, tweens and animations, while active and enabled;
//   OnDisable  when it stops being active and enabled (deactivated, disabled or destroyed);
//   OnDestroy  at the end of the frame in which it (or its object) was destroyed, if it was awoken.
#pragma once

#include "engine/core/lifetime.h"

namespace qe {

class Engine;
class GameObject;
class Transform;

class Component : public Lifetime {
 public:
  ~Component() override = default;

  GameObject& GetGameObject() const { return *owner_; }
  Transform& GetTransform() const;
  Engine& GetEngine() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  // True from the Destroy call until the object is gone at the end of the frame.
  bool IsDestroyPending() const;

  // Called on every active component when the application goes to the background (true) and back.
  virtual void OnApplicationPause(bool /*paused*/) {}

 protected:
  Component() = default;
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Engine;
  friend class GameObject;
  void Activate();    // awake if needed, then enable if enabled
  void Deactivate();  // disable if it was enabled

  GameObject* owner_ = nullptr;
  std::size_t slot_ = 0;  // index in the engine's component list
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;
  bool started_ = false;
  bool destroyPending_ = false;
};

}  // namespace qe
