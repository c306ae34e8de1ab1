/*
 * Runs the game frame by frame and owns the clock, the scenes and the systems. RunFrame advances
 * time, then calls component hooks and systems phase by phase, and leaves destruction and scene
 * loading to the end of the frame. Destroy and LoadScene therefore only queue work inside a frame,
 * but act at once outside one. Component loops go by index over a list whose destroyed entries
 * become null, and CompactComponents closes the gaps once those loops are over.
 */
#include "engine/scene/engine.h"

#include <cmath>

#include "engine/core/log.h"

namespace qe {
namespace {
Engine* g_current = nullptr;
}  // namespace

// The newest engine becomes the current one and its destructor restores the one before, so nested
// engines must be destroyed in reverse order of creation.
Engine::Engine(std::unique_ptr<Clock> clock)
    : clock_(std::move(clock)),
      previousCurrent_(g_current),
      activeScene_(std::make_unique<Scene>(*this, "")),
      persistentScene_(std::make_unique<Scene>(*this, "DontDestroyOnLoad")) {
  g_current = this;
}

Engine::~Engine() {
  // With the flag off, Destroy calls made by hooks during teardown act at once instead of waiting
  // in a queue. Objects go before the systems because DestroyNow still notifies the systems.
  inFrame_ = false;
  for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) DestroyAllObjects(*scene);
  activeScene_.reset();
  persistentScene_.reset();
  systems_.clear();
  g_current = previousCurrent_;
}

Engine& Engine::Current() { return *g_current; }

bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::RunFrame() {
  inFrame_ = true;
  const double delta = clock_->NextFrameDelta();
  time_.unscaledDeltaTime = static_cast<float>(delta);
  time_.deltaTime = static_cast<float>(delta * time_.timeScale);
  time_.unscaledTime += delta;
  // With a delta of 0.02 s and a time scale of 0.5, time advances by 0.01 s and unscaledTime by
  // 0.02 s.
  time_.time += delta * time_.timeScale;
  ++time_.frameCount;

  RunPhase(FramePhase::Input);
  phase_ = FramePhase::Update;
  RunStartsAndUpdates();
  RunPhase(FramePhase::Update);
  RunPhase(FramePhase::Routines);
  RunPhase(FramePhase::Animation);
  phase_ = FramePhase::LateUpdate;
  RunLateUpdates();
  RunPhase(FramePhase::LateUpdate);
  RunPhase(FramePhase::EndOfFrame);
  RunPhase(FramePhase::Render);

  // Destruction requested during the frame is finished before a scene is replaced; the second
  // flush handles what the load's own hooks queued.
  FlushDestroyed();
  ApplyPendingLoad();
  FlushDestroyed();
  CompactComponents();
  RunPhase(FramePhase::Cleanup);
  inFrame_ = false;
}

void Engine::RunFrames(int count) {
  for (int i = 0; i < count; ++i) RunFrame();
}

void Engine::RunFor(double seconds) {
  // The margin absorbs rounding: ten steps of 0.1 s sum to just under 1.0 and would otherwise cost
  // an eleventh frame. This counts scaled time, so the time scale must be above 0 for the loop to
  // advance.
  const double end = time_.time + seconds - 1e-9;
  while (time_.time < end) RunFrame();
}

void Engine::RunPhase(FramePhase phase) {
  phase_ = phase;
  // Systems may be created while a phase runs; they join from the next phase on.
  const std::size_t count = systems_.size();
  for (std::size_t i = 0; i < count; ++i) systems_[i]->RunPhase(phase);
}

void Engine::RunStartsAndUpdates() {
  // The count is fixed here, so components added by these hooks wait for the next frame. A slot
  // can be null when its component was destroyed between frames.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c && !c->started_ && c->IsActiveAndEnabled() && !c->IsDestroyPending()) {
      c->started_ = true;
      c->Start();
    }
  }
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    // A component enabled by another one's Start after the first loop passed it has not started
    // yet, so it gets no Update this frame.
    if (c && c->started_ && c->IsActiveAndEnabled() && !c->IsDestroyPending()) c->Update();
  }
}

void Engine::RunLateUpdates() {
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c && c->started_ && c->IsActiveAndEnabled() && !c->IsDestroyPending()) c->LateUpdate();
  }
}

void Engine::RegisterComponent(Component& component) {
  component.slot_ = components_.size();
  components_.push_back(&component);
}

void Engine::NotifyDeactivated(GameObject& object) {
  const std::size_t count = systems_.size();
  for (std::size_t i = 0; i < count; ++i) systems_[i]->OnObjectDeactivated(object);
}

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
  Scene& scene = parent ? parent->GetGameObject().GetScene() : *activeScene_;
  GameObject* object = scene.CreateObject(std::move(name));
  if (parent) object->GetTransform().SetParent(parent, false);
  return object;
}

void Engine::Destroy(GameObject* object) {
  if (!object || !object->IsAlive()) return;
  if (!inFrame_) {
    DestroyNow(*object);
    // The object's memory stays valid after DestroyNow, which lets it still name its scene here.
    object->GetScene().EraseDestroyed();
    return;
  }
  if (object->destroyPending_) return;
  object->destroyPending_ = true;
  // The queue holds weak references, so an object that dies earlier along with its parent is
  // skipped by the flush.
  destroyQueue_.emplace_back(object);
}

void Engine::Destroy(Component* component) {
  if (!component || !component->IsAlive()) return;
  if (!inFrame_) {
    DestroyNow(*component);
    return;
  }
  if (component->destroyPending_) return;
  component->destroyPending_ = true;
  destroyComponentQueue_.emplace_back(component);
}

void Engine::DestroyNow(Component& component) {
  // Set first, so that SetEnabled called from OnDisable cannot activate the component again.
  // Systems are told after OnDestroy, which lets the scheduler also stop routines started in that
  // hook. The lifetime ends last, so the hooks still see a live component.
  component.destroyPending_ = true;
  component.Deactivate();
  if (component.awoken_) component.OnDestroy();
  const std::size_t count = systems_.size();
  for (std::size_t i = 0; i < count; ++i) systems_[i]->OnComponentDestroyed(component);
  // The slot is nulled and not erased, because a loop over the list may be running and other
  // components rely on their slots.
  if (component.slot_ < components_.size() && components_[component.slot_] == &component)
    components_[component.slot_] = nullptr;
  component.EndLifetime();
}

void Engine::DestroyNow(GameObject& object) {
  if (!object.IsAlive()) return;
  object.destroyPending_ = true;
  // Works on a copy, since each child detaches itself while being destroyed. Children go before
  // their parent, last child first.
  const std::vector<Transform*> children = object.GetTransform().Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) DestroyNow((*it)->GetGameObject());
  for (std::size_t i = 0; i < object.components_.size(); ++i)
    if (object.components_[i]->IsAlive()) DestroyNow(*object.components_[i]);
  object.GetTransform().Detach();
  object.GetTransform().EndLifetime();
  object.EndLifetime();
}

void Engine::DestroyAllObjects(Scene& scene) {
  const auto roots = scene.RootObjects();
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) DestroyNow(**it);
}

void Engine::FlushDestroyed() {
  // OnDestroy hooks may destroy more; keep going until nothing is queued.
  while (!destroyQueue_.empty() || !destroyComponentQueue_.empty()) {
    // The queue is moved out before the loop, so that hooks can add to the member without
    // disturbing the iteration.
    auto components = std::move(destroyComponentQueue_);
    destroyComponentQueue_.clear();
    for (auto& weak : components)
      if (Component* c = weak.Get()) {
        // Taken before DestroyNow, because the erase below frees the component and the owner's
        // list is needed for it.
        GameObject& owner = c->GetGameObject();
        DestroyNow(*c);
        std::erase_if(owner.components_, [c](const auto& owned) { return owned.get() == c; });
      }
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& weak : objects)
      if (GameObject* o = weak.Get()) DestroyNow(*o);
  }
  activeScene_->EraseDestroyed();
  persistentScene_->EraseDestroyed();
}

void Engine::CompactComponents() {
  std::erase(components_, nullptr);
  // Slots must match the new positions, or DestroyNow would fail to clear the right entry.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->slot_ = i;
}

void Engine::DontDestroyOnLoad(GameObject* object) {
  if (!object || !object->IsAlive()) return;
  // Passing a child moves the root of its hierarchy.
  Transform* root = object->GetTransform().Root();
  root->GetGameObject().MoveToScene(*persistentScene_);
}

GameObject* Engine::Find(std::string_view name) const {
  // The active scene is searched first, so its object wins when both scenes hold the same name.
  for (const Scene* scene : {activeScene_.get(), persistentScene_.get()})
    for (GameObject* o : scene->AllObjects())
      if (o->ActiveInHierarchy() && o->Name() == name && !o->IsDestroyPending()) return o;
  return nullptr;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
  for (const Scene* scene : {activeScene_.get(), persistentScene_.get()})
    for (GameObject* o : scene->AllObjects())
      if (o->ActiveInHierarchy() && o->Tag() == tag && !o->IsDestroyPending()) return o;
  return nullptr;
}

std::vector<GameObject*> Engine::FindObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for (const Scene* scene : {activeScene_.get(), persistentScene_.get()})
    for (GameObject* o : scene->AllObjects())
      if (o->ActiveInHierarchy() && o->Tag() == tag && !o->IsDestroyPending()) found.push_back(o);
  return found;
}

bool Engine::SceneExists(std::string_view name) const { return sceneSource_ && sceneSource_->Has(name); }

Status Engine::LoadScene(std::string_view name) {
  if (!SceneExists(name)) {
    Log("Scene '" + std::string(name) + "' couldn't be loaded: there is no such scene");
    return Failure{"there is no such scene"};
  }
  pendingScene_ = name;
  // An operation left by an earlier LoadSceneAsync stays in place and completes with this load
  // instead.
  pendingDelayFrames_ = 0;
  if (!inFrame_) return ApplyPendingLoad();
  return Done{};
}

AsyncOperationPtr Engine::LoadSceneAsync(std::string_view name) {
  if (!SceneExists(name)) {
    Log("Scene '" + std::string(name) + "' couldn't be loaded: there is no such scene");
    return nullptr;
  }
  auto superseded = pendingOperation_;
  pendingScene_ = name;
  pendingOperation_ = std::make_shared<AsyncOperation>();
  // The replaced operation completes together with the new one, so whoever waits for it is not
  // left hanging.
  if (superseded) pendingOperation_->OnCompleted([superseded] { superseded->Complete(); });
  // Requested in frame 5, the load is held back at the end of frame 5, with progress at 0.9, and
  // applied at the end of frame 6. Requested between frames, it is applied at the end of the next
  // frame.
  pendingDelayFrames_ = inFrame_ ? 1 : 0;
  return pendingOperation_;
}

Status Engine::ApplyPendingLoad() {
  if (pendingScene_.empty()) return Done{};
  if (pendingDelayFrames_ > 0) {
    --pendingDelayFrames_;
    if (pendingOperation_) pendingOperation_->SetProgress(0.9f);
    return Done{};
  }
  // The pending state is emptied before any hook runs, so that a load requested during this one is
  // kept and not wiped.
  const std::string name = std::move(pendingScene_);
  pendingScene_.clear();
  auto operation = std::move(pendingOperation_);
  pendingOperation_.reset();

  // Prepared before anything is destroyed: on failure the current scene stays, and the operation
  // still completes so that its waiters go on.
  auto build = sceneSource_->Prepare(name);
  if (!build) {
    Log("Scene '" + name + "' couldn't be loaded: " + build.Message());
    if (operation) operation->Complete();
    return Failure{build.Message()};
  }
  DestroyAllObjects(*activeScene_);
  activeScene_->EraseDestroyed();
  activeScene_ = std::make_unique<Scene>(*this, name);
  (*build)(*activeScene_);
  onSceneLoaded.Invoke(*activeScene_);
  // Completed after the scene is built and onSceneLoaded has run, so waiters find the new scene in
  // place.
  if (operation) operation->Complete();
  return Done{};
}

void Engine::SetApplicationPaused(bool paused) {
  paused_ = paused;
  // Components added by these hooks are not called for this change.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i)
    if (Component* c = components_[i]; c && c->IsActiveAndEnabled()) c->OnApplicationPause(paused);
  onApplicationPause.Invoke(paused);
}

}  // namespace qe
