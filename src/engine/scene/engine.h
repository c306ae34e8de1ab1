// The engine: scenes, objects, the frame loop, time and the systems of each phase.
//
// One frame runs: input → Start/Update → routines → tweens and animation → LateUpdate →
// end-of-frame waits → render → deferred destruction → pending scene load → cleanup.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/result.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/system.h"

namespace qe {

struct FrameTime {
  double time = 0;      // scaled seconds since the engine started
  float deltaTime = 0;  // scaled seconds of this frame
  double unscaledTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  std::int64_t frameCount = 0;  // frames begun so far (1 during the first frame)
};

struct ScreenInfo {
  int width = 1920;   // pixels
  int height = 1080;  // pixels
  float dpi = 160;
};

// Where scenes come from: the scene documents, or scenes built in code by tests.
class SceneSource {
 public:
  virtual ~SceneSource() = default;
  virtual bool Has(std::string_view name) const = 0;
  // Reads and checks the scene. Returns what creates its objects in a new scene, or the message that
  // names what is wrong (the current scene then stays).
  virtual Result<std::function<void(Scene&)>> Prepare(std::string_view name) = 0;
};

class Engine {
 public:
  explicit Engine(std::unique_ptr<Clock> clock = std::make_unique<VirtualClock>());
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The most recently created engine still alive (the one the game runs on).
  static Engine& Current();
  static bool HasCurrent();

  // Runs one whole frame.
  void RunFrame();
  void RunFrames(int count);
  // Runs frames until `seconds` of scaled time have passed.
  void RunFor(double seconds);
  bool InFrame() const { return inFrame_; }
  FramePhase Phase() const { return phase_; }

  const FrameTime& Time() const { return time_; }
  void SetTimeScale(float scale) { time_.timeScale = scale; }
  Clock& GetClock() { return *clock_; }

  ScreenInfo& Screen() { return screen_; }

  // Objects.
  Scene& ActiveScene() { return *activeScene_; }
  Scene& PersistentScene() { return *persistentScene_; }
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  // Deferred to the end of the frame (at once when called outside a frame).
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  void DontDestroyOnLoad(GameObject* object);
  // The first active object with this name, in the active scene and then the persistent one.
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindObjectsWithTag(std::string_view tag) const;
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> found;
    for (Component* c : components_)
      if (auto* t = dynamic_cast<T*>(c); t && c->IsActiveAndEnabled() && !c->IsDestroyPending()) found.push_back(t);
    return found;
  }
  template <class T>
  T* FindObjectOfType() const {
    for (Component* c : components_)
      if (auto* t = dynamic_cast<T*>(c); t && c->IsActiveAndEnabled() && !c->IsDestroyPending()) return t;
    return nullptr;
  }

  // Scenes.
  void SetSceneSource(SceneSource* source) { sceneSource_ = source; }
  SceneSource* GetSceneSource() const { return sceneSource_; }
  bool SceneExists(std::string_view name) const;
  // Replaces the active scene at the end of the current frame (at once outside a frame). An unknown
  // scene, and outside a frame a refused one, is logged and refused with its message, and the current
  // scene stays. A refusal at the end of the frame is logged only.
  Status LoadScene(std::string_view name);
  // Replaces the active scene at the end of the next frame; the operation is done from then on.
  // Returns null for an unknown scene.
  AsyncOperationPtr LoadSceneAsync(std::string_view name);
  Event<Scene&> onSceneLoaded;

  // Asks the application to end. The engine itself goes on; whatever runs its frames (the game
  // binary's loops) stops after the frame in which it was asked, and the process ends normally.
  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // Application focus (true: going to the background).
  void SetApplicationPaused(bool paused);
  bool ApplicationPaused() const { return paused_; }
  Event<bool> onApplicationPause;

  // Systems, created on first use with a `T(Engine&)` constructor.
  template <class T>
  T& System() {
    auto it = systemIndex_.find(typeid(T));
    if (it != systemIndex_.end()) return static_cast<T&>(*it->second);
    auto owned = std::make_unique<T>(*this);
    T& system = *owned;
    systemIndex_.emplace(typeid(T), owned.get());
    systems_.push_back(std::move(owned));
    return system;
  }
  template <class T>
  T* FindSystem() const {
    auto it = systemIndex_.find(typeid(T));
    return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // Called by the scene graph.
  void RegisterComponent(Component& component);
  void NotifyDeactivated(GameObject& object);

 private:
  void RunPhase(FramePhase phase);
  void RunStartsAndUpdates();
  void RunLateUpdates();
  void FlushDestroyed();
  void DestroyNow(GameObject& object);
  void DestroyNow(Component& component);
  // Every object of the scene, the last root first.
  void DestroyAllObjects(Scene& scene);
  Status ApplyPendingLoad();
  void CompactComponents();

  std::unique_ptr<Clock> clock_;
  FrameTime time_;
  ScreenInfo screen_;
  Engine* previousCurrent_;
  bool inFrame_ = false;
  bool paused_ = false;
  bool quitRequested_ = false;
  FramePhase phase_ = FramePhase::Cleanup;

  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::unordered_map<std::type_index, EngineSystem*> systemIndex_;

  std::unique_ptr<Scene> activeScene_;
  std::unique_ptr<Scene> persistentScene_;
  std::vector<Component*> components_;  // creation order; null where destroyed until compaction
  std::vector<Weak<GameObject>> destroyQueue_;
  std::vector<Weak<Component>> destroyComponentQueue_;

  SceneSource* sceneSource_ = nullptr;
  std::string pendingScene_;
  AsyncOperationPtr pendingOperation_;
  int pendingDelayFrames_ = 0;
};

// Shorthands on the current engine.
inline void Destroy(GameObject* object) { Engine::Current().Destroy(object); }
inline void Destroy(Component* component) { Engine::Current().Destroy(component); }

}  // namespace qe
