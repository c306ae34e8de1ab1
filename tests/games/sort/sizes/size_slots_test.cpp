// The size game's slots: what each does with a right item and when it reports it, and each biome's
// reaction and final scene.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_reader.h"
#include "games/sort/sizes/game_sort_sizes_arctic_slot.h"
#include "games/sort/sizes/game_sort_sizes_asia_slot.h"
#include "games/sort/sizes/game_sort_sizes_city_slot.h"
#include "games/sort/sizes/game_sort_sizes_desert_slot.h"
#include "games/sort/slot_fixture.h"
#include "games/sort/test_skeletons.h"
#include "utils/screen_utils.h"

namespace QuilloryApp::GameSortSizes::testing {
namespace {

using QuilloryApp::testing::SkeletonWith;
using QuilloryApp::testing::SlotTest;

// One row of the table behind the shared slot tests. The add function hides the concrete slot type
// behind BaseSlot&, so one test body can serve every biome in the table.
struct SlotCase {
  const char* name;
  std::function<BaseSlot&(SlotTest&)> add;
  double reportSeconds;  // when the controller hears of the item
  bool tagsAtOnce;       // "installed" as it is received, not only as it is reported
};

// Builds a row for slot type S. The lambda captures nothing and creates the slot only when a test
// calls it with its own fixture, so no slot is shared between tests. AddSlot also wires the
// controller that records the reports.
template <class S>
SlotCase Case(const char* name, double reportSeconds, bool tagsAtOnce = true) {
  return {name, [](SlotTest& test) -> BaseSlot& { return test.AddSlot<S>(); }, reportSeconds, tagsAtOnce};
}

// SlotTest is a plain fixture, so the parameter interface is mixed in here; TEST_P needs both.
class EverySizeSlotTest : public SlotTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(EverySizeSlotTest, TakesTheItemOutOfPlayAtOnceAndReportsItAfterItsDelay) {
  BaseSlot& sizeSlot = GetParam().add(*this);
  engine.RunFrame();
  qe::GameObject& item = Item("Fish");
  const double start = Now();
  sizeSlot.InstallItem(item);
  // The tag is read before a frame runs, so a row with tagsAtOnce expects it from the InstallItem
  // call itself. The Desert row expects the opposite: no tag yet, here and again just before the
  // report.
  EXPECT_EQ(item.CompareTag(ItemTags::kInstalled), GetParam().tagsAtOnce);
  engine.RunFrame();
  EXPECT_EQ(item.GetComponent<qe::BoxCollider2D>(), nullptr);  // neither picked up nor hit again
  // The delay is bracketed by 0.02 s on both sides. For Asia, with 0.8, nothing may be reported at
  // 0.78 s and exactly one report must exist at 0.82 s.
  RunUntil(start, GetParam().reportSeconds - 0.02);
  EXPECT_TRUE(controller.installed.empty());
  EXPECT_EQ(item.CompareTag(ItemTags::kInstalled), GetParam().tagsAtOnce);
  RunUntil(start, GetParam().reportSeconds + 0.02);
  ASSERT_EQ(controller.installed.size(), 1u);
  EXPECT_EQ(controller.installed[0].first, "Fish");
  EXPECT_TRUE(item.CompareTag(ItemTags::kInstalled));
}

TEST_P(EverySizeSlotTest, AnItemWithoutACounterpartIsReportedAtOnce) {
  qe::LogCapture log;
  BaseSlot& sizeSlot = GetParam().add(*this);
  engine.RunFrame();
  qe::GameObject& item = Item("Fish");
  // Item() gives each item a counterpart, so it is taken away here to leave the slot without a
  // place to move the pictures to.
  item.GetComponent<BaseDragableObject>()->objectOnScene = nullptr;
  sizeSlot.InstallItem(item);
  // Two frames replace the usual wait for reportSeconds: the item must still be reported, once,
  // and the problem logged in a single line.
  engine.RunFrames(2);
  EXPECT_EQ(controller.installed.size(), 1u);
  EXPECT_EQ(log.Lines().size(), 1u);
}

// The last argument turns the row's name into the test's suffix, so names must be unique and made
// of characters that GoogleTest accepts in test names.
INSTANTIATE_TEST_SUITE_P(SizeSlots, EverySizeSlotTest,
                         ::testing::Values(Case<GameSortSizesArcticSlot>("Arctic", 0.3),
                                           Case<GameSortSizesAsiaSlot>("Asia", 0.8),
                                           Case<GameSortSizesCitySlot>("City", 0.3),
                                           Case<GameSortSizesDesertSlot>("Desert", 0.3, false)),
                         [](const auto& info) { return std::string(info.param.name); });

// The Arctic animal: hidden until the end, then in place of the delivered pictures.
struct AnimalCase {
  const char* tag;
  const char* animation;
};

// Runs the Arctic outro once for each slot tag, as the tag decides which animation is expected.
class ArcticOutroTest : public SlotTest, public ::testing::WithParamInterface<AnimalCase> {};

TEST_P(ArcticOutroTest, TheDeliveredPicturesGiveWayToTheAnimalWhoPlaysTheAnimationOfItsSlotsSize) {
  auto& arctic = AddSlot<GameSortSizesArcticSlot>();
  slot.SetTag(GetParam().tag);
  qe::GameObject* animal = engine.CreateObject("Animal", &slot.GetTransform());
  // The skeleton has both "out" and "out2", so a wrong choice shows up as the wrong name and not
  // as an animation that could not be found.
  animal->AddComponent<qe::SkeletonAnimation>()->SetSkeletonData(SkeletonWith({"idle", "out", "out2"}));
  animal->SetActive(false);
  arctic.skeleton = animal;
  engine.RunFrame();
  qe::GameObject& first = Item("Fish");
  qe::GameObject& second = Item("Hat");
  qe::GameObject& firstPicture = PictureOf(first);
  qe::GameObject& secondPicture = PictureOf(second);
  arctic.InstallItem(first);
  arctic.InstallItem(second);
  // Half a second is past the 0.3 s report. The picture is still visible then, which proves that
  // PlayOutro hides it and not the delivery.
  RunUntil(Now(), 0.5);
  EXPECT_TRUE(firstPicture.ActiveSelf());

  arctic.PlayOutro();
  EXPECT_FALSE(firstPicture.ActiveSelf());
  EXPECT_FALSE(secondPicture.ActiveSelf());
  EXPECT_TRUE(animal->ActiveSelf());
  // The outro is expected on track 1, and within the PlayOutro call, as no frame runs in between.
  const qe::TrackEntry* entry = animal->GetComponent<qe::SkeletonAnimation>()->State().GetCurrent(1);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->GetAnimation().name, GetParam().animation);
  EXPECT_FALSE(entry->loop);
}

// The "Untagged" row covers the default: a slot that is not tagged "big" gets "out2", just like a
// small one.
INSTANTIATE_TEST_SUITE_P(Tags, ArcticOutroTest,
                         ::testing::Values(AnimalCase{"big", "out"}, AnimalCase{"small", "out2"},
                                           AnimalCase{"Untagged", "out2"}),
                         [](const auto& info) { return std::string(info.param.tag); });

TEST_F(SlotTest, ADesertItemWithPicturesOneTwoAndFiveMovesThoseThreeAtOnceEachShowingItsShadowUnderIt) {
  auto& desert = AddSlot<GameSortSizesDesertSlot>();
  engine.RunFrame();
  qe::GameObject& item = Item("Cacti");
  qe::GameObject& counterpart = *item.GetComponent<BaseDragableObject>()->objectOnScene;
  // Item() has already made "item-1" and its target, so the lists start with that pair and the
  // loop adds numbers 2 and 5. The gap in the numbering is deliberate input: a search that stopped
  // at the first missing number would never reach 5.
  std::vector<qe::GameObject*> pictures{&PictureOf(item)};
  std::vector<qe::GameObject*> targets{&counterpart.GetTransform().Find("item-1")->GetGameObject()};
  for (int n : {2, 5}) {
    const std::string name = "item-" + std::to_string(n);
    qe::GameObject* picture = engine.CreateObject(name, &item.GetTransform());
    // Each pair gets its own start and end. Picture 2 goes from local x 0.6 to -0.8 and picture 5
    // from 1.5 to -2, so a picture sent to another's target fails the position check below.
    picture->GetTransform().SetLocalPosition({0.3f * static_cast<float>(n), 0, 0});
    picture->AddComponent<qe::SpriteRenderer>();
    qe::GameObject* target = engine.CreateObject(name, &counterpart.GetTransform());
    target->GetTransform().SetLocalPosition({-0.4f * static_cast<float>(n), -0.5f, 0});
    target->AddComponent<qe::SpriteRenderer>();
    pictures.push_back(picture);
    targets.push_back(target);
  }
  std::vector<qe::SpriteRenderer*> shadows;
  for (qe::GameObject* picture : pictures) {
    auto* shadow = engine.CreateObject("shadow", &picture->GetTransform())->AddComponent<qe::SpriteRenderer>();
    // The shadows start invisible, so an alpha of 1 after InstallItem can only have been set by
    // the slot.
    shadow->color = qe::Color::White().WithAlpha(0);
    shadow->SetLayerName("Drag");  // where the drag left it
    shadows.push_back(shadow);
  }
  // A third picture without a place in the slot stays where it is.
  qe::GameObject* stray = engine.CreateObject("item-3", &item.GetTransform());
  // "item-3" has no namesake under the counterpart. Its world position is kept to show that the
  // slot leaves it alone.
  const qe::Vec3 strayAt = stray->GetTransform().Position();

  const double start = Now();
  desert.InstallItem(item);
  EXPECT_TRUE(Sounding("right"));
  // No frame has run since InstallItem, so alpha and layer must both change within the call,
  // before the pictures move.
  for (qe::SpriteRenderer* shadow : shadows) {
    EXPECT_EQ(shadow->color.a, 1);
    EXPECT_EQ(shadow->LayerName(), "Default");  // the layer of its place, under its picture
  }
  RunUntil(start, 0.15);
  // At 0.15 s, half of the 0.3 s delay, all three must already hang under the counterpart. Moving
  // them one after another would leave some still under the item.
  for (std::size_t k = 0; k < pictures.size(); ++k)  // all on their way at once
    EXPECT_EQ(pictures[k]->GetTransform().Parent(), &counterpart.GetTransform()) << k;
  RunUntil(start, 0.45);
  // World positions are compared, so the result doesn't depend on which parent the picture and its
  // target have.
  for (std::size_t k = 0; k < pictures.size(); ++k) {
    EXPECT_NEAR(pictures[k]->GetTransform().Position().x, targets[k]->GetTransform().Position().x, 1e-3) << k;
    EXPECT_NEAR(pictures[k]->GetTransform().Position().y, targets[k]->GetTransform().Position().y, 1e-3) << k;
  }
  EXPECT_EQ(stray->GetTransform().Position().x, strayAt.x);
  // Three pictures moved but the controller hears of one item, and the unmatched picture doesn't
  // hold the report back.
  EXPECT_EQ(controller.installed.size(), 1u);
}

// The Asia dish: a skeleton pair with the five ingredients' drawing slots.
qe::SkeletonDataRef DishData() {
  // "bowl" is no ingredient; it is there to show that hiding the ingredients leaves the rest of
  // the dish drawn.
  const auto data = qe::ReadSkeletonData(R"({"format": 1, "bones": [{"name": "root"}],
    "slots": [{"name": "bowl", "bone": "root", "image": "square"}, {"name": "s-broccoli", "bone": "root", "image": "square"},
              {"name": "s-chili", "bone": "root", "image": "square"}, {"name": "s-onion", "bone": "root", "image": "square"},
              {"name": "s-noodle", "bone": "root", "image": "square"}, {"name": "s-shrimp", "bone": "root", "image": "square"}],
    "animations": {"idle": {"duration": 1}, "drop": {"duration": 0.5}, "final": {"duration": 0.9}}})",
                                         "dish", "dish.json", [](std::string_view name) {
                                           return qe::MakeSprite(std::string(name), {1, 1});
                                         });
  // A fatal ASSERT can't be used in a function that returns a value, so a failed read is recorded
  // here and null is returned.
  EXPECT_TRUE(data) << data.Message();
  return data ? *data : nullptr;
}

class AsiaDishTest : public SlotTest {
 public:
  // The members below are initialised before this body runs, so the dish already exists when its
  // fields are filled. The frame comes last because the dish must find both skeletons when it
  // starts; the first test reads the result without running another frame.
  AsiaDishTest() {
    for (auto* skeleton : {&back, &front})
      *skeleton = engine.CreateObject("dish", &slot.GetTransform())->AddComponent<qe::SkeletonAnimation>();
    back->SetSkeletonData(DishData());
    front->SetSkeletonData(DishData());
    dish.skeletonBack = back;
    dish.skeletonFront = front;
    dish.waterSound = AddClip("water");
    dish.coverSound = AddClip("cover");
    controller.fanFarsShort = AddClip("fanfare", 1);
    engine.RunFrame();
  }
  // Reads the back skeleton only, as the ingredients are drawn there. The name must be one of
  // DishData's slots.
  float Drawn(const char* name) { return Alpha(*back, name); }

  GameSortSizesAsiaSlot& dish = AddSlot<GameSortSizesAsiaSlot>();
  qe::SkeletonAnimation* back = nullptr;
  qe::SkeletonAnimation* front = nullptr;
};

TEST_F(AsiaDishTest, StartsIdlingWithEveryIngredientHidden) {
  for (const char* name : {"s-broccoli", "s-chili", "s-onion", "s-noodle", "s-shrimp"}) EXPECT_EQ(Drawn(name), 0);
  EXPECT_EQ(Drawn("bowl"), 1);
  for (auto* skeleton : {back, front}) {
    // Idle has track 3 to itself, while the splash is looked for on track 9 and the outro on track
    // 1, so these can play without replacing the idle.
    EXPECT_EQ(Playing(*skeleton, 3), "idle");
    EXPECT_TRUE(skeleton->State().GetCurrent(3)->loop);
  }
}

TEST_F(AsiaDishTest, AnIngredientSplashesAsItLandsAndIsDrawnInTheDishAsItIsReported) {
  const double start = Now();
  // The identifier "chili" picks the drawing slot "s-chili". The splash is bracketed around 0.6 s
  // (0.58 and 0.62) and the drawing with its report around 0.8 s (0.78 and 0.82).
  dish.InstallItem(Item("Chili", "chili"));
  RunUntil(start, 0.58);
  EXPECT_FALSE(Sounding("water"));
  EXPECT_EQ(Playing(*back, 9), "");
  RunUntil(start, 0.62);
  EXPECT_TRUE(Sounding("water"));
  EXPECT_EQ(Playing(*back, 9), "drop");
  // Only the back skeleton plays the splash; the front one must stay out of it.
  EXPECT_EQ(Playing(*front, 9), "");
  RunUntil(start, 0.78);
  EXPECT_EQ(Drawn("s-chili"), 0);
  EXPECT_TRUE(controller.installed.empty());
  RunUntil(start, 0.82);
  EXPECT_EQ(Drawn("s-chili"), 1);
  EXPECT_EQ(Drawn("s-onion"), 0);
  EXPECT_EQ(controller.installed.size(), 1u);
}

TEST_F(AsiaDishTest, AnIngredientTheDishCannotDrawStillCompletes) {
  qe::LogCapture log;
  // DishData has no "s-tofu". The item must still be reported, without a log line and without
  // another ingredient appearing in its stead, or the round could not go on.
  dish.InstallItem(Item("Tofu", "tofu"));
  RunUntil(Now(), 0.85);
  EXPECT_EQ(controller.installed.size(), 1u);
  for (const char* name : {"s-broccoli", "s-chili", "s-onion", "s-noodle", "s-shrimp"}) EXPECT_EQ(Drawn(name), 0);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AsiaDishTest, TheOutroPutsTheLidOnThenCoversTheIngredientsAndTheFanfareFollows) {
  dish.InstallItem(Item("Shrimp", "shrimp"));
  RunUntil(Now(), 0.85);
  // Fatal on purpose: if the shrimp had never been drawn, the check that the outro hides it would
  // pass without proving anything.
  ASSERT_EQ(Drawn("s-shrimp"), 1);
  const double start = Now();
  dish.OutroAnimation();
  for (auto* skeleton : {back, front}) {
    EXPECT_EQ(Playing(*skeleton, 1), "final");
    EXPECT_FALSE(skeleton->State().GetCurrent(1)->loop);
  }
  // "final" starts at once, but both sounds and the hiding wait until about 0.5 s, while the 0.9 s
  // animation is still running.
  RunUntil(start, 0.48);
  EXPECT_FALSE(Sounding("cover"));
  EXPECT_FALSE(Sounding("fanfare"));
  EXPECT_EQ(Drawn("s-shrimp"), 1);
  RunUntil(start, 0.52);
  EXPECT_TRUE(Sounding("cover"));
  EXPECT_TRUE(Sounding("fanfare"));
  EXPECT_EQ(Drawn("s-shrimp"), 0);
}

TEST_F(AsiaDishTest, ShowSlotAndHideSlotSkipANameTheBackSkeletonLacks) {
  dish.ShowSlot("s-noodle");
  dish.ShowSlot("s-tofu");
  EXPECT_EQ(Drawn("s-noodle"), 1);
  dish.HideSlot("s-noodle");
  dish.HideSlot("s-tofu");
  EXPECT_EQ(Drawn("s-noodle"), 0);
  // With no back skeleton the next call has nothing to check afterwards; the test passes if it
  // simply returns.
  dish.skeletonBack = nullptr;
  dish.ShowSlot("s-noodle");  // nothing to draw on
}

class CityBikeTest : public SlotTest {
 public:
  CityBikeTest() {
    bike.coverSound = AddClip("cover");
    bike.bikeSound = AddClip("bell");
    // Each tuple holds a pointer to a field of the slot, the name of the part to create and
    // whether it starts visible. The bike thus begins with its basket open and its lamp off.
    for (auto [field, name, active] :
         {std::tuple{&bike.coverOpened, "coverOpened", true}, std::tuple{&bike.coverClosed, "coverClosed", false},
          std::tuple{&bike.lightOff, "lightOff", true}, std::tuple{&bike.lightOn, "lightOn", false},
          std::tuple{&bike.wheelLeft, "wheelLeft", true}, std::tuple{&bike.wheelRight, "wheelRight", true}}) {
      // The parts are children of the slot, so moving the slot carries the whole bike.
      qe::GameObject* part = engine.CreateObject(name, &slot.GetTransform());
      part->SetActive(active);
      *field = part;
    }
    engine.RunFrame();
  }
  GameSortSizesCitySlot& bike = AddSlot<GameSortSizesCitySlot>();
};

TEST_F(CityBikeTest, TheToyHopsIntoTheBasketWithItsSoundAtOnceAndGoesInside) {
  qe::GameObject& item = Item("Ball", "ball");
  qe::GameObject& picture = PictureOf(item);
  const double start = Now();
  bike.InstallItem(item);
  EXPECT_TRUE(Sounding("right"));
  // Just past the 0.3 s report the picture must be hidden, as the toy is now inside the basket.
  RunUntil(start, 0.35);
  EXPECT_FALSE(picture.ActiveSelf());
  EXPECT_EQ(controller.installed.size(), 1u);
}

TEST_F(CityBikeTest, TheBasketShutsTheLampLightsAndTheBikeRidesOffWithItsWheelsTurningTwice) {
  const double start = Now();
  bike.PlayOutro();
  EXPECT_TRUE(Sounding("cover"));
  EXPECT_TRUE(bike.coverClosed->ActiveSelf());
  EXPECT_FALSE(bike.coverOpened->ActiveSelf());
  // The lamp and the bell belong together at about 0.4 s, bracketed by 0.38 and 0.42; the cover
  // changed at 0.
  RunUntil(start, 0.38);
  EXPECT_FALSE(Sounding("bell"));
  EXPECT_FALSE(bike.lightOn->ActiveSelf());
  RunUntil(start, 0.42);
  EXPECT_TRUE(Sounding("bell"));
  EXPECT_TRUE(bike.lightOn->ActiveSelf());
  EXPECT_FALSE(bike.lightOff->ActiveSelf());
  RunUntil(start, 1.08);
  // Exactly the x that SlotTest gave the slot: the ride has not begun at 1.08 s.
  EXPECT_EQ(slot.GetTransform().Position().x, -3);
  EXPECT_EQ(bike.wheelLeft->GetTransform().LocalRotation(), 0);
  // For a ride from about 1.1 to 4.1 s, in-sine at the middle gives 1 - cos(45°), about 0.29, so
  // roughly -211 of the -720 degrees. The bounds also rule out a linear turn, which would be at
  // -360.
  RunUntil(start, 2.6);  // half way: in-sine has turned less than half
  EXPECT_LT(bike.wheelLeft->GetTransform().LocalRotation(), -10);
  EXPECT_GT(bike.wheelLeft->GetTransform().LocalRotation(), -360);
  RunUntil(start, 4.15);
  EXPECT_NEAR(bike.wheelLeft->GetTransform().LocalRotation(), -720, 1e-3);
  EXPECT_NEAR(bike.wheelRight->GetTransform().LocalRotation(), -720, 1e-3);
  // The target is a world x of 1.5 screen widths, not a distance added to the starting -3.
  EXPECT_NEAR(slot.GetTransform().Position().x, StageUtils::ScreenUtils::ScreenWidth(1.5f), 1e-3);
}

}  // namespace
}  // namespace QuilloryApp::GameSortSizes::testing
