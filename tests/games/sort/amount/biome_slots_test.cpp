// The Jungle, Space and WildWest amount slots: what each does with a right item's numbered pictures
// (which settle at the counterpart's children of the same names, one after another with a growing
// time), when the item is reported, and the edge cases of each biome.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "games/sort/amount/game_sort_amount_jungle_slot.h"
#include "games/sort/amount/game_sort_amount_sea_slot.h"
#include "games/sort/amount/game_sort_amount_space_slot.h"
#include "games/sort/amount/game_sort_amount_wild_west_slot.h"
#include "games/sort/slot_fixture.h"

namespace QuilloryApp::GameSortAmount::testing {
namespace {

using QuilloryApp::testing::SlotTest;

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

class AmountSlotTest : public SlotTest {
 protected:
  // An item with the pictures `numbers` (of "item-1" to "item-6"), each with its place in the item's
  // counterpart; the fixture's own "item-1" goes when 1 is not among them.
  qe::GameObject& AmountItem(const std::string& name, const std::string& identifier, std::vector<int> numbers) {
    qe::GameObject& item = Item(name, identifier);
    qe::Transform& counterpart = item.GetComponent<BaseDragableObject>()->objectOnScene->GetTransform();
    engine.Destroy(&PictureOf(item));
    engine.Destroy(&counterpart.Find("item-1")->GetGameObject());
    engine.RunFrame();
    for (int n : numbers) {
      const std::string picture = "item-" + std::to_string(n);
      qe::GameObject* shown = engine.CreateObject(picture, &item.GetTransform());
      shown->AddComponent<qe::SpriteRenderer>()->sprite = qe::MakeSprite("thing", {0.5f, 0.5f});
      shown->GetTransform().SetLocalPosition({0.3f * static_cast<float>(n), 0, 0});
      qe::GameObject* place = engine.CreateObject(picture, &counterpart);
      place->GetTransform().SetLocalPosition({0.4f * static_cast<float>(n), 0.5f, 0});
      place->AddComponent<qe::SpriteRenderer>()->color = qe::Color::White().WithAlpha(0);
      pictures[n] = shown;
      places[n] = place;
    }
    engine.RunFrame();  // the item starts (and hides its counterpart) on the shelf, long before it is placed
    return item;
  }
  // Runs a second and a half of frames; for each of the pictures `numbers`, the time after `start` at
  // which it first stood on its place (or -1).
  std::map<int, double> Arrivals(const std::vector<int>& numbers, double start) {
    std::map<int, double> arrived;
    while (Now() < start + 1.5) {
      engine.RunFrame();
      for (int n : numbers)
        if (!arrived.contains(n) &&
            qe::Distance(pictures[n]->GetTransform().Position(), places[n]->GetTransform().Position()) < 1e-3)
          arrived[n] = Now() - start;
    }
    for (int n : numbers) arrived.try_emplace(n, -1);
    return arrived;
  }
  // Whether the clip sounds at some frame of the next `seconds`.
  bool SoundsWithin(const std::string& clip, double seconds) {
    const double start = Now();
    while (Now() < start + seconds) {
      if (Sounding(clip)) return true;
      engine.RunFrame();
    }
    return Sounding(clip);
  }
  qe::SkeletonAnimation& Creature() {
    auto data = qe::ReadSkeletonData(kCreature, "creature", "creature.json",
                                     [](std::string_view image) { return qe::MakeSprite(std::string(image), {1, 1}); });
    EXPECT_TRUE(data) << data.Message();
    auto* skeleton = engine.CreateObject("creature", &slot.GetTransform())->AddComponent<qe::SkeletonAnimation>();
    skeleton->SetSkeletonData(data ? *data : nullptr);
    return *skeleton;
  }

  qe::GameObject* pictures[7] = {};
  qe::GameObject* places[7] = {};
};

struct SlotCase {
  const char* name;
  std::function<BaseSlot&(AmountSlotTest&)> add;
  std::vector<double> arrivals;  // of the first, second and third picture that exists
  bool installedAtOnce;
};

template <class S>
SlotCase Case(const char* name, std::vector<double> arrivals, bool installedAtOnce = false) {
  return {name, [](AmountSlotTest& test) -> BaseSlot& { return test.AddSlot<S>(); }, std::move(arrivals),
          installedAtOnce};
}

class EveryAmountSlotTest : public AmountSlotTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(EveryAmountSlotTest, ThePicturesSettleInTurnAndTheItemIsReportedAfterHalfASecond) {
  BaseSlot& amountSlot = GetParam().add(*this);
  engine.RunFrame();
  qe::GameObject& item = AmountItem("Hats", "hat", {1, 2, 3});
  const double start = Now();
  amountSlot.InstallItem(item);
  EXPECT_EQ(item.CompareTag(ItemTags::kInstalled), GetParam().installedAtOnce);
  engine.RunFrame();
  EXPECT_EQ(item.GetComponent<qe::BoxCollider2D>(), nullptr);  // neither picked up nor hit again
  RunUntil(start, 0.48);
  EXPECT_TRUE(controller.installed.empty());
  RunUntil(start, 0.52);
  ASSERT_EQ(controller.installed.size(), 1u);
  EXPECT_TRUE(item.CompareTag(ItemTags::kInstalled));
}

TEST_P(EveryAmountSlotTest, EachPictureStandsOnItsPlaceAfterItsOwnStep) {
  BaseSlot& amountSlot = GetParam().add(*this);
  engine.RunFrame();
  qe::GameObject& item = AmountItem("Hats", "hat", {1, 2, 3});
  const double start = Now();
  amountSlot.InstallItem(item);
  const std::map<int, double> arrived = Arrivals({1, 2, 3}, start);
  for (int n = 1; n <= 3; ++n) EXPECT_NEAR(arrived.at(n), GetParam().arrivals[n - 1], 0.02) << "picture " << n;
}

TEST_P(EveryAmountSlotTest, OnlyTheExistingPicturesUseUpTheSteps) {
  BaseSlot& amountSlot = GetParam().add(*this);
  engine.RunFrame();
  qe::GameObject& item = AmountItem("Hats", "hat", {2, 3});
  const double start = Now();
  amountSlot.InstallItem(item);
  const std::map<int, double> arrived = Arrivals({2, 3}, start);
  EXPECT_NEAR(arrived.at(2), GetParam().arrivals[0], 0.02);
  EXPECT_NEAR(arrived.at(3), GetParam().arrivals[1], 0.02);
}

TEST_P(EveryAmountSlotTest, APictureWithoutItsPlaceStaysKeepingItsStepAndTheOthersAndTheReportGoOn) {
  qe::LogCapture log;
  BaseSlot& amountSlot = GetParam().add(*this);
  engine.RunFrame();
  qe::GameObject& item = AmountItem("Hats", "hat", {1, 2});
  engine.Destroy(places[1]);
  engine.RunFrame();
  const qe::Vec3 stays = pictures[1]->GetTransform().Position();
  const double start = Now();
  amountSlot.InstallItem(item);
  EXPECT_NEAR(Arrivals({2}, start).at(2), GetParam().arrivals[1], 0.02);  // the second step, as ever
  EXPECT_EQ(controller.installed.size(), 1u);
  EXPECT_EQ(pictures[1]->GetTransform().Position(), stays);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("\"item-1\""), std::string::npos);
}

// The time a picture stands on its place: the end of its slide or drop (the Space rocket's pop to full
// size afterwards happens in place).
INSTANTIATE_TEST_SUITE_P(AmountSlots, EveryAmountSlotTest,
                         ::testing::Values(Case<GameSortAmountJungleSlot>("Jungle", {0.2, 0.4, 0.6}),
                                           Case<GameSortAmoutnSeaSlot>("Sea", {0.4, 0.6, 0.8}, true),
                                           Case<GameSortAmountSpaceSlot>("Space", {0.2, 0.4, 0.6}),
                                           Case<GameSortAmountWildWestSlot>("WildWest", {0.4, 0.6, 0.8})),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AmountSlotTest, TheJungleCreatureDrawsEachThingItCanAsItsPictureFades) {
  GameSortAmountJungleSlot& jungle = AddSlot<GameSortAmountJungleSlot>();
  qe::SkeletonAnimation& creature = Creature();
  jungle.skeleton = &creature;
  engine.RunFrame();
  for (const char* drawing : {"s-hat-1", "s-hat-2", "s-bone-1"}) EXPECT_FLOAT_EQ(Alpha(creature, drawing), 0);
  EXPECT_FLOAT_EQ(Alpha(creature, "body"), 1);
  EXPECT_EQ(Playing(creature, 1), "idle");

  qe::GameObject& item = AmountItem("Hats", "hat", {1, 2});
  const double start = Now();
  jungle.InstallItem(item);
  RunUntil(start, 0.22);
  EXPECT_FLOAT_EQ(Alpha(creature, "s-hat-1"), 1);
  EXPECT_FLOAT_EQ(Alpha(creature, "s-hat-2"), 0);
  EXPECT_FLOAT_EQ(pictures[1]->GetComponent<qe::SpriteRenderer>()->color.a, 0);
  RunUntil(start, 0.42);
  EXPECT_FLOAT_EQ(Alpha(creature, "s-hat-2"), 1);
  EXPECT_FLOAT_EQ(Alpha(creature, "s-bone-1"), 0);
}

TEST_F(AmountSlotTest, JungleThingsTheCreatureCannotDrawStillFadeAndAreReported) {
  GameSortAmountJungleSlot& jungle = AddSlot<GameSortAmountJungleSlot>();
  jungle.skeleton = &Creature();
  engine.RunFrame();
  qe::GameObject& item = AmountItem("Feathers", "feather", {1, 2, 3});
  const double start = Now();
  jungle.InstallItem(item);
  RunUntil(start, 0.62);
  for (int n = 1; n <= 3; ++n) EXPECT_FLOAT_EQ(pictures[n]->GetComponent<qe::SpriteRenderer>()->color.a, 0);
  RunUntil(start, 0.52 + 0.1);
  EXPECT_EQ(controller.installed.size(), 1u);
}

struct WingCase {
  const char* name;
  std::vector<int> wings;
  std::vector<double> arrivals;  // of each wing given
};

class SpaceWingsTest : public AmountSlotTest, public ::testing::WithParamInterface<WingCase> {};

TEST_P(SpaceWingsTest, WingsGoInPairsByTheirPlaceAndOnlyTheSecondOfAPairSounds) {
  GameSortAmountSpaceSlot& rocket = AddSlot<GameSortAmountSpaceSlot>();
  engine.RunFrame();
  qe::GameObject& item = AmountItem("Wings", "wing", GetParam().wings);
  const double start = Now();
  rocket.InstallItem(item);
  const std::map<int, double> arrived = Arrivals(GetParam().wings, start);
  for (std::size_t i = 0; i < GetParam().wings.size(); ++i)
    EXPECT_NEAR(arrived.at(GetParam().wings[i]), GetParam().arrivals[i], 0.02) << "wing " << GetParam().wings[i];
}

INSTANTIATE_TEST_SUITE_P(Pairs, SpaceWingsTest,
                         ::testing::Values(WingCase{"AllSix", {1, 2, 3, 4, 5, 6}, {0.2, 0.2, 0.4, 0.4, 0.6, 0.6}},
                                           WingCase{"OnlyTheThirdPair", {5, 6}, {0.6, 0.6}},
                                           WingCase{"TheFirstAndThirdPair", {1, 2, 5, 6}, {0.2, 0.2, 0.6, 0.6}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AmountSlotTest, OfAPairOfWingsOnlyTheSecondSounds) {
  GameSortAmountSpaceSlot& rocket = AddSlot<GameSortAmountSpaceSlot>();
  engine.RunFrame();
  rocket.InstallItem(AmountItem("Wing", "wing", {1}));
  EXPECT_FALSE(SoundsWithin("right", 0.8));
  rocket.InstallItem(AmountItem("Pair", "wing", {1, 2}));
  EXPECT_TRUE(SoundsWithin("right", 0.3));
}

}  // namespace
}  // namespace QuilloryApp::GameSortAmount::testing
