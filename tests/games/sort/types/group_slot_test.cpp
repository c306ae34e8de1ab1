// A sort-by-type group: how it takes a sorted item home, the items that stand in it from the start,
// taps on its items, and its part of the outro.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "games/sort/types/game_sort_types_item_animation.h"
#include "games/sort/types/types_game_fixture.h"
#include "session/sorting_layer_names.h"
#include "utils/game_object_extension.h"

namespace QuilloryApp::GameSortTypes::testing {
namespace {

// A controller that only records the reports.
class TypesReportsTest : public TypesGameTest {
 protected:
  // Replaces the game's handling of a report with a note of its time, so nothing else reacts to
  // the item and the slot is seen on its own.
  struct Recorder : GameSortTypesGameController {
    std::vector<double> reports;
    void ItemInstalled(qe::GameObject& /*item*/) override { reports.push_back(GetEngine().Time().time); }
  };
  // The fixture's game and the recorder are both disabled, so neither runs a round. The groups are
  // then pointed at the recorder, which still receives their direct calls.
  TypesReportsTest() {
    game.SetEnabled(false);
    recorder.SetEnabled(false);
    for (GameSortTypesSlot* group : {&left, &right}) group->gameController = &recorder;
  }
  Recorder& recorder = *engine.CreateObject("Recorder")->AddComponent<Recorder>();
};

TEST_F(TypesReportsTest, ASortedItemFliesHomeShrinkingAndPopsBackAsItIsReported) {
  GameSortTypesItem& item = Item("Shell", {-5, 2, 0}, left);
  qe::GameObject& picture = PictureOf(item);
  // The item is dropped at (-3, -1), away from its home at (-5, 2), so reaching home proves that
  // the slot moved it.
  item.GetTransform().SetPosition({-3, -1, 0});
  item.GetGameObject().SetTag(ItemTags::kDragging);
  qe::GameObject& shadow = item.GetTransform().Find("item-1/shadow")->GetGameObject();
  StageUtils::CustomGameObjectExtension::GameObjectExtension::SetSortingLayer(
      item.GetGameObject(), QuilloryHelpers::SortingLayerNames::Drag, true);  // as a drag leaves it
  const double start = Now();

  left.InstallItem(item.GetGameObject());
  EXPECT_EQ(item.GetTransform().Parent(), &left.GetTransform());
  RunUntil(start, 0.15);
  // Half way through the 0.3 s flight the picture is smaller than the 2 of a waiting item but
  // still above 0.7. It reaches its normal size of 1 only after the report, by 0.5 s.
  EXPECT_LT(picture.GetTransform().LocalScale().x, 2);
  EXPECT_GT(picture.GetTransform().LocalScale().x, 0.7f);
  EXPECT_TRUE(recorder.reports.empty());
  // The item keeps its drag tag during the flight; "installed" comes with the report.
  EXPECT_EQ(item.GetGameObject().Tag(), ItemTags::kDragging);

  RunUntil(start, 0.31);
  ASSERT_EQ(recorder.reports.size(), 1u);
  EXPECT_NEAR(recorder.reports[0], start + 0.3, 0.015);
  EXPECT_EQ(item.GetGameObject().Tag(), ItemTags::kInstalled);
  EXPECT_NEAR(item.GetTransform().Position().x, -5, 1e-4);
  EXPECT_NEAR(item.GetTransform().Position().y, 2, 1e-4);
  EXPECT_TRUE(Sounding("right-Shell"));
  EXPECT_FLOAT_EQ(ShadowAlpha(item), 1);
  EXPECT_EQ(picture.GetComponent<qe::SpriteRenderer>()->LayerName(), QuilloryHelpers::SortingLayerNames::Default);
  // the shadow too: left on the drag layer it would be drawn over its picture
  EXPECT_EQ(shadow.GetComponent<qe::SpriteRenderer>()->LayerName(), QuilloryHelpers::SortingLayerNames::Default);
  // The group now holds the item itself, which is what makes it a member alongside those that
  // stood there from the start.
  ASSERT_EQ(left.items.size(), 1u);
  EXPECT_EQ(left.items[0].Get(), &item.GetGameObject());

  RunUntil(start, 0.5);
  EXPECT_FLOAT_EQ(picture.GetTransform().LocalScale().x, 1);
}

TEST_F(TypesReportsTest, AnItemWithoutItsPictureIsLoggedAndReportedAtOnce) {
  qe::LogCapture log;
  // Made with Box and not with the fixture's Item, so it has no "item-1" child for the slot to
  // animate.
  qe::GameObject& bare = Box("Bare", {-5, 2, 0}, {1.8f, 1.8f});
  bare.AddComponent<GameSortTypesItem>()->rightSlot = &left.GetGameObject();
  left.InstallItem(bare);
  ASSERT_EQ(recorder.reports.size(), 1u);
  // Exact equality, as no frame has run: the report must come from inside InstallItem.
  EXPECT_EQ(recorder.reports[0], Now());
  EXPECT_EQ(bare.Tag(), ItemTags::kInstalled);
  EXPECT_TRUE(log.Contains("item Bare has no \"item-1\" picture"));
}

TEST_F(TypesGameTest, AnItemOfTheGroupFromTheStartStaysPutIdlesAndAnswersTaps) {
  // The fifth argument marks an item that stands in its group from the start. Such an item keeps
  // its place and has scale 1, while a waiting one is moved away, drawn at scale 2 and remembers
  // its home in positionOnScene.
  GameSortTypesItem& standing = Item("Standing", {-5, 2, 0}, left, true, SkeletonWith({"idle", "put"}));
  GameSortTypesItem& waiting = Item("Waiting", {-5, -2, 0}, left);
  EXPECT_EQ(standing.GetTransform().Position(), (qe::Vec3{-5, 2, 0}));
  EXPECT_EQ(PictureOf(standing).GetTransform().LocalScale().x, 1);
  EXPECT_EQ(waiting.GetTransform().Position(), (qe::Vec3{0, -8, 0}));  // below the screen until the shelf takes it
  EXPECT_EQ(waiting.positionOnScene, (qe::Vec3{-5, -2, 0}));
  EXPECT_EQ(PictureOf(waiting).GetTransform().LocalScale().x, 2);

  Play({Round{{&waiting.GetGameObject()}}});
  qe::SkeletonAnimation& skeleton = *standing.GetSkeleton();
  EXPECT_EQ(Playing(skeleton), "idle");

  Press({-5, 2, 0});
  EXPECT_EQ(Playing(skeleton), "put");
  EXPECT_TRUE(Sounding("right-Standing"));
  EXPECT_TRUE(standing.isAnimating);
  // The press lands on the item's collider, yet the game must not begin a drag with it.
  EXPECT_EQ(game.currentItem.Get(), nullptr);  // an installed item is not picked up
}

TEST_F(TypesGameTest, ASecondTapWithinOnePointFiveSecondsDoesNothing) {
  GameSortTypesItem& standing = Item("Standing", {-5, 2, 0}, left, true, SkeletonWith({"idle", "put"}));
  Play({});
  qe::SkeletonAnimation& skeleton = *standing.GetSkeleton();
  const double first = Now();
  Press({-5, 2, 0});
  Release({-5, 2, 0});
  // "put" lasts 0.5 s, so at 0.8 s the skeleton idles again and only the 1.5 s lock can be what
  // refuses the second tap.
  RunUntil(first, 0.8);
  EXPECT_EQ(Playing(skeleton), "idle");  // "put" is over
  Press({-5, 2, 0});
  EXPECT_EQ(Playing(skeleton), "idle");
  Release({-5, 2, 0});

  // Counted from the first tap. If the refused tap at 0.8 s had restarted the lock, it would last
  // until 2.3 s and the next press would fail.
  RunUntil(first, 1.55);
  EXPECT_FALSE(standing.isAnimating);
  Press({-5, 2, 0});
  EXPECT_EQ(Playing(skeleton), "put");
}

TEST_F(TypesGameTest, APressOnAnInstalledObjectThatIsNoItemIsIgnored) {
  // It carries the installed tag but no GameSortTypesItem, so the press finds an object without
  // the component that answers taps.
  qe::GameObject& sign = Box("Sign", {-5, 2, 0}, {2, 2});
  sign.SetTag(ItemTags::kInstalled);
  Play({});
  Press({-5, 2, 0});  // nothing to tap: no crash, nothing happens
  EXPECT_EQ(sign.Tag(), ItemTags::kInstalled);
}

TEST_F(TypesGameTest, TheOutroPlaysTheFinalAnimationOfEveryItemOfTheGroup) {
  // The two skeletons cover both choices of final animation: "out" where there is one, and
  // "action" for a skeleton that lacks it. The item in the right group shows that the outro stays
  // within its own group.
  GameSortTypesItem& dancer = Item("Dancer", {-5, 2, 0}, left, true, SkeletonWith({"idle", "out"}));
  GameSortTypesItem& jumper = Item("Jumper", {-5, -2, 0}, left, true, SkeletonWith({"idle", "action"}));
  GameSortTypesItem& other = Item("Other", {5, 2, 0}, right, true, SkeletonWith({"idle", "out"}));
  Play({});
  left.PlayOutro();
  Frames(1);
  EXPECT_EQ(Playing(*dancer.GetSkeleton()), "out");
  EXPECT_EQ(Playing(*jumper.GetSkeleton()), "action");
  EXPECT_EQ(Playing(*other.GetSkeleton()), "idle");
  // Each animation is 0.5 s long, so at 1.2 s one that played only once would have ended.
  RunUntil(Now(), 1.2);  // past two lengths: the final animations loop
  EXPECT_EQ(Playing(*dancer.GetSkeleton()), "out");
  EXPECT_EQ(Playing(*jumper.GetSkeleton()), "action");
}

TEST_F(TypesGameTest, WithoutPutASkeletonPlaysActionOnSortingAndOnTaps) {
  // With no "put" in the skeleton, "action" has to stand in for it, first when the item is sorted
  // and then when it is tapped.
  GameSortTypesItem& item = Item("Shell", {-5, 2, 0}, left, false, SkeletonWith({"idle", "action"}));
  Play({Round{{&item.GetGameObject()}}});
  DragAndRelease(item, {-5, 2, 0});
  RunUntil(Now(), 0.3);
  qe::SkeletonAnimation& skeleton = *item.GetSkeleton();
  EXPECT_EQ(Playing(skeleton), "action");
  // Another 0.6 s outlasts the 0.5 s "action", so the skeleton must have returned to idle before
  // the tap starts it again.
  RunUntil(Now(), 0.6);
  EXPECT_EQ(Playing(skeleton), "idle");
  Press({-5, 2, 0});
  EXPECT_EQ(Playing(skeleton), "action");
}

TEST_F(TypesGameTest, AnItemWithoutSkeletonLeavesTapsAndTheOutroToItsAnimation) {
  GameSortTypesItem& item = Item("Shell", {-5, 2, 0}, left, true);
  auto* spin = item.GetGameObject().AddComponent<GameSortTypesItemAnimation>();
  // Far longer than the two seconds watched here, so the picture is still in the same slow turn at
  // both readings.
  spin->animationTime = 10;
  Play({});
  qe::Transform& picture = PictureOf(item).GetTransform();
  RunUntil(Now(), 1);
  const float turned = picture.LocalRotation();
  EXPECT_GT(turned, 0);  // the group's start set it idling
  Press({-5, 2, 0});
  // The tap is still accepted and sets the lock, even though there is no skeleton to play
  // anything.
  EXPECT_TRUE(item.isAnimating);
  left.PlayOutro();
  RunUntil(Now(), 1);
  // Neither the tap nor the outro may stop or reset the turn, so the angle has to be larger than
  // at the first reading.
  EXPECT_GT(picture.LocalRotation(), turned);  // the same turn goes on
}

}  // namespace
}  // namespace QuilloryApp::GameSortTypes::testing
