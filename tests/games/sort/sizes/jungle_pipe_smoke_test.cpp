// The Jungle house's chimney: only the item named "pipe" smokes once it sits on the roof, and a
// pipe whose picture has no "smoke" is still installed.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "games/sort/sizes/game_sort_size_jungle_slot.h"
#include "games/sort/slot_fixture.h"

namespace QuilloryApp::GameSortSizes::testing {
namespace {

using QuilloryApp::testing::SlotTest;

class JunglePipeTest : public SlotTest {
 protected:
  JunglePipeTest() { engine.RunFrame(); }

  // An item whose picture carries a visible puff of smoke, on the shelf from the start of its round
  // (it has started: its counterpart is hidden).
  qe::GameObject& SmokyItem(const char* identifier) {
    qe::GameObject& item = Item("Thing", identifier);
    qe::GameObject* puff = engine.CreateObject("smoke", &PictureOf(item).GetTransform());
    puff->AddComponent<qe::SpriteRenderer>()->sprite = qe::MakeSprite("smoke", {1, 1});
    smoke = puff;
    engine.RunFrame();
    return item;
  }
  float SmokeAlpha() const { return smoke->GetComponent<qe::SpriteRenderer>()->color.a; }
  float SmokeScale() const { return smoke->GetTransform().LocalScale().x; }

  GameSortSizeJungleSlot& house = AddSlot<GameSortSizeJungleSlot>();
  qe::GameObject* smoke = nullptr;
};

TEST_F(JunglePipeTest, APipeSmokesAfterItArrivesFadingInAndBreathingWithoutEnd) {
  qe::GameObject& pipe = SmokyItem("pipe");
  const double start = Now();
  house.InstallItem(pipe);
  RunUntil(start, 0.28);
  EXPECT_FLOAT_EQ(SmokeAlpha(), 1);  // untouched until the pipe is in place
  RunUntil(start, 0.31);
  EXPECT_LT(SmokeAlpha(), 0.2f);  // set transparent, fading in
  RunUntil(start, 0.3 + 0.3);
  EXPECT_NEAR(SmokeAlpha(), 1, 1e-4);
  // Within a frame's change of the turning points (the breath starts in the frame of the report).
  constexpr float kFrame = 5e-3f;
  RunUntil(start, 0.3 + 0.75);
  EXPECT_NEAR(SmokeScale(), 1.15f, 0.01f);  // out-quad: three quarters of the way at half the time
  RunUntil(start, 0.3 + 1.5);
  EXPECT_NEAR(SmokeScale(), 1.2f, kFrame);
  RunUntil(start, 0.3 + 3.0);
  EXPECT_NEAR(SmokeScale(), 1, kFrame);
  RunUntil(start, 0.3 + 4.5);
  EXPECT_NEAR(SmokeScale(), 1.2f, kFrame);  // and again
}

TEST_F(JunglePipeTest, NoOtherItemSmokes) {
  qe::GameObject& roof = SmokyItem("roof");
  const double start = Now();
  house.InstallItem(roof);
  RunUntil(start, 2);
  EXPECT_EQ(controller.installed.size(), 1u);
  EXPECT_FLOAT_EQ(SmokeAlpha(), 1);
  EXPECT_FLOAT_EQ(SmokeScale(), 1);
}

TEST_F(JunglePipeTest, APipeWithoutSmokeIsInstalledAndLogged) {
  qe::LogCapture log;
  qe::GameObject& pipe = Item("Pipe", "pipe");
  const double start = Now();
  house.InstallItem(pipe);
  RunUntil(start, 0.4);
  ASSERT_EQ(controller.installed.size(), 1u);
  EXPECT_TRUE(pipe.CompareTag(ItemTags::kInstalled));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("smoke"), std::string::npos);
}

}  // namespace
}  // namespace QuilloryApp::GameSortSizes::testing
