// Every change of scene goes through the scene transition: a full-screen cover fades in, the next
// scene loads, and the cover fades away, catching every touch from the start of the change to its
// end. It lives on "[Scene Transition Controller]", made from the template "SceneTransitionCanvas"
// (a canvas sorted above all others, with a child "Image" that covers the screen) and kept across
// scene loads.
//
//     // a white fade: 0.5 s in, the asynchronous load, 0.5 s out; run on the caller's component
//     qe::StartRoutine(*this, SceneTransition::_instance()->LoadSceneAsyncWithTransition("Gallery", 1));
//     // the same fade driven by tweens, with an immediate load in the middle
//     SceneTransition::_instance()->LoadSceneWithTransition(gameScene, false, 1);
//
// `previouSceneName` is the scene that was active when the last load began: after a change from A
// to B it is A. A change to a scene that does not exist logs one line and changes nothing: the cover
// stays clear and the current scene goes on. A scene document that is refused while it loads (the
// engine logs why) leaves the current scene too, and the cover fades away as after any load. When
// the first half of an asynchronous change stops before it hands over (its component destroyed or
// deactivated), the cover fades away at once instead of staying over the screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/document/component_registry.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace StageUtils {

// The cover's colour while idle: transparent black, transparent white, or `originColor`.
enum class OriginColorToFade : std::int32_t { Black = 0, White = 1, Custom = 2 };

inline qe::EnumDescription<OriginColorToFade> DescribeEnum(OriginColorToFade) {
  return {"OriginColorToFade",
          {{"Black", OriginColorToFade::Black},
           {"White", OriginColorToFade::White},
           {"Custom", OriginColorToFade::Custom}}};
}

class SceneTransition : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"SceneTransition"};
  static void Describe(qe::Fields<SceneTransition>& fields) {
    fields.Field("originColor", &SceneTransition::originColor)
        .Field("originColorToFade", &SceneTransition::originColorToFade);
  }

  static constexpr const char* kTemplateName = "SceneTransitionCanvas";
  static constexpr const char* kObjectName = "[Scene Transition Controller]";
  static constexpr const char* kImageName = "Image";
  static constexpr int kSortingOrder = 9999;

  qe::Color originColor = qe::Color::White();  // used with OriginColorToFade::Custom
  OriginColorToFade originColorToFade = OriginColorToFade::White;
  static qe::Weak<SceneTransition> _internalInstance;
  std::string previouSceneName;

  // The image of the child "Image", or null when the object has none.
  qe::Image* imageForTransition() const;  // NOLINT(readability-identifier-naming): the design's name
  // The live transition; made from the template "SceneTransitionCanvas" of the engine's scene
  // documents when there is none. Null, after a log line, when the template can't be made.
  static SceneTransition* _instance();

  // Scene names are taken by value, so `previouSceneName` itself can be passed: each change
  // overwrites it when it begins.

  // Loads at once, without a fade.
  void LoadScene(std::string nameOfScene);
  // Covers the screen with `transitionColor` (white if none; its alpha is ignored) over half of
  // `duration`, or keeps it transparent, loads at once, and uncovers it over the other half.
  void LoadSceneWithTransition(std::string nameOfScene, bool transparent, float duration,
                               std::optional<qe::Color> transitionColor = std::nullopt);
  // The same fade around an asynchronous load. Run it on the caller's component: it covers the
  // screen there, then hands over to LoadSceneAsync on the transition, which survives the load.
  qe::Routine LoadSceneAsyncWithTransition(std::string nameOfScene, float duration,
                                           std::optional<qe::Color> transitionColor = std::nullopt);
  // Loads asynchronously under the cover and uncovers over half of `duration` once the load is
  // done. Run it on the transition's own component.
  qe::Routine LoadSceneAsync(std::string nameOfScene, float duration);

  // Whether the cover catches touches. (This hides Component::SetEnabled; call that through a
  // qe::Component& to switch the component itself.)
  void SetEnabled(bool enabled);

 protected:
  // Becomes the instance, sorts its canvas above all others, keeps its object across scene loads
  // and sets the idle cover: transparent, catching nothing. Done when it is created, so that an
  // instance made on demand can carry a change in the same frame.
  void Awake() override;

 private:
  class CoverGuard;

  // True, after a log line, when there is no scene of that name.
  bool Refuses(const std::string& nameOfScene) const;
  std::string ActiveSceneName() const;
  // Catches touches and sets the colour (white if none), at alpha 0.
  void PrepareCover(std::optional<qe::Color> transitionColor);
  void FadeCover(float alpha, float seconds);
  // Fades the cover out and stops catching touches at the end.
  void Uncover(float seconds);
};

}  // namespace StageUtils
