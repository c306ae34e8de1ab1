// The sample scroll view scene: seven cards in a ring; a tap on the centred one logs its name, a tap
// on its neighbour brings that one to the centre.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/game_services.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"
#include "fixtures/fixtures.h"
#include "fixtures/test_scroll.h"

namespace quillory {
namespace {

TEST(FixtureScrollTest, TheCentredCardLogsItsClickAndASideCardComesToTheCentre) {
  qe::Engine engine;
  GameServices services{engine, std::filesystem::path(QUILLORY_SOURCE_DIR) / "assets", DefaultSoundsFolder()};
  AddFixtures(services);
  ASSERT_TRUE(engine.LoadScene("FixtureScroll"));
  engine.RunFrames(10);
  auto* scroll = engine.FindObjectOfType<TestScroll>();
  ASSERT_NE(scroll, nullptr);
  EXPECT_EQ(scroll->scrollRect->GetTransform().ChildCount(), TestScroll::kCopies);

  qe::LogCapture log;
  auto& input = engine.System<qe::InputSystem>();
  input.InjectPointerDown({960, 540});
  input.InjectPointerUp({960, 540});
  engine.RunFrame();
  EXPECT_TRUE(log.Contains("menu item: 1"));
  EXPECT_TRUE(log.Contains("menu item: button"));

  log.Clear();
  input.InjectPointerDown({960 + 600, 540});  // the next card: 500 wide, 100 apart
  input.InjectPointerUp({960 + 600, 540});
  engine.RunFrames(70);
  EXPECT_FALSE(log.Contains("menu item"));
  EXPECT_EQ(scroll->GetCurrentObjectInCenter()->Name(), "2");
}

}  // namespace
}  // namespace quillory
