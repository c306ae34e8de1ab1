/*
 * Changes scenes behind a full-screen cover image that fades in, stays during the load and fades
 * out again. One instance, found or made by _instance(), is kept across scene loads.
 * LoadSceneWithTransition chains its steps through tween callbacks, while
 * LoadSceneAsyncWithTransition runs as a routine: its first half belongs to the caller, its second
 * half to the transition itself. The cover catches touches from PrepareCover until the fade-out
 * ends.
 */
#include "shell/scene_transition.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/document/document_scene_source.h"
#include "engine/routine/start_routine.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace StageUtils {

// Weak, so after the instance is destroyed the next _instance() call makes a new one.
qe::Weak<SceneTransition> SceneTransition::_internalInstance;

// Uncovers the screen when the first half of an asynchronous change ends before it handed the
// change over to the transition (its routine stopped with the component that ran it).
class SceneTransition::CoverGuard {
 public:
  CoverGuard(SceneTransition& transition, float seconds) : transition_(transition), seconds_(seconds) {}
  ~CoverGuard() {
    // Runs when the routine's frame is destroyed, including when the routine is stopped halfway;
    // without it the cover would stay up and go on catching touches.
    if (SceneTransition* transition = transition_.Get(); transition && !handedOver_) transition->Uncover(seconds_);
  }
  CoverGuard(const CoverGuard&) = delete;
  CoverGuard& operator=(const CoverGuard&) = delete;

  // The transition that takes the change over, or null when it is gone.
  SceneTransition* HandOver() {
    // Set even when the transition is gone, as there is then nothing left to uncover.
    handedOver_ = true;
    return transition_.Get();
  }

 private:
  qe::Weak<SceneTransition> transition_;
  float seconds_;
  bool handedOver_ = false;
};

// Returns the live instance or builds one from the template prefab; null when there is no engine
// or the template can't be made, so callers must test the result.
SceneTransition* SceneTransition::_instance() {
  if (SceneTransition* live = _internalInstance.Get()) return live;
  if (!qe::Engine::HasCurrent()) return nullptr;
  // Starts with the reason that holds if the cast below fails; a prefab load replaces it with its
  // own message.
  std::string error = "the engine's scenes do not come from documents";
  qe::PrefabRef prefab;
  if (auto* documents = dynamic_cast<qe::DocumentSceneSource*>(qe::Engine::Current().GetSceneSource())) {
    auto loaded = documents->LoadPrefab(kTemplateName);
    error = loaded.Message();
    if (loaded) prefab = *loaded;
  }
  qe::GameObject* copy = qe::Instantiate(prefab);
  SceneTransition* transition = copy ? copy->GetComponent<SceneTransition>() : nullptr;
  if (!transition) {
    if (copy) error = "the template has no SceneTransition";
    qe::Log(std::string("Scene transition: the template '") + kTemplateName + "' couldn't be made: " + error);
    // A copy without the component is of no use, so it is removed rather than left in the scene.
    if (copy) qe::Destroy(copy);
    return nullptr;
  }
  copy->SetName(kObjectName);
  _internalInstance = transition;
  return transition;
}

void SceneTransition::Awake() {
  // Also registers a transition that was placed in a scene, so _instance() finds it instead of
  // making another.
  _internalInstance = this;
  if (auto* canvas = GetGameObject().GetComponent<qe::Canvas>()) canvas->sortingOrder = kSortingOrder;
  // The object has to survive the change it performs, or the cover would vanish with the old
  // scene.
  GetEngine().DontDestroyOnLoad(&GetGameObject());
  if (qe::Image* image = imageForTransition()) {
    switch (originColorToFade) {
      case OriginColorToFade::Black:
        image->color = {0, 0, 0, 0};
        break;
      case OriginColorToFade::White:
        image->color = {1, 1, 1, 0};
        break;
      case OriginColorToFade::Custom:
        // Unlike black and white, which start transparent, a custom colour is taken with its own
        // alpha.
        image->color = originColor;
        break;
    }
  } else {
    qe::Log("Scene transition: no child 'Image' with an image; scenes change without a cover");
  }
  // At rest the cover must let touches through to the scene below.
  SetEnabled(false);
  previouSceneName = ActiveSceneName();
}

qe::Image* SceneTransition::imageForTransition() const {
  qe::Transform* child = GetTransform().Find(kImageName);
  return child ? child->GetGameObject().GetComponent<qe::Image>() : nullptr;
}

void SceneTransition::SetEnabled(bool enabled) {
  if (qe::Image* image = imageForTransition()) image->raycastTarget = enabled;
  // The cover's own event system keeps interface input on for the change, so the cover catches
  // touches even in a scene that has switched its own input off.
  if (auto* input = GetGameObject().GetComponent<qe::EventSystem>()) input->SetEnabled(enabled);
}

// The load methods ask this first, so an unknown name leaves the current scene running and only
// logs a message.
bool SceneTransition::Refuses(const std::string& nameOfScene) const {
  if (GetEngine().SceneExists(nameOfScene)) return false;
  qe::Log("Scene transition: there is no scene named '" + nameOfScene + "'; '" + ActiveSceneName() + "' goes on");
  return true;
}

std::string SceneTransition::ActiveSceneName() const { return GetEngine().ActiveScene().Name(); }

void SceneTransition::PrepareCover(std::optional<qe::Color> transitionColor) {
  SetEnabled(true);
  // The colour changes at once but starts at alpha 0, so the fade begins from an invisible cover.
  // White is used when no colour is given.
  if (qe::Image* image = imageForTransition()) image->color = transitionColor.value_or(qe::Color::White()).WithAlpha(0);
}

void SceneTransition::FadeCover(float alpha, float seconds) {
  if (qe::Image* image = imageForTransition()) GetEngine().System<qe::TweenManager>().Fade(*image, alpha, seconds);
}

void SceneTransition::Uncover(float seconds) {
  qe::Image* image = imageForTransition();
  if (!image) {
    SetEnabled(false);
    return;
  }
  // Touches are let through only once the fade has ended; the weak reference covers a transition
  // destroyed before that.
  GetEngine().System<qe::TweenManager>().Fade(*image, 0, seconds).OnComplete([self = qe::Weak<SceneTransition>(this)] {
    if (SceneTransition* transition = self.Get()) transition->SetEnabled(false);
  });
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as callers pass previouSceneName itself
void SceneTransition::LoadScene(std::string nameOfScene) {
  if (Refuses(nameOfScene)) return;
  // Must be read before the load, while the scene being left is still the active one.
  previouSceneName = ActiveSceneName();
  GetEngine().LoadScene(nameOfScene);
}

void SceneTransition::LoadSceneWithTransition(std::string nameOfScene, bool transparent, float duration,
                                              std::optional<qe::Color> transitionColor) {
  if (Refuses(nameOfScene)) return;
  qe::Image* image = imageForTransition();
  // With no image there is nothing to fade, so the scene changes at once.
  if (!image) {
    LoadScene(nameOfScene);
    return;
  }
  previouSceneName = ActiveSceneName();
  PrepareCover(transitionColor);
  // Half the duration covers and half uncovers: 1 second gives 0.5 before the load and 0.5 after
  // it.
  const float half = duration * 0.5f;
  GetEngine()
      .System<qe::TweenManager>()
      .Fade(*image, transparent ? 0.0f : 1.0f, half)
      .OnComplete([self = qe::Weak<SceneTransition>(this), nameOfScene = std::move(nameOfScene), half] {
        SceneTransition* transition = self.Get();
        if (!transition) return;
        // Uncover follows even if LoadScene refuses, so the screen doesn't stay covered.
        transition->LoadScene(nameOfScene);
        transition->Uncover(half);
      });
}

// Run by the caller's component, which may belong to the scene being left; hence the guard for the
// first half and the handover before the load.
qe::Routine SceneTransition::LoadSceneAsyncWithTransition(std::string nameOfScene, float duration,
                                                          std::optional<qe::Color> transitionColor) {
  if (Refuses(nameOfScene)) co_return;
  const float half = duration * 0.5f;
  // Made before the cover goes up, so a stop at any later wait in this half uncovers the screen.
  CoverGuard guard(*this, half);
  PrepareCover(transitionColor);
  FadeCover(1, half);
  co_await qe::Seconds(half);
  // The handover comes before the load: when the old scene's end destroys this routine, the guard
  // must not start uncovering in the middle of the change.
  SceneTransition* transition = guard.HandOver();
  if (!transition) co_return;
  // Started on the transition, so the second half goes on even if the caller's component
  // disappears.
  co_await qe::StartRoutine(*transition, transition->LoadSceneAsync(std::move(nameOfScene), duration));
}

qe::Routine SceneTransition::LoadSceneAsync(std::string nameOfScene, float duration) {
  const float half = duration * 0.5f;
  if (Refuses(nameOfScene)) {
    // The cover may already be up when the name is refused here, so it has to be faded out before
    // leaving.
    Uncover(half);
    co_return;
  }
  const qe::Weak<SceneTransition> self(this);
  previouSceneName = ActiveSceneName();
  // Repeated here so that touches are blocked even if this half is started without PrepareCover.
  SetEnabled(true);
  co_await GetEngine().LoadSceneAsync(nameOfScene);
  // The transition can be destroyed during either wait, so members are used only after testing
  // `self` again.
  if (!self) co_return;
  qe::Log("fading out white");
  self->FadeCover(0, half);
  co_await qe::Seconds(half);
  if (!self) co_return;
  self->SetEnabled(false);
  qe::Log("faded out");
}

}  // namespace StageUtils
