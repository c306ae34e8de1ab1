// The start-up scene in code: an empty "StartUp" that the test fills with an intro controller, an
// empty "MainMenu" to go to, the intro's clips (the music "bg" and two sounds) and a small intro
// skeleton whose "intro" lasts 2 s.
#pragma once

#include <functional>
#include <string>

#include "engine/localization/localization.h"
#include "engine/skeleton/skeleton_reader.h"
#include "shell/shell_fixture.h"

namespace StageUtils::testing {

inline constexpr float kIntroSeconds = 2;
// Sounds at 0.5 s (with an extension), 1 s (without) and 1.5 s; an event of another name at 1.2 s.
inline constexpr const char* kIntroEvents = R"([
  {"time": 0.5, "name": "sound", "value": "intro-pop.wav"},
  {"time": 1.0, "name": "sound", "value": "intro-pop"},
  {"time": 1.2, "name": "wave", "value": "intro-chime"},
  {"time": 1.5, "name": "sound", "value": "intro-chime"}
])";

class IntroTest : public ShellSceneTest {
 protected:
  IntroTest() : ShellSceneTest({"StartUp", "MainMenu"}) {
    AddClip("bg", 3);
    AddClip("intro-pop", 0.2);
    AddClip("intro-chime", 0.2);
  }

  // The intro skeleton with `events` (a JSON list) in its 2 s animation `animation`.
  static qe::SkeletonDataRef IntroSkeleton(const std::string& events = kIntroEvents,
                                           const std::string& animation = "intro") {
    const std::string json = R"({"format": 1, "bones": [{"name": "root"}],
      "slots": [{"name": "body", "bone": "root", "image": "square"}],
      "animations": {")" + animation +
                             R"(": {"duration": 2, "events": )" + events + "}}}";
    auto data = qe::ReadSkeletonData(json, "intro", "intro.json", [](std::string_view name) {
      return qe::MakeSprite(std::string(name), {1, 1});
    });
    EXPECT_TRUE(data) << data.Message();
    return data.ValueOr({});
  }

  // A controller of type T on a new object of the start-up scene, with the intro's clips and
  // `skeleton` and whatever `setUp` gives it, started by one frame.
  template <class T>
  T& StartIntro(const qe::SkeletonDataRef& skeleton = IntroSkeleton(), const std::function<void(T&)>& setUp = {}) {
    T& intro = *engine.CreateObject("Intro")->AddComponent<T>();
    intro.audioFiles = {Clip("bg"), Clip("intro-pop"), Clip("intro-chime")};
    intro.skeletonDataAsset = skeleton;
    if (setUp) setUp(intro);
    engine.RunFrame();
    return intro;
  }

  double TimeOfMainMenu() { return TimeOfScene("MainMenu"); }

  qe::Localization& localization = engine.System<qe::Localization>();
};

}  // namespace StageUtils::testing
