// The bot's drag towards a point that may still be moving: frame by frame it aims at where the point
// is now, and a whole play of the fixture scene with slots that never stand still takes every item on
// its first drag.
#include "app/autoplay/aimed_drag.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/autoplay/autoplay_run.h"
#include "app/game_services.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "fixtures/fixtures.h"
#include "framework/base_dragable_object.h"
#include "framework/item_tags.h"

namespace quillory {
namespace {

TEST(AimedDragTest, EachMoveGoesItsShareOfTheWayToWhereThePointIsNowThenHoldsAndReleasesOnIt) {
  AimedDrag drag({0, 0}, 4, 2);

  const Touch press = drag.Next({100, 0});
  EXPECT_EQ(press.kind, TouchKind::Down);
  EXPECT_EQ(press.screen, (qe::Vec2{0, 0}));
  EXPECT_EQ(drag.Next({100, 0}).screen, (qe::Vec2{25, 0}));    // a quarter of the way
  EXPECT_EQ(drag.Next({100, 40}).screen, (qe::Vec2{50, 20}));  // the point moved: half the way to it
  EXPECT_EQ(drag.Next({80, 40}).screen, (qe::Vec2{60, 30}));
  EXPECT_EQ(drag.Next({80, 60}).screen, (qe::Vec2{80, 60}));  // the last move lands on it
  for (const qe::Vec2 aim : {qe::Vec2{90, 60}, qe::Vec2{95, 70}}) {
    const Touch hold = drag.Next(aim);
    EXPECT_EQ(hold.kind, TouchKind::Move);
    EXPECT_EQ(hold.screen, aim);  // holding, it stays on the point
  }
  ASSERT_TRUE(drag.Playing());
  const Touch release = drag.Next({96, 71});
  EXPECT_EQ(release.kind, TouchKind::Up);
  EXPECT_EQ(release.screen, (qe::Vec2{96, 71}));
  EXPECT_FALSE(drag.Playing());
}

TEST(AimedDragTest, TakesAtLeastOneMove) {
  AimedDrag drag({0, 0}, 0, 0);
  EXPECT_EQ(drag.Next({10, 10}).kind, TouchKind::Down);
  EXPECT_EQ(drag.Next({10, 10}).screen, (qe::Vec2{10, 10}));
  EXPECT_EQ(drag.Next({10, 10}).kind, TouchKind::Up);
  EXPECT_FALSE(drag.Playing());
}

TEST(AimedDragTest, TheBotTakesEveryItemOnItsFirstDragToSlotsThatNeverStandStill) {
  qe::Engine engine;
  GameServices services{engine, std::filesystem::path(QUILLORY_SOURCE_DIR) / "assets", DefaultSoundsFolder()};
  AddFixtures(services);
  ASSERT_TRUE(engine.LoadScene("FixtureDragAndDrop"));
  auto& tweens = engine.System<qe::TweenManager>();
  for (const char* name : {"SlotStar", "SlotBall", "SlotBlock"}) {
    qe::Transform& slot = engine.Find(name)->GetTransform();
    tweens.MoveY(slot, slot.Position().y + 2.5f, 0.8f).SetEase(qe::Ease::InOutSine).SetLoops(-1, qe::LoopType::Yoyo);
  }
  std::map<std::string, bool> picked;  // an item once dragged must never be free again
  std::vector<std::string> missed;
  const AutoplayOutcome outcome = RunAutoplay(engine, 3000, [&] {
    for (const auto* item : engine.FindObjectsOfType<QuilloryApp::BaseDragableObject>()) {
      const qe::GameObject& object = item->GetGameObject();
      if (object.CompareTag(QuilloryApp::ItemTags::kDragging)) picked[object.Name()] = true;
      if (object.CompareTag(QuilloryApp::ItemTags::kFree) && picked[object.Name()]) missed.push_back(object.Name());
    }
  });

  ASSERT_TRUE(outcome.rewarded) << outcome.failure;
  EXPECT_EQ(picked.size(), 3u);
  EXPECT_TRUE(missed.empty()) << missed.front() << " went back to the shelf";
}

}  // namespace
}  // namespace quillory
