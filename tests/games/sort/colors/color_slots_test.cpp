// The colour game's slots: the steps they all take with a right item, and each biome's reaction.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/log.h"
#include "games/sort/colors/game_sort_colors_asia_slot.h"
#include "games/sort/colors/game_sort_colors_city_slot.h"
#include "games/sort/colors/game_sort_colors_desert_slot.h"
#include "games/sort/colors/game_sort_colors_jungle_slot.h"
#include "games/sort/colors/game_sort_colors_sea_slot.h"
#include "games/sort/colors/game_sort_colors_space_slot.h"
#include "games/sort/slot_fixture.h"

namespace QuilloryApp::GameSortColors::testing {
namespace {

using QuilloryApp::testing::SlotTest;

// Runs the six biome slots on the engine clock: a test adds a slot, sets its fields, runs one
// frame so that it starts, then installs an item and looks at the state shortly before and after
// each expected moment. Two parameterized tests put all six classes through the steps they share,
// with SlotCase hiding the concrete class behind a factory. The other tests follow one biome at a
// time through its skeleton tracks, lids, bobbing or taps. Times count from a start noted just
// before the action, and the fixture's controller collects the reports in its installed list.
struct SlotCase {
  const char* name;
  // The slot is built by a call and not stored, because the parameter values exist before any
  // fixture does. The test passes itself in once it runs.
  std::function<BaseSlot&(SlotTest&)> add;
  double reportSeconds;  // when the controller hears of the item
};

// The slot class lives only in the template argument, so the lambda captures nothing and all the
// cases share one plain type.
template <class S>
SlotCase Case(const char* name, double reportSeconds) {
  return {name, [](SlotTest& test) -> BaseSlot& { return test.AddSlot<S>(); }, reportSeconds};
}
// For slots whose class has a skeleton field. It is filled right after the slot is added and
// before the test runs its first frame, so the slot already has it when it starts.
template <class S>
SlotCase CaseWithSkeleton(const char* name, double reportSeconds) {
  return {name,
          [](SlotTest& test) -> BaseSlot& {
            S& slot = test.AddSlot<S>();
            slot.skeleton = &test.Skeleton();
            return slot;
          },
          reportSeconds};
}

class EverySlotTest : public SlotTest, public ::testing::WithParamInterface<SlotCase> {};

// The report is pinned from both sides: with reportSeconds 0.3 the list must still be empty at
// 0.28 s and hold one item at 0.32 s. A reaction that gets slower or faster by more than 0.02 s
// fails here, and its case in the table has to change with it.
TEST_P(EverySlotTest, TakesTheItemOutOfPlayAtOnceAndReportsItAfterItsReaction) {
  BaseSlot& colorSlot = GetParam().add(*this);
  engine.RunFrame();  // the slot starts
  qe::GameObject& item = Item("Hat");
  const double start = Now();
  colorSlot.InstallItem(item);
  EXPECT_TRUE(item.CompareTag(ItemTags::kInstalled));
  // The tag is checked straight after the call, the collider only once a frame has passed.
  engine.RunFrame();
  EXPECT_EQ(item.GetComponent<qe::BoxCollider2D>(), nullptr);  // neither picked up nor hit again
  RunUntil(start, GetParam().reportSeconds - 0.02);
  EXPECT_TRUE(controller.installed.empty());
  RunUntil(start, GetParam().reportSeconds + 0.02);
  // ASSERT and not EXPECT, because the next line reads element 0 and must not run on an empty
  // list.
  ASSERT_EQ(controller.installed.size(), 1u);
  EXPECT_EQ(controller.installed[0].first, "Hat");
  EXPECT_TRUE(item.CompareTag(ItemTags::kInstalled));
}

// The round must not hang on an item that has nowhere to fly to. Two frames are 0.02 s, far less
// than the shortest reaction of 0.2 s, so a slot that waited out its usual delay would fail. The
// capture opens before the slot is added, so a line logged while it starts would also break the
// count of one.
TEST_P(EverySlotTest, AnItemWithoutACounterpartIsReportedAtOnceWithALogLine) {
  qe::LogCapture log;
  BaseSlot& colorSlot = GetParam().add(*this);
  engine.RunFrame();
  qe::GameObject& item = Item("Hat");
  item.GetComponent<BaseDragableObject>()->objectOnScene = nullptr;
  colorSlot.InstallItem(item);
  engine.RunFrames(2);
  EXPECT_EQ(controller.installed.size(), 1u);
  EXPECT_EQ(log.Lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(ColorSlots, EverySlotTest,
                         ::testing::Values(Case<GameSortColorsAsiaSlot>("Asia", 0.3),
                                           Case<GameSortColorsCitySlot>("City", 0.3),
                                           CaseWithSkeleton<GameSortColorsDesertSlot>("Desert", 0.3),
                                           CaseWithSkeleton<GameSortColorsJungleSlot>("Jungle", 0.2),
                                           CaseWithSkeleton<GameSortColorsSeaSlot>("Sea", 0.4),
                                           CaseWithSkeleton<GameSortColorsSpaceSlot>("Space", 0.3)),
                         [](const auto& info) { return std::string(info.param.name); });

// The Desert animal: its loads are drawn by its skeleton, and a hat covers its ear.
struct LoadCase {
  const char* identifier;
  // The skeleton slot that must go from alpha 0 to 1 when this load arrives.
  const char* shownSlot;
  // The ear's alpha afterwards: 0 under the hat, 1 with the rug, which leaves it in view.
  float earAlpha;
};

class DesertLoadTest : public SlotTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(DesertLoadTest, TheFlownPictureIsReplacedByTheLoadDrawnOnTheAnimal) {
  auto& desert = AddSlot<GameSortColorsDesertSlot>();
  qe::SkeletonAnimation& animal = Skeleton();
  desert.skeleton = &animal;
  engine.RunFrame();
  // Starting the slot hides every load, even "s-hat-1", which neither case shows later.
  for (const char* hidden : {"s-hat-1", "s-hat-2", "s-rug-1"}) EXPECT_EQ(Alpha(animal, hidden), 0) << hidden;
  EXPECT_EQ(Playing(animal, 1), "idle");
  qe::GameObject& item = Item("Load", GetParam().identifier);
  qe::GameObject& picture = PictureOf(item);
  const double start = Now();
  desert.InstallItem(item);
  RunUntil(start, 0.28);
  EXPECT_EQ(Alpha(animal, GetParam().shownSlot), 0);
  RunUntil(start, 0.32);
  EXPECT_EQ(Alpha(animal, GetParam().shownSlot), 1);
  // The picture vanishes by the same check at which the drawn load appears, so the load isn't seen
  // twice.
  EXPECT_EQ(picture.GetComponent<qe::SpriteRenderer>()->color.a, 0);
  EXPECT_EQ(Alpha(animal, "s-ear"), GetParam().earAlpha);
  desert.PlayOutro();
  EXPECT_EQ(Playing(animal, 1), "out");
}

INSTANTIATE_TEST_SUITE_P(Loads, DesertLoadTest,
                         ::testing::Values(LoadCase{"hat", "s-hat-2", 0}, LoadCase{"rug", "s-rug-1", 1}),
                         [](const auto& info) { return std::string(info.param.identifier); });

// Each thing uses up one track, whether or not it has an idle. From 3, the alien plays on 3, the
// rocket leaves 4 empty, and the counter ends at 5. A missing idle is an accepted case: the rocket
// is still shown and reported, and nothing is logged.
TEST_F(SlotTest, SpaceThingsPlayTheirIdleOnTracksOfTheirOwnAndOneWithoutIdleStillCompletes) {
  qe::LogCapture log;
  auto& space = AddSlot<GameSortColorsSpaceSlot>();
  qe::SkeletonAnimation& planet = Skeleton();
  space.skeleton = &planet;
  space.track = 3;
  engine.RunFrame();
  EXPECT_EQ(Alpha(planet, "s-alien-1"), 0);
  EXPECT_EQ(Alpha(planet, "s-rocket-1"), 0);
  space.InstallItem(Item("Alien", "alien"));
  space.InstallItem(Item("Rocket", "rocket"));  // the test skeleton has no "rocket-idle"
  RunUntil(Now(), 0.35);
  EXPECT_EQ(controller.installed.size(), 2u);
  EXPECT_EQ(Alpha(planet, "s-alien-1"), 1);
  EXPECT_EQ(Alpha(planet, "s-rocket-1"), 1);
  EXPECT_EQ(Playing(planet, 3), "alien-idle");
  EXPECT_EQ(Playing(planet, 4), "");
  EXPECT_EQ(space.track, 5);
  EXPECT_TRUE(log.Lines().empty());

  space.PlayOutro();
  // The alien's idle would otherwise run on over the outro, which uses only tracks 1 and 2. The
  // first part plays once while the second loops.
  EXPECT_EQ(Playing(planet, 3), "");  // every track cleared first
  EXPECT_EQ(Playing(planet, 1), "out-1");
  EXPECT_FALSE(planet.State().GetCurrent(1)->loop);
  EXPECT_EQ(Playing(planet, 2), "out-2");
  EXPECT_TRUE(planet.State().GetCurrent(2)->loop);
}

class JungleTapTest : public SlotTest {
 public:
  // The members declared below are built before this body runs, so the slot and skeleton exist
  // here. The fields are set before the frame in which the slot starts.
  JungleTapTest() {
    jungle.skeleton = &animal;
    jungle.tap = AddClip("tap");
    engine.RunFrame();
  }
  // Press and release go in at the same point, and one frame then handles both. Each tap therefore
  // moves the clock on by 0.01 s, which the times in the tests have to allow for.
  void Tap() {
    Input().InjectPointerDown(ScreenOf(slot.GetTransform().Position()));
    Input().InjectPointerUp(ScreenOf(slot.GetTransform().Position()));
    engine.RunFrame();
  }
  GameSortColorsJungleSlot& jungle = AddSlot<GameSortColorsJungleSlot>();
  qe::SkeletonAnimation& animal = Skeleton();
};

// The banana installed at 0.5 s starts the meal at about 0.7 s, so the tap at 0.76 s falls into it
// and must not cut it off. That ignored tap doesn't restart the wait either: the slot takes taps
// again by 1.02 s, not a second after 0.76 s.
TEST_F(JungleTapTest, ATapDancesOnceAndTapsWithinASecondAreIgnoredAlsoWhileItEats) {
  EXPECT_EQ(Playing(animal, 1), "idle");
  const double start = Now();
  Tap();
  EXPECT_EQ(Playing(animal, 1), "out");
  EXPECT_TRUE(Sounding("tap"));
  EXPECT_FALSE(jungle.enableToTap);

  RunUntil(start, 0.5);
  jungle.InstallItem(Item("Banana", "banana"));
  RunUntil(start, 0.75);
  EXPECT_EQ(Playing(animal, 1), "eat");
  Tap();  // 0.76 s after the accepted tap
  EXPECT_EQ(Playing(animal, 1), "eat");

  RunUntil(start, 1.02);
  EXPECT_TRUE(jungle.enableToTap);
  Tap();
  EXPECT_EQ(Playing(animal, 1), "out");
}

// The sound and the meal begin together at 0.2 s, and by 0.52 s the picture lies on the mouth,
// which is the "item-1" child of the item's counterpart. The whole colour is compared, so fading
// the alpha alone from another tint would not pass.
TEST_F(JungleTapTest, TheEatenPictureFliesOntoTheMouthAndFadesToTransparentWhite) {
  qe::GameObject& item = Item("Mango", "mango");
  qe::GameObject& picture = PictureOf(item);
  const double start = Now();
  jungle.InstallItem(item);
  RunUntil(start, 0.19);
  EXPECT_FALSE(Sounding("right"));
  RunUntil(start, 0.22);
  EXPECT_TRUE(Sounding("right"));
  EXPECT_EQ(Playing(animal, 1), "eat");
  RunUntil(start, 0.52);
  const qe::Vec3 mouth =
      item.GetComponent<BaseDragableObject>()->objectOnScene->GetTransform().Find("item-1")->Position();
  EXPECT_NEAR(picture.GetTransform().Position().x, mouth.x, 1e-3);
  EXPECT_NEAR(picture.GetTransform().Position().y, mouth.y, 1e-3);
  QuilloryApp::testing::ExpectNear(picture.GetComponent<qe::SpriteRenderer>()->color, {1, 1, 1, 0});
  RunUntil(start, 1.0);
  EXPECT_EQ(Playing(animal, 1), "idle");  // back to waiting after the meal
}

// The sea boat bobs by its colour tag; a tag it doesn't know gets the third rule.
struct BobCase {
  // An empty tag means that the slot keeps the one it was created with.
  const char* tag;
  double halfPeriod;
  // Signed: red goes down first, the others up.
  float offset;
};

class SeaBobbingTest : public SlotTest, public ::testing::WithParamInterface<BobCase> {};

TEST_P(SeaBobbingTest, TheHolderGoesByTheOffsetInHalfAPeriodAndBackWithoutEnd) {
  if (*GetParam().tag) slot.SetTag(GetParam().tag);
  auto& sea = AddSlot<GameSortColorsSeaSlot>();
  qe::GameObject& holder = *engine.CreateObject("holder", &slot.GetTransform());
  holder.GetTransform().SetLocalPosition({0, 1, 0});
  sea.slotHolder = &holder;
  engine.RunFrame();
  const double start = Now() - 0.01;  // the bobbing began in that frame
  const double half = GetParam().halfPeriod;
  RunUntil(start, half);
  EXPECT_NEAR(holder.GetTransform().LocalPosition().y, 1 + GetParam().offset, 2e-3);
  RunUntil(start, half * 2);
  EXPECT_NEAR(holder.GetTransform().LocalPosition().y, 1, 2e-3);
  RunUntil(start, half * 5);
  EXPECT_NEAR(holder.GetTransform().LocalPosition().y, 1 + GetParam().offset, 2e-3);
}

INSTANTIATE_TEST_SUITE_P(Tags, SeaBobbingTest,
                         ::testing::Values(BobCase{"yellow", 2.2, 0.15f}, BobCase{"red", 2.0, -0.12f},
                                           BobCase{"green", 1.8, 0.12f}, BobCase{"", 1.8, 0.12f}),
                         [](const auto& info) { return *info.param.tag ? std::string(info.param.tag) : "untagged"; });

// The rider has to be a child of the slot before the first frame, since the move happens as the
// slot starts. The holder is given no offset of its own, so the rider's local position must read
// the same under its new parent. The holder itself must stay on the slot.
TEST_F(SlotTest, TheCounterpartsOnTheSeaSlotMoveIntoTheBoatKeepingTheirPlace) {
  auto& sea = AddSlot<GameSortColorsSeaSlot>();
  qe::GameObject& holder = *engine.CreateObject("holder", &slot.GetTransform());
  qe::GameObject& rider = *engine.CreateObject("ShellRed", &slot.GetTransform());
  rider.GetTransform().SetLocalPosition({-0.1f, 0.58f, 0});
  sea.slotHolder = &holder;
  engine.RunFrame();
  EXPECT_EQ(rider.GetTransform().Parent(), &holder.GetTransform());
  EXPECT_EQ(holder.GetTransform().Parent(), &slot.GetTransform());
  EXPECT_NEAR(rider.GetTransform().LocalPosition().x, -0.1f, 1e-6);
  EXPECT_NEAR(rider.GetTransform().LocalPosition().y, 0.58f, 1e-6);
}

// The hatch is open at 120 degrees by 0.22 s and the picture is gone by 0.45 s. The closing sound
// comes after that, before 0.62 s, and the hatch is level again by 0.82 s. The silence checked at
// 0.45 s keeps the hatch from shutting early.
TEST_F(SlotTest, TheSeaHatchSwingsOpenForTheItemAndShutsAfterwards) {
  auto& sea = AddSlot<GameSortColorsSeaSlot>();
  qe::GameObject& hinge = *engine.CreateObject("hatch", &slot.GetTransform());
  sea.cover = &hinge;
  sea.openCoverSound = AddClip("open");
  sea.closeCoverSound = AddClip("close");
  engine.RunFrame();
  qe::GameObject& item = Item("Shell", "shell");
  qe::GameObject& picture = PictureOf(item);
  const double start = Now();
  sea.InstallItem(item);
  EXPECT_TRUE(Sounding("open"));
  RunUntil(start, 0.22);
  EXPECT_NEAR(hinge.GetTransform().LocalRotation(), 120, 1e-2);
  RunUntil(start, 0.45);
  EXPECT_FALSE(picture.ActiveSelf());  // gone inside
  EXPECT_FALSE(Sounding("close"));
  RunUntil(start, 0.62);
  EXPECT_TRUE(Sounding("close"));
  RunUntil(start, 0.82);
  EXPECT_NEAR(hinge.GetTransform().LocalRotation(), 0, 1e-2);
}

// Each new item puts the closing off. The second goes in at 0.3 s, so the lid is due to shut at
// 0.8 s: still open at 0.6 s, shut at 0.82 s. Without the delay starting over, the check at 0.6 s
// would find it closed. The outro then opens it once more.
TEST_F(SlotTest, TheAsiaLidStaysOpenUntilHalfASecondAfterTheLastItemAndTheItemsStay) {
  auto& asia = AddSlot<GameSortColorsAsiaSlot>();
  qe::GameObject& opened = *engine.CreateObject("lid-open", &slot.GetTransform());
  qe::GameObject& closed = *engine.CreateObject("lid-closed", &slot.GetTransform());
  opened.SetActive(false);
  asia.coverOpened = &opened;
  asia.coverClosed = &closed;
  engine.RunFrame();
  qe::GameObject& first = Item("Fan", "fan");
  qe::GameObject& second = Item("Cup", "cup");
  qe::GameObject& firstPicture = PictureOf(first);
  const double start = Now();
  asia.InstallItem(first);
  EXPECT_TRUE(opened.ActiveSelf());
  EXPECT_FALSE(closed.ActiveSelf());
  RunUntil(start, 0.3);
  asia.InstallItem(second);
  RunUntil(start, 0.6);
  EXPECT_TRUE(opened.ActiveSelf());  // the first item's close would have come at 0.5 s
  RunUntil(start, 0.82);
  EXPECT_FALSE(opened.ActiveSelf());
  EXPECT_TRUE(closed.ActiveSelf());
  EXPECT_TRUE(firstPicture.ActiveSelf());  // it stays in the box
  asia.PlayOutro();
  EXPECT_TRUE(opened.ActiveSelf());
}

// The closed lid object only marks the place to land on, local (0, 1.2). The turn from 70 degrees
// to 0 is done by 0.22 s, while the sound must wait for the landing, which is over by 0.42 s.
TEST_F(SlotTest, TheCityLidJumpsShutOntoItsClosedPlaceAndSoundsAsItLands) {
  auto& city = AddSlot<GameSortColorsCitySlot>();
  qe::GameObject& lid = *engine.CreateObject("lid", &slot.GetTransform());
  qe::GameObject& shut = *engine.CreateObject("lid-shut", &slot.GetTransform());
  lid.GetTransform().SetLocalPosition({-1, 2, 0});
  lid.GetTransform().SetLocalRotation(70);
  shut.GetTransform().SetLocalPosition({0, 1.2f, 0});
  city.coverOpened = &lid;
  city.coverClosed = &shut;
  city.coverSound = AddClip("lid");
  engine.RunFrame();
  const double start = Now();
  city.PlayOutro();
  RunUntil(start, 0.22);
  EXPECT_NEAR(lid.GetTransform().LocalRotation(), 0, 1e-2);
  EXPECT_FALSE(Sounding("lid"));
  RunUntil(start, 0.42);
  EXPECT_TRUE(Sounding("lid"));
  EXPECT_NEAR(lid.GetTransform().LocalPosition().x, 0, 1e-3);
  EXPECT_NEAR(lid.GetTransform().LocalPosition().y, 1.2f, 1e-3);
}

}  // namespace
}  // namespace QuilloryApp::GameSortColors::testing
