// A shipped scene on the virtual clock for behaviour tests: the game's services over the checkout's
// assets, preferences in a scratch folder, the session and the audio statics put back afterwards,
// and taps through the real input.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "app/game_services.h"
#include "audio/audio_fixture.h"
#include "engine/input/input_system.h"
#include "engine/scene/engine.h"
#include "engine/storage/temp_folder.h"
#include "engine/ui/element_frame.h"
#include "session/session_guard.h"
#include "support/frame_stepping.h"

namespace quillory::testing {

class ShippedSceneTest : public ::testing::Test, protected qe::testing::FrameStepping {
 protected:
  ShippedSceneTest() : FrameStepping(engine) {}

  // Where an interface element's pivot is on the screen.
  static qe::Vec2 ScreenPointOf(const qe::GameObject& element) {
    return qe::LayoutElement(element)->PivotScreenPoint();
  }
  // A press and a release at one point, dispatched in the next frame.
  void Tap(qe::Vec2 at) {
    auto& input = engine.System<qe::InputSystem>();
    input.InjectPointerDown(at);
    input.InjectPointerUp(at);
    Frames(1);
  }

  QuilloryHelpers::testing::SessionGuard session;
  StageUtils::SoundManager::Audio::testing::CleanAudioStatics clean;
  qe::testing::TempFolder data;
  StageUtils::SoundManager::Audio::testing::ChosenDataFolder chosen{data.Path()};
  qe::Engine engine;
  GameServices services{engine, std::filesystem::path(QUILLORY_SOURCE_DIR) / "assets", DefaultSoundsFolder()};
};

}  // namespace quillory::testing
