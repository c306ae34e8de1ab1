// The shipped math gate template on the 60 fps virtual clock, with stand-in pictures and clips,
// interface input on, and the one-shot sounds it plays traced by clip name.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "audio/common_audio_clips.h"
#include "engine/document/document_scene_source.h"
#include "engine/document/engine_types.h"
#include "engine/input/input_system.h"
#include "engine/localization/text_tables.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/element_frame.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "parents/gate/gate_types.h"
#include "platform/sound_trace.h"
#include "shell/back/back_key_types.h"
#include "support/frame_stepping.h"
#include "support/stand_in_assets.h"

namespace ParentalGateMathUtils::testing {

class GateFixture : public ::testing::Test, protected qe::testing::FrameStepping {
 protected:
  static constexpr double kStep = 1.0 / 60;

  GateFixture() : FrameStepping(engine) {
    qe::RegisterEngineTypes(registry);
    registry.Register<GateTypes, Zarvino::stage_utils::BackKeyTypes, CommonAudioClips>();
    const std::filesystem::path assets = std::filesystem::path(QUILLORY_SOURCE_DIR) / "assets";
    documents.AddAssetFolder(assets);
    engine.System<qe::TextTables>().AddFolder(assets / "localization");
    qe::testing::UseStandInAssets(documents);
    engine.System<quillory::platform::SoundTrace>().SetSink(
        [this](const std::string& line) { sounds.push_back(line.substr(line.rfind(' ') + 1)); });
    engine.CreateObject(qe::EventSystem::kObjectName)->AddComponent<qe::EventSystem>();
  }

  // A copy of the shipped template "ParentalGateMath".
  ParentalGateMath& CreateGate() {
    auto prefab = documents.LoadPrefab(ParentalGateMath::kPrefabName);
    EXPECT_TRUE(prefab) << prefab.Message();
    qe::GameObject* copy = qe::Instantiate(prefab.ValueOr({}));
    return *copy->GetComponent<ParentalGateMath>();
  }
  // Opens the gate with callbacks that count and waits until it takes touches.
  void Open(ParentalGateMath& gate) {
    gate.ShowPopup([this] { ++passed; }, [this] { ++refused; }, true);
    TimeWhen([&] { return gate.touchEnabled; }, 2);
  }
  MathController& Math(ParentalGateMath& gate) { return *gate.mathController.Get(); }
  qe::GameObject& Panel(ParentalGateMath& gate) { return gate.popupTransform.Get()->GetGameObject(); }
  qe::GameObject& Key(ParentalGateMath& gate, int digit) {
    return Panel(gate).GetTransform().Find(std::to_string(digit))->GetGameObject();
  }

  void TapAt(qe::Vec2 screen) {
    auto& input = engine.System<qe::InputSystem>();
    input.InjectPointerDown(screen);
    input.InjectPointerUp(screen);
    engine.RunFrame();
  }
  void Tap(const qe::GameObject& object) { TapAt(qe::LayoutElement(object)->PivotScreenPoint()); }
  // Taps the keys of the number's digits.
  void Type(ParentalGateMath& gate, int number) {
    for (char digit : std::to_string(number)) Tap(Key(gate, digit - '0'));
  }
  // A two-digit number the sum is not (answers never hold a 9).
  static constexpr int kWrongAnswer = 99;

  qe::ComponentRegistry registry;
  qe::DocumentSceneSource documents{registry};
  qe::Engine engine;
  std::vector<std::string> sounds;
  int passed = 0;
  int refused = 0;
};

}  // namespace ParentalGateMathUtils::testing
