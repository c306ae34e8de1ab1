// The demo scene answers a child's pointer: the block can be carried, the button plays its sound.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/game_services.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/ui/element_frame.h"
#include "fixtures/fixtures.h"

namespace quillory {
namespace {

// Starts each test from the loaded demo scene after one completed frame, so pointer events reach
// objects that have already been updated once.
class DemoSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AddFixtures(services);
    ASSERT_TRUE(engine.LoadScene("Demo"));
    engine.RunFrame();
  }
  // Projects through the main camera as it is at the moment of the call, so tests can state
  // positions in world units whatever the screen size.
  qe::Vec2 ScreenPointOf(qe::Vec3 world) { return qe::Camera::Main(engine).WorldToScreenPoint(world); }

  // Members are built in this order and destroyed in reverse: services and input both hold
  // references into the engine, so it must stay first.
  qe::Engine engine;
  GameServices services{engine, std::filesystem::path(QUILLORY_SOURCE_DIR) / "assets", DefaultSoundsFolder()};
  qe::InputSystem& input = engine.System<qe::InputSystem>();
};

TEST_F(DemoSceneTest, TheBlockFollowsTheFingerOnTheDragLayerAndSettlesBack) {
  qe::GameObject* block = engine.Find("Block");
  ASSERT_NE(block, nullptr);
  auto* renderer = block->GetComponent<qe::SpriteRenderer>();
  const qe::Vec3 start = block->GetTransform().Position();

  // The press lands 0.3 right of the block's position on purpose. The finger then goes from +0.3
  // to +2.3, so the block must move by 2; a block that jumped its centre to the finger would end
  // at 2.3 and miss the 0.02 tolerance.
  input.InjectPointerDown(ScreenPointOf(start + qe::Vec3{0.3f, 0, 0}));
  engine.RunFrame();
  EXPECT_EQ(renderer->sortingLayerName, "Drag");
  input.InjectPointerMove(ScreenPointOf(start + qe::Vec3{2.3f, 1, 0}));
  engine.RunFrame();
  const qe::Vec3 moved = block->GetTransform().Position();
  EXPECT_NEAR(moved.x, start.x + 2, 0.02f);  // the grab point stays under the finger
  EXPECT_NEAR(moved.y, start.y + 1, 0.02f);
  input.InjectPointerUp(ScreenPointOf(start + qe::Vec3{2.3f, 1, 0}));
  engine.RunFrame();
  EXPECT_EQ(renderer->sortingLayerName, "Default");
}

TEST_F(DemoSceneTest, TheSoundButtonPlaysItsClip) {
  qe::GameObject* button = engine.Find("SoundButton");
  ASSERT_NE(button, nullptr);
  const auto frame = qe::LayoutElement(*button);
  ASSERT_TRUE(frame.has_value());
  const qe::Vec2 centre = frame->ScreenBounds().Center();
  // The cast to a reference throws if the engine runs another audio backend, which fails the test
  // here instead of reading a wrong object.
  auto& silent = dynamic_cast<qe::SilentAudioBackend&>(engine.System<qe::AudioSystem>().Backend());
  EXPECT_TRUE(silent.PlayingClips().empty());

  // Press and release are queued before the same frame, so a click has to be recognised even when
  // no frame runs between the two.
  input.InjectPointerDown(centre);
  input.InjectPointerUp(centre);
  engine.RunFrame();
  EXPECT_EQ(silent.PlayingClips(), (std::vector<std::string>{"pop"}));
}

}  // namespace
}  // namespace quillory
