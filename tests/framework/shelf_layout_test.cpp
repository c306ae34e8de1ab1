// Shelf layouts: which items a column takes, where they stand, how they come in and go back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/tween_manager.h"
#include "framework/base_dragable_object.h"
#include "framework/item_tags.h"
#include "framework/shelf/common_right_shelf.h"
#include "framework/shelf/middle_shelf.h"
#include "framework/shelf/top_shelf.h"
#include "framework_fixture.h"
#include "utils/screen_utils.h"

namespace QuilloryApp::testing {
namespace {

using Shelf::ItemList;

class ShelfTest : public FrameworkTest {
 protected:
  // `count` items of `size`, each with its own appear sound "appear-N".
  ItemList Items(int count, qe::Vec2 size) {
    ItemList items;
    // Numbered from 1, so items[0] is "item-1" and sounds "appear-1"; the sound names let a test
    // tell which item has started to come in.
    for (int n = 1; n <= count; ++n) {
      const std::string name = "item-" + std::to_string(n);
      qe::GameObject& item = Box(name, {}, size);
      item.AddComponent<BaseDragableObject>()->soundAppear = AddClip("appear-" + std::to_string(n), 0.1);
      item.SetTag(ItemTags::kFree);
      items.emplace_back(&item);
    }
    return items;
  }
  template <class S>
  S& NewShelf() {
    // The sprite goes on before the shelf component, because a shelf may measure itself as soon as
    // it is added: RightShelfPlacementTest reads the positions with no frame in between.
    qe::GameObject* object = engine.CreateObject("Shelf");
    object->AddComponent<qe::SpriteRenderer>()->sprite = qe::MakeSprite("shelf", {2, 10});
    return *object->AddComponent<S>();
  }
  static float Y(const qe::Weak<qe::GameObject>& item) { return item.Get()->GetTransform().LocalPosition().y; }
  static qe::Vec3 Local(const qe::Weak<qe::GameObject>& item) { return item.Get()->GetTransform().LocalPosition(); }
};

TEST_F(ShelfTest, AColumnTakesWhatFitsAndSlidesItInOneAfterTheOther) {
  auto& shelf = NewShelf<Shelf::CommonRightShelf>();
  // Three items take 3 × (2.5 + 0.1) = 7.8 of the room; a fourth would need 10.4.
  const ItemList items = Items(5, {1, 2.5f});  // room 9.8: three fit
  shelf.SetItems(items);
  ASSERT_EQ(shelf.currentItems.size(), 3u);
  EXPECT_EQ(Local(items[3]), qe::Vec3(0, -8, 0));  // waits below the view
  const double start = Now();
  shelf.AlignCurrentItems(true, false, false);
  engine.RunFrame();
  EXPECT_TRUE(Sounding("appear-1"));
  EXPECT_FALSE(Sounding("appear-2"));
  EXPECT_GT(Y(items[0]), -8);
  EXPECT_EQ(Y(items[1]), -8);  // still waiting for its 0.2 s
  RunUntil(start, 0.21);
  EXPECT_TRUE(Sounding("appear-2"));
  RunUntil(start, 0.8);
  // The stack is 7.8 high, so its top is at 3.9 and the first centre lies half a step of 2.6 below
  // that: 3.9 − 1.3 = 2.6.
  EXPECT_NEAR(Y(items[0]), 2.6f, 1e-4);  // the stack of 3 × (2.5 + 0.1) centred on 0
  EXPECT_NEAR(Y(items[1]), 0, 1e-4);
  EXPECT_NEAR(Y(items[2]), -2.6f, 1e-4);
  EXPECT_EQ(items[0].Get()->GetComponent<qe::SpriteRenderer>()->sortingLayerName, "Shelf");
  EXPECT_FALSE(Sounding("appear-4"));

  // Aligning does not refill the column: the installed item stays in currentItems until
  // FindCurrentItems picks again, which drops it and moves the fourth item into the last place.
  items[0].Get()->SetTag(ItemTags::kInstalled);
  shelf.AlignCurrentItems(true, false, true);
  EXPECT_EQ(shelf.currentItems.size(), 3u);  // the fourth waits for FindCurrentItems
  shelf.FindCurrentItems();
  ASSERT_EQ(shelf.currentItems.size(), 3u);
  EXPECT_EQ(shelf.currentItems[2].Get(), items[3].Get());
}

// The tag decides how an item counts: a dragged one is not moved but its place is kept, while an
// installed one is left out of the stack.
TEST_F(ShelfTest, ADraggedItemKeepsItsGapAndAnInstalledOneTakesNoRoom) {
  auto& shelf = NewShelf<Shelf::MiddleShelf>();
  const ItemList items = Items(3, {1, 2});
  shelf.SetItems(items);
  items[1].Get()->SetTag(ItemTags::kDragging);
  items[1].Get()->GetTransform().SetLocalPosition({5, 5, 0});
  // With the first argument false the items are placed at once, so their positions can be read
  // without running a frame.
  shelf.AlignCurrentItems(false, false, true);
  EXPECT_NEAR(Y(items[0]), 2.4f, 1e-4);  // 3 × (2 + 0.4), centred
  EXPECT_EQ(Local(items[1]), qe::Vec3(5, 5, 0));
  EXPECT_NEAR(Y(items[2]), -2.4f, 1e-4);

  items[1].Get()->SetTag(ItemTags::kInstalled);
  shelf.AlignCurrentItems(false, false, true);
  // Two items are left: 2 × 2.4 = 4.8, top at 2.4, so the centres lie at 1.2 and −1.2.
  EXPECT_NEAR(Y(items[0]), 1.2f, 1e-4);
  EXPECT_NEAR(Y(items[2]), -1.2f, 1e-4);
}

TEST_F(ShelfTest, AReturnedItemFliesBackOverATimeThatGrowsWithItsDistance) {
  auto& shelf = NewShelf<Shelf::MiddleShelf>();
  const ItemList items = Items(1, {1, 1});
  shelf.SetItems(items);
  // Puts the single item at its home, local x 0, so that `away` below is exactly the distance it
  // has to fly.
  shelf.AlignCurrentItems(false, false, true);
  for (const float away : {0.5f, 2.0f, 40.0f}) {
    items[0].Get()->GetTransform().SetLocalPosition({away, 0, 0});
    // Distances 0.5 and 2 give 0.0625 and 0.25 s, both raised to the least time of 0.3 s; 40 gives
    // 5 s, cut to 1.8 s.
    const float seconds = std::clamp(away / (0.8f * 10), 0.3f, 1.8f);
    const double start = Now();
    shelf.AlignCurrentItems(true, true, true);
    RunUntil(start, seconds - 0.03);
    EXPECT_GT(std::abs(Local(items[0]).x), 1e-3) << away;
    RunUntil(start, seconds + 0.02);
    EXPECT_NEAR(Local(items[0]).x, 0, 1e-4) << away;
  }
}

TEST_F(ShelfTest, OnlyTheRightShelfLetsAReturnedItemsRunningTweensGoOn) {
  auto& right = NewShelf<Shelf::CommonRightShelf>();
  auto& middle = *engine.CreateObject("Middle")->AddComponent<Shelf::MiddleShelf>();
  for (Shelf::ColumnShelf* shelf : std::vector<Shelf::ColumnShelf*>{&right, &middle}) {
    const ItemList items = Items(1, {1, 1});
    shelf->SetItems(items);
    auto& tweens = engine.System<qe::TweenManager>();
    // Would take the scale from 1 to 2 in one second. If the alignment kills it before the next
    // frame, the scale stays at 1, which is what tells the two shelves apart.
    tweens.Scale(items[0].Get()->GetTransform(), 2, 1);
    shelf->AlignCurrentItems(true, true, true);
    engine.RunFrame();
    const bool stillScaling = items[0].Get()->GetTransform().LocalScale().x > 1;
    EXPECT_EQ(stillScaling, shelf == &right);
    // On the right shelf the scaling is still running; it must not reach into the next round.
    tweens.KillAll();
  }
}

TEST_F(ShelfTest, TheTopShelfLeavesAPlacedItemsHomeEmpty) {
  auto& shelf = NewShelf<Shelf::TopShelf>();
  const ItemList items = Items(3, {1, 1});
  shelf.SetItems(items);
  ASSERT_EQ(shelf.itemsPositions.size(), 3u);
  // Three steps of 2 make 6, so the row starts at −3 and the first centre lies half a step in, at
  // −2.
  EXPECT_EQ(shelf.itemsPositions[0], qe::Vec3(-2, 0, 0));  // 3 × (1 + 1) centred
  EXPECT_EQ(shelf.itemsPositions[2], qe::Vec3(2, 0, 0));
  EXPECT_EQ(Local(items[1]), qe::Vec3(0, 3.4f, 0));  // above its home
  // Brings every item home first, so that only the two moved below are away from their places.
  shelf.AlignCurrentItems(false, false, false);
  items[1].Get()->SetTag(ItemTags::kInstalled);
  items[1].Get()->GetTransform().SetLocalPosition({9, 9, 0});
  items[2].Get()->GetTransform().SetLocalPosition({4, -3, 0});  // dropped elsewhere
  shelf.AlignCurrentItems(true, true, true);
  RunUntil(Now(), 2);
  // Compared exactly, unlike the dropped item, because this one was already at home.
  EXPECT_EQ(Local(items[0]), qe::Vec3(-2, 0, 0));
  EXPECT_EQ(Local(items[1]), qe::Vec3(9, 9, 0));  // nobody closes up into the gap
  EXPECT_NEAR(Local(items[2]).x, 2, 1e-4);
  EXPECT_NEAR(Local(items[2]).y, 0, 1e-4);
}

// Size is measured without a shelf, and an object with nothing to measure gives zero instead of
// failing.
TEST_F(ShelfTest, AnItemWithoutColliderOrPictureHasNoSize) {
  const qe::GameObject* bare = engine.CreateObject("bare");
  EXPECT_EQ(Shelf::BaseShelf::GetItemSize(*bare), qe::Vec2(0, 0));
  const qe::GameObject& boxed = Box("boxed", {}, {1.5f, 0.5f});
  EXPECT_EQ(Shelf::BaseShelf::GetItemSize(boxed), qe::Vec2(1.5f, 0.5f));
}

struct ScreenCase {
  const char* name;
  int width, height;
  float offsetFromEdge;  // how far left of the edge the shelf's centre stands
};

class RightShelfPlacementTest : public FrameworkTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(RightShelfPlacementTest, StandsAtTheRightEdgeAndFurtherLeftOnALongPhone) {
  const ScreenCase& c = GetParam();
  // The screen must be set before the shelf is added, since the shelf's positions depend on it and
  // are read right after.
  engine.Screen().width = c.width;
  engine.Screen().height = c.height;
  qe::GameObject* object = engine.CreateObject("Shelf");
  object->AddComponent<qe::SpriteRenderer>()->sprite = qe::MakeSprite("shelf", {2, 10});
  // The board is one unit wider than the rail. A long phone shows that unit too: half the rail (1)
  // plus the extra (1) gives the offset of 2, while the other screens stop at 1.
  engine.CreateObject("shelfSprite", &object->GetTransform())->AddComponent<qe::SpriteRenderer>()->sprite =
      qe::MakeSprite("board", {3, 10});
  auto& shelf = *object->AddComponent<Shelf::CommonRightShelf>();
  const float edge = StageUtils::ScreenUtils::ScreenWidth(0.5f);
  EXPECT_NEAR(shelf.visiblePosition.x, edge - c.offsetFromEdge, 1e-4);
  // Half the rail's width beyond the edge, so the rail is just out of view on every screen.
  EXPECT_NEAR(shelf.hiddenPosition.x, edge + 1, 1e-4);
  shelf.HideShelf(false);
  EXPECT_NEAR(object->GetTransform().Position().x, edge + 1, 1e-4);
  shelf.ShowShelf(true);
  RunUntil(Now(), 0.41);
  EXPECT_NEAR(object->GetTransform().Position().x, edge - c.offsetFromEdge, 1e-4);
}

// Width to height is 1.5, about 1.78 and 2.4, so the switch to the long layout lies somewhere
// between the last two.
INSTANTIATE_TEST_SUITE_P(Screens, RightShelfPlacementTest,
                         ::testing::Values(ScreenCase{"Tablet", 1500, 1000, 1}, ScreenCase{"Phone", 1920, 1080, 1},
                                           ScreenCase{"LongPhone", 2400, 1000, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace QuilloryApp::testing
