// The autoplay bot: its touches frame by frame, how it tells that things on the screen came to rest, a whole play of
// the fixture scene through injected pointer events, and a scene without a game where it must not touch anything.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "app/autoplay/autoplay_bot.h"
#include "app/autoplay/autoplay_run.h"
#include "app/autoplay/stillness.h"
#include "app/autoplay/touch_gesture.h"
#include "app/game_services.h"
#include "engine/scene/engine.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/temp_folder.h"
#include "fixtures/fixtures.h"
#include "framework/base_dragable_object.h"
#include "framework/item_tags.h"
#include "framework/reward/balloons.h"
#include "framework/reward/end_popup_prefab.h"
#include "games/sort/types/game_sort_types_item.h"

namespace quillory {
namespace {

// The path is the straight line from (0, 0) to (4, 2), cut into four equal moves of (1, 0.5).
TEST(TouchGestureTest, ADragPressesMovesInStepsHoldsAndReleases) {
  const std::vector<Touch> touches = DragTouches({0, 0}, {4, 2}, 4, 2);

  ASSERT_EQ(touches.size(), 8u);  // down, 4 moves, 2 holds, up
  EXPECT_EQ(touches.front().kind, TouchKind::Down);
  EXPECT_FLOAT_EQ(touches.front().screen.x, 0);
  EXPECT_EQ(touches[2].kind, TouchKind::Move);
  // Index 0 is the press, so index 2 is the second move: 2/4 of (4, 2) gives (2, 1).
  EXPECT_FLOAT_EQ(touches[2].screen.x, 2);  // halfway after two of four moves
  EXPECT_FLOAT_EQ(touches[2].screen.y, 1);
  // Index 4 is the last move and 5 and 6 are the holds. All three are at the end point, so the
  // finger rests there before it lifts.
  for (std::size_t i = 4; i <= 6; ++i) {
    EXPECT_EQ(touches[i].kind, TouchKind::Move);
    EXPECT_FLOAT_EQ(touches[i].screen.x, 4);
  }
  EXPECT_EQ(touches.back().kind, TouchKind::Up);
  EXPECT_FLOAT_EQ(touches.back().screen.y, 2);
}

TEST(TouchGestureTest, ATapHasNoMoveBetweenPressAndRelease) {
  const std::vector<Touch> touches = TapTouches({5, 6});

  ASSERT_EQ(touches.size(), 2u);
  EXPECT_EQ(touches[0].kind, TouchKind::Down);
  EXPECT_EQ(touches[1].kind, TouchKind::Up);
  EXPECT_EQ(touches[1].screen, (qe::Vec2{5, 6}));
}

// No frame runs in this test, so nothing takes events off the queue and its length counts the
// touches injected so far.
TEST(TouchGestureTest, ThePlayerInjectsOneTouchPerStep) {
  qe::Engine engine;
  auto& input = engine.System<qe::InputSystem>();
  TouchPlayer finger;
  finger.Play(TapTouches({1, 1}));

  finger.Step(input);
  EXPECT_EQ(input.QueuedEvents(), 1u);
  EXPECT_TRUE(finger.Playing());
  finger.Step(input);
  EXPECT_EQ(input.QueuedEvents(), 2u);
  // Playing turns false in the very step that injects the last touch, not one step later.
  EXPECT_FALSE(finger.Playing());
  finger.Step(input);
  EXPECT_EQ(input.QueuedEvents(), 2u);  // nothing left to play
}

// With 3 asked for, the first call only stores the places and the next three have to match, so the
// fourth call is the first to return true.
TEST(StillnessTest, HoldsAfterTheFramesAskedForAtTheSamePlaces) {
  Stillness stillness(3);
  const std::vector<qe::Vec2> here{{10, 10}, {50, 20}};

  EXPECT_FALSE(stillness.Still(here));  // the first sight: nothing to compare with
  EXPECT_FALSE(stillness.Still(here));
  EXPECT_FALSE(stillness.Still(here));
  EXPECT_TRUE(stillness.Still(here));
  EXPECT_TRUE(stillness.Still({{10.4f, 10}, {50, 19.6f}}));  // less than half a pixel is still

  // 11 is 1 away from the first place and 0.6 from the 10.4 seen last. Both are over half a pixel,
  // so this is a move whichever of them it is measured against.
  EXPECT_FALSE(stillness.Still({{11, 10}, {50, 20}}));  // a move starts the count again
  EXPECT_FALSE(stillness.Still({{11, 10}}));            // so does another number of points
  stillness.Reset();
  EXPECT_FALSE(stillness.Still({{11, 10}}));
}

// Gives each test its own engine with the fixtures added. The engine is declared before the
// services because they are built on a reference to it, and members are destroyed in reverse
// order.
class AutoplaySceneTest : public ::testing::Test {
 protected:
  AutoplaySceneTest() { AddFixtures(services); }
  // Returns void because the ASSERT macros need it. A failed one leaves only this helper, and the
  // test that called it goes on.
  void Load(const char* scene) {
    const qe::Status loaded = engine.LoadScene(scene);
    ASSERT_TRUE(loaded) << loaded.Message();
    ASSERT_EQ(engine.ActiveScene().Name(), scene);
  }

  qe::Engine engine;
  GameServices services{engine, std::filesystem::path(QUILLORY_SOURCE_DIR) / "assets", DefaultSoundsFolder()};
};

TEST_F(AutoplaySceneTest, PlaysTheFixtureSceneToItsReward) {
  Load("FixtureDragAndDrop");
  // The pointers are collected before the run and read after it, so the checks below count on the
  // scene still being loaded when the reward is reached.
  const std::vector<QuilloryApp::BaseDragableObject*> items =
      engine.FindObjectsOfType<QuilloryApp::BaseDragableObject>();
  ASSERT_EQ(items.size(), 3u);

  const AutoplayOutcome outcome = RunAutoplay(engine, 3000);

  ASSERT_TRUE(outcome.rewarded);
  // The run ends in the frame of the reward: engine time has not moved on since the reward was
  // noted.
  EXPECT_DOUBLE_EQ(outcome.rewardTime, engine.Time().time);
  EXPECT_NE(engine.FindObjectOfType<QuilloryApp::EndPopupPrefab>(), nullptr);
  EXPECT_NE(engine.FindObjectOfType<QuilloryApp::Balloons>(), nullptr);
  for (const auto* item : items) {
    const qe::GameObject& object = item->GetGameObject();
    EXPECT_TRUE(object.CompareTag(QuilloryApp::ItemTags::kInstalled)) << object.Name();
    const qe::Vec3 at = object.GetTransform().Position();
    // An installed item has to end on the object it belongs to, within 0.01 on each axis. The tag
    // alone would not show that it came to rest there.
    const qe::Vec3 place = item->objectOnScene.Get()->GetTransform().Position();
    EXPECT_NEAR(at.x, place.x, 0.01f) << object.Name();
    EXPECT_NEAR(at.y, place.y, 0.01f) << object.Name();
  }
}

// Sort-by-type items are let go at their home places, shape pieces taken at their holes.
TEST_F(AutoplaySceneTest, PlaysTheSortByTypeAndByShapeFixturesToTheirRewards) {
  // Both scenes are played one after the other on the same engine, so the second also has to start
  // well after a finished game. The trace puts the scene's name into any failure message.
  for (const char* scene : {"FixtureSortTypes", "FixtureSortShapes"}) {
    SCOPED_TRACE(scene);
    Load(scene);
    const std::vector<QuilloryApp::BaseDragableObject*> items =
        engine.FindObjectsOfType<QuilloryApp::BaseDragableObject>();
    ASSERT_GE(items.size(), 3u);
    // Filled before the run, while an item that is already installed can still be told from one to
    // be dragged. Entry i belongs to items[i], which the loop after the run relies on.
    std::vector<qe::Vec3> places;  // a type item's home, where one that stands there from the start is
    for (const auto* item : items) {
      const auto* typeItem = item->GetGameObject().GetComponent<QuilloryApp::GameSortTypes::GameSortTypesItem>();
      const bool standing = item->GetGameObject().CompareTag(QuilloryApp::ItemTags::kInstalled);
      // Three cases: without a type item component it is a shape piece and its place is its slot;
      // an installed type item should stay where it is; any other should end at positionOnScene.
      places.push_back(!typeItem  ? item->rightSlot.Get()->GetTransform().Position()
                       : standing ? item->GetTransform().Position()
                                  : typeItem->positionOnScene);
    }

    const AutoplayOutcome outcome = RunAutoplay(engine, 3000);

    ASSERT_TRUE(outcome.rewarded) << outcome.failure;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const qe::GameObject& object = items[i]->GetGameObject();
      EXPECT_TRUE(object.CompareTag(QuilloryApp::ItemTags::kInstalled)) << object.Name();
      const qe::Vec3 place = places[i];
      EXPECT_NEAR(object.GetTransform().Position().x, place.x, 0.01f) << object.Name();
      EXPECT_NEAR(object.GetTransform().Position().y, place.y, 0.01f) << object.Name();
    }
  }
}

TEST_F(AutoplaySceneTest, StopsAndSaysSoWhenASortByTypeItemLetGoAtItsHomeIsNotTaken) {
  Load("FixtureSortTypes");
  qe::GameObject* ball = engine.Find("BallA");
  ASSERT_NE(ball, nullptr);
  // A home among the stars: the ball is let go there, shakes and goes back.
  ball->GetComponent<QuilloryApp::GameSortTypes::GameSortTypesItem>()->positionOnScene = {-5, 0, 0};

  const AutoplayOutcome outcome = RunAutoplay(engine, 3000);

  // The refusal has to end the run with a message that names the item and the place. The frame
  // count below 3000 shows that the bot gave up on it and did not just use up its frames.
  EXPECT_FALSE(outcome.rewarded);
  EXPECT_EQ(outcome.failure, "autoplay: BallA was let go at its home place (-5.00, 0.00) and not taken");
  EXPECT_LT(engine.Time().frameCount, 3000);
}

TEST_F(AutoplaySceneTest, RunsOutOfFramesWithoutAGameAndTouchesNothing) {
  Load("Demo");
  qe::GameObject* block = engine.Find("Block");
  ASSERT_NE(block, nullptr);
  const qe::Vec3 start = block->GetTransform().Position();

  const AutoplayOutcome outcome = RunAutoplay(engine, 120);

  EXPECT_FALSE(outcome.rewarded);
  // With no game to win, the run lasts exactly the 120 frames it was given, and the block's
  // unchanged position shows that nothing dragged it.
  EXPECT_EQ(engine.Time().frameCount, 120);
  EXPECT_FLOAT_EQ(block->GetTransform().Position().x, start.x);
  EXPECT_FLOAT_EQ(block->GetTransform().Position().y, start.y);
}

TEST_F(AutoplaySceneTest, StopsAfterTheFrameInWhichTheGameQuit) {
  // The folder setting is global and outlives the engine, so it is made before the scene loads and
  // cleared again before the temporary folder goes away.
  qe::testing::TempFolder data;  // the fixture writes a preference when it quits
  qe::SetDataFolder(data.Path());
  Load("FixtureQuit");
  std::int64_t quitFrame = 0;
  const AutoplayOutcome outcome = RunAutoplay(engine, 600, [&] {
    // The check for 0 keeps the first frame in which the quit was seen. If the run went on after
    // it, frameCount would end up higher than quitFrame.
    if (engine.QuitRequested() && quitFrame == 0) quitFrame = engine.Time().frameCount;
  });
  qe::SetDataFolder({});

  EXPECT_FALSE(outcome.rewarded);
  EXPECT_GT(quitFrame, 0);
  EXPECT_EQ(engine.Time().frameCount, quitFrame);
}

}  // namespace
}  // namespace quillory
