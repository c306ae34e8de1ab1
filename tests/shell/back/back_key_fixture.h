// An engine on the 60 fps virtual clock with scenes built in code (each with interface input on),
// the back-key handler kept across them, and back presses at chosen moments.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/input/input_system.h"
#include "engine/scene/engine.h"
#include "engine/ui/event_system.h"
#include "shell/back/escape_button_click_handler.h"
#include "support/frame_stepping.h"

namespace Zarvino::stage_utils::testing {

// Records the moments at which the back-key event reached it.
class BackKeyRecorder : public qe::Component {
 public:
  std::vector<double> heard;
  BackButton::EscapeButtonClickHandler::SubscriptionId subscription = 0;

 protected:
  void Awake() override {
    subscription =
        BackButton::EscapeButtonClickHandler::Subscribe(*this, [this] { heard.push_back(GetEngine().Time().time); });
  }
};

// Scenes by name, each an "EventSystem" object plus what its builder adds.
class CodeScenes : public qe::SceneSource {
 public:
  std::map<std::string, std::function<void(qe::Scene&)>, std::less<>> builders;

  bool Has(std::string_view name) const override { return builders.contains(name); }
  qe::Result<std::function<void(qe::Scene&)>> Prepare(std::string_view name) override {
    auto build = builders.find(name)->second;
    return std::function<void(qe::Scene&)>([build](qe::Scene& scene) {
      scene.CreateObject(qe::EventSystem::kObjectName)->AddComponent<qe::EventSystem>();
      if (build) build(scene);
    });
  }
};

class BackKeyFixture : public ::testing::Test, protected qe::testing::FrameStepping {
 protected:
  static constexpr double kStep = 1.0 / 60;

  BackKeyFixture() : FrameStepping(engine) {
    scenes.builders["Page"] = nullptr;
    engine.SetSceneSource(&scenes);
    EXPECT_TRUE(engine.LoadScene("Page"));
  }

  // Creates the handler now; presses are timed from here.
  BackButton::EscapeButtonClickHandler& CreateHandler() {
    created = Now();
    return *engine.CreateObject(BackButton::EscapeButtonClickHandler::kObjectName)
                ->AddComponent<BackButton::EscapeButtonClickHandler>();
  }
  // Presses the back key in the frame that ends `seconds` after the handler was created.
  void PressAt(double seconds) {
    while (Now() + kStep < created + seconds - 1e-9) engine.RunFrame();
    engine.System<qe::InputSystem>().InjectBackKey();
    engine.RunFrame();
  }
  // Presses the back key in the next frame.
  void Press() { PressAt(Now() + kStep - created); }

  CodeScenes scenes;
  qe::Engine engine;
  double created = 0;
};

}  // namespace Zarvino::stage_utils::testing
