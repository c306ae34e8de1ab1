// The back button as the shipped sorting scenes carry it: a tap on the top-left corner and the back
// key both lead to the gallery.
#include <gtest/gtest.h>

#include "app/game_with_stand_in.h"
#include "engine/input/input_system.h"

namespace quillory {
namespace {

class BackButtonInGamesTest : public ::testing::TestWithParam<bool> {
 protected:
  testing::GameWithStandIn game{"Gallery"};
  qe::Engine& engine = game.engine;
};

TEST_P(BackButtonInGamesTest, TheTopLeftButtonAndTheBackKeyLeadToTheGallery) {
  const bool backKey = GetParam();
  ASSERT_TRUE(engine.LoadScene("GameSortColorsDesert"));
  engine.RunFor(1);  // past the back key's first 0.6 s
  auto& input = engine.System<qe::InputSystem>();
  if (backKey) {
    input.InjectBackKey();
  } else {
    input.InjectPointerDown({110, 110});
    input.InjectPointerUp({110, 110});
  }
  engine.RunFor(0.6);
  EXPECT_EQ(engine.ActiveScene().Name(), "Gallery");
}

INSTANTIATE_TEST_SUITE_P(Press, BackButtonInGamesTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "BackKey" : "Tap"; });

}  // namespace
}  // namespace quillory
