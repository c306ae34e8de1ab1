// What the Jungle and Space amount slots do beyond the steps every amount slot takes: the Jungle
// creature draws each thing it can into its skeleton as the picture fades, and the Space rocket
// takes wings in pairs.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_reader.h"
#include "games/sort/amount/amount_fixture.h"
#include "games/sort/amount/game_sort_amount_jungle_slot.h"
#include "games/sort/amount/game_sort_amount_space_slot.h"

namespace QuilloryApp::GameSortAmount::testing {
namespace {

// The Jungle creature: it can draw two hats and one bone.
constexpr const char* kCreature = R"({
  "format": 1,
  "bones": [{"name": "root"}],
  "slots": [
    {"name": "body", "bone": "root", "image": "square"},
    {"name": "s-hat-1", "bone": "root", "image": "square"},
    {"name": "s-hat-2", "bone": "root", "image": "square"},
    {"name": "s-bone-1", "bone": "root", "image": "square"}
  ],
  "animations": {"idle": {"duration": 1}, "out": {"duration": 1}}
})";

class BiomeSlotTest : public AmountSlotTest {
 protected:
  // An item of kind `identifier` with the pictures and places `numbers`, started on the shelf (it
  // hides its counterpart then, long before it is placed).
  qe::GameObject& Given(const std::string& name, const std::string& identifier, const std::set<int>& numbers) {
    qe::GameObject& item = AmountItem(name, numbers, numbers);
    item.GetComponent<BaseDragableObject>()->identifier = identifier;
    // The fixture's Pictures stops at 3, but wings go up to 6, so the pictures are looked up here,
    // before a slot takes them. A later item with the same number replaces the entry.
    for (int n : numbers) pictures[n] = &item.GetTransform().Find("item-" + std::to_string(n))->GetGameObject();
    engine.RunFrame();
    return item;
  }
  float PictureAlpha(int n) const { return pictures.at(n)->GetComponent<qe::SpriteRenderer>()->color.a; }
  qe::SkeletonAnimation& Creature() {
    // Each image name gets a 1 × 1 sprite, so the creature loads without image files.
    auto data = qe::ReadSkeletonData(kCreature, "creature", "creature.json", [](std::string_view image) {
      return qe::MakeSprite(std::string(image), {1, 1});
    });
    EXPECT_TRUE(data) << data.Message();
    auto* skeleton = engine.CreateObject("creature", &slot.GetTransform())->AddComponent<qe::SkeletonAnimation>();
    // EXPECT_TRUE does not stop the test, so a failed read still gets this far and must not be
    // dereferenced.
    skeleton->SetSkeletonData(data ? *data : nullptr);
    return *skeleton;
  }
  // Whether the clip sounds at some frame of the next `seconds`.
  bool SoundsWithin(const std::string& clip, double seconds) {
    // Looks before each frame and once more at the end, and returns as soon as the clip sounds. A
    // false answer therefore means that the full time has passed.
    const double start = Now();
    while (Now() < start + seconds) {
      if (Sounding(clip)) return true;
      engine.RunFrame();
    }
    return Sounding(clip);
  }

  std::map<int, qe::GameObject*> pictures;
};

TEST_F(BiomeSlotTest, TheJungleCreatureDrawsEachThingItCanAsItsPictureArrivesAndFades) {
  GameSortAmountJungleSlot& jungle = AddSlot<GameSortAmountJungleSlot>();
  qe::SkeletonAnimation& creature = Creature();
  // Set before the first frame, by the end of which the slot has hidden the drawings and started
  // "idle" on track 1.
  jungle.skeleton = &creature;
  engine.RunFrame();
  for (const char* drawing : {"s-hat-1", "s-hat-2", "s-bone-1"}) EXPECT_FLOAT_EQ(Alpha(creature, drawing), 0);
  EXPECT_FLOAT_EQ(Alpha(creature, "body"), 1);
  EXPECT_EQ(Playing(creature, 1), "idle");

  // The drawing is found by the item's kind and the picture's number: "hat" and 1 give "s-hat-1".
  qe::GameObject& item = Given("Hats", "hat", {1, 2});
  const double start = Now();
  jungle.InstallItem(item);
  RunUntil(start, 0.18);
  EXPECT_FLOAT_EQ(Alpha(creature, "s-hat-1"), 0);
  EXPECT_FLOAT_EQ(PictureAlpha(1), 1);
  // Picture 1 arrives at 0.2 s; between 0.18 and 0.22 s the drawing takes over from the picture in
  // full, while the second hat waits for 0.4 s.
  RunUntil(start, 0.22);
  EXPECT_FLOAT_EQ(Alpha(creature, "s-hat-1"), 1);
  EXPECT_FLOAT_EQ(PictureAlpha(1), 0);
  EXPECT_FLOAT_EQ(Alpha(creature, "s-hat-2"), 0);
  RunUntil(start, 0.42);
  EXPECT_FLOAT_EQ(Alpha(creature, "s-hat-2"), 1);
  EXPECT_FLOAT_EQ(Alpha(creature, "s-bone-1"), 0);  // only the thing given is drawn
}

TEST_F(BiomeSlotTest, JungleThingsTheCreatureCannotDrawStillFadeAndAreReported) {
  GameSortAmountJungleSlot& jungle = AddSlot<GameSortAmountJungleSlot>();
  jungle.skeleton = &Creature();
  engine.RunFrame();
  // The creature has no "s-feather" slots, so there is nothing to draw. At 0.62 s the third
  // picture, due at 0.6 s, has faded and the report of 0.5 s is in.
  qe::GameObject& item = Given("Feathers", "feather", {1, 2, 3});
  const double start = Now();
  jungle.InstallItem(item);
  RunUntil(start, 0.62);
  for (int n = 1; n <= 3; ++n) EXPECT_FLOAT_EQ(PictureAlpha(n), 0) << n;
  EXPECT_EQ(controller.installed.size(), 1u);
}

struct WingCase {
  const char* name;
  std::set<int> wings;
  std::vector<double> arrivals;  // of each wing given, in order
};

class SpaceWingsTest : public BiomeSlotTest, public ::testing::WithParamInterface<WingCase> {};

// Wings 1 and 2 arrive at 0.2 s, 3 and 4 at 0.4 s, 5 and 6 at 0.6 s. A missing pair leaves its
// step empty, unlike a missing picture of another item: wings 5 and 6 alone still arrive at 0.6 s.
TEST_P(SpaceWingsTest, WingsGoInPairsEachPairWithTheStepOfItsPlace) {
  GameSortAmountSpaceSlot& rocket = AddSlot<GameSortAmountSpaceSlot>();
  engine.RunFrame();
  qe::GameObject& item = Given("Wings", "wing", GetParam().wings);
  const double start = Now();
  rocket.InstallItem(item);
  const std::map<int, double> arrived = ArrivalTimes(item, pictures, start);
  ASSERT_EQ(arrived.size(), GetParam().wings.size());
  std::size_t i = 0;
  // The set runs in ascending order, so `i` walks the expected times in step with the wings.
  for (int n : GetParam().wings) EXPECT_NEAR(arrived.at(n), GetParam().arrivals[i++], 0.025) << "wing " << n;
  RunUntil(start, 0.52);
  EXPECT_EQ(controller.installed.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Pairs, SpaceWingsTest,
                         ::testing::Values(WingCase{"AllSix", {1, 2, 3, 4, 5, 6}, {0.2, 0.2, 0.4, 0.4, 0.6, 0.6}},
                                           WingCase{"OnlyTheThirdPair", {5, 6}, {0.6, 0.6}},
                                           WingCase{"TheFirstAndThirdPair", {1, 2, 5, 6}, {0.2, 0.2, 0.6, 0.6}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BiomeSlotTest, OfAPairOfWingsOnlyTheSecondSounds) {
  GameSortAmountSpaceSlot& rocket = AddSlot<GameSortAmountSpaceSlot>();
  engine.RunFrame();
  rocket.InstallItem(Given("Wing", "wing", {1}));
  // 0.8 s outlasts the single wing's flight (0.2 s) and its report (0.5 s), so the silence is not
  // just a sound yet to come.
  EXPECT_FALSE(SoundsWithin("right", 0.8));
  rocket.InstallItem(Given("Pair", "wing", {1, 2}));
  EXPECT_TRUE(SoundsWithin("right", 0.3));
}

}  // namespace
}  // namespace QuilloryApp::GameSortAmount::testing
