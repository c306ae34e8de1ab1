// The amount game's slots: the steps all four biomes take with a right item (the numbered pictures
// leaving one after another, the item out of play, the report), and each biome's own reaction.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "games/sort/amount/amount_fixture.h"
#include "games/sort/amount/game_sort_amount_arctic_slot.h"
#include "games/sort/amount/game_sort_amount_asia_slot.h"
#include "games/sort/amount/game_sort_amount_city_slot.h"
#include "games/sort/amount/game_sort_amount_desert_slot.h"
#include "games/sort/amount/game_sort_amount_jungle_slot.h"
#include "games/sort/amount/game_sort_amount_sea_slot.h"
#include "games/sort/amount/game_sort_amount_space_slot.h"
#include "games/sort/amount/game_sort_amount_wild_west_slot.h"
#include "games/sort/test_skeletons.h"
#include "utils/game_object_extension.h"

namespace QuilloryApp::GameSortAmount::testing {
namespace {

using StageUtils::CustomGameObjectExtension::GameObjectExtension;

struct BiomeCase {
  const char* name;
  std::function<AmountSlot&(AmountSlotTest&)> add;
  std::vector<double> arrivals;  // when the first, second and third existing picture is in its place
  double reportSeconds;          // when the controller hears of the item
  bool taggedAtOnce;             // the item is "installed" as the slot takes it
};

template <class S>
std::function<AmountSlot&(AmountSlotTest&)> Adds() {
  return [](AmountSlotTest& test) -> AmountSlot& { return test.AddSlot<S>(); };
}

// The Arctic's arrivals are a first hop (0.18, 0.38, 0.58 s) and a drop of 0.18 s + 0.2 s per
// picture the item has; these are for three pictures.
const BiomeCase kBiomes[] = {
    {"Arctic", Adds<GameSortAmountArcticSlot>(), {0.18 + 0.78, 0.38 + 0.78, 0.58 + 0.78}, 0.5, true},
    {"Asia", Adds<GameSortAmountAsiaSlot>(), {0.2 + 0.6, 0.4 + 0.6, 0.6 + 0.6}, 1.4, true},
    {"City", Adds<GameSortAmountCitySlot>(), {0.2, 0.4, 0.6}, 0.5, false},
    {"Desert", Adds<GameSortAmoutnDesertSlot>(), {2.5, 2.7, 2.9}, 3.6, false},
    {"Jungle", Adds<GameSortAmountJungleSlot>(), {0.2, 0.4, 0.6}, 0.5, false},
    {"Sea", Adds<GameSortAmoutnSeaSlot>(), {0.4, 0.6, 0.8}, 0.5, true},
    {"Space", Adds<GameSortAmountSpaceSlot>(), {0.2, 0.4, 0.6}, 0.5, false},
    {"WildWest", Adds<GameSortAmountWildWestSlot>(), {0.4, 0.6, 0.8}, 0.5, false},
};

class EveryAmountSlotTest : public AmountSlotTest, public ::testing::WithParamInterface<BiomeCase> {
 protected:
  AmountSlot& amountSlot = GetParam().add(*this);
};

TEST_P(EveryAmountSlotTest, TakesTheItemOutOfPlayAndReportsItAfterItsReaction) {
  engine.RunFrame();
  qe::GameObject& item = AmountItem("Fish", {1, 2, 3}, {1, 2, 3});
  const double start = Now();
  amountSlot.InstallItem(item);
  // No frame has run since InstallItem, so this tells apart the slots that tag the item within the
  // call and those that leave it untagged until the report.
  EXPECT_EQ(item.CompareTag(ItemTags::kInstalled), GetParam().taggedAtOnce);
  engine.RunFrame();
  EXPECT_EQ(item.GetComponent<qe::BoxCollider2D>(), nullptr);  // neither picked up nor hit again
  RunUntil(start, GetParam().reportSeconds - 0.02);
  EXPECT_TRUE(controller.installed.empty());
  EXPECT_EQ(item.CompareTag(ItemTags::kInstalled), GetParam().taggedAtOnce);
  RunUntil(start, GetParam().reportSeconds + 0.02);
  ASSERT_EQ(controller.installed.size(), 1u);
  EXPECT_EQ(controller.installed[0].first, "Fish");
  EXPECT_TRUE(item.CompareTag(ItemTags::kInstalled));
}

TEST_P(EveryAmountSlotTest, EachPictureLeavesOneStepAfterTheOneBeforeIt) {
  engine.RunFrame();
  qe::GameObject& item = AmountItem("Fish", {1, 2, 3}, {1, 2, 3});
  const auto pictures = Pictures(item);
  const double start = Now();
  amountSlot.InstallItem(item);
  const auto arrived = ArrivalTimes(item, pictures, start);
  ASSERT_EQ(arrived.size(), 3u);
  // ArrivalTimes looks once after each frame, so a time can come out up to a frame late; the
  // tolerance allows for that. `arrivals` counts from 0, the pictures from 1.
  for (int n = 1; n <= 3; ++n) EXPECT_NEAR(arrived.at(n), GetParam().arrivals[n - 1], 0.025) << "picture " << n;
}

// A missing picture uses no step: the second and third go with the first and second timing. (The
// Arctic's drop is shorter too, as the item has one picture fewer: 0.58 s.)
TEST_P(EveryAmountSlotTest, WithoutItsFirstPictureTheOthersTakeTheFirstSteps) {
  engine.RunFrame();
  qe::GameObject& item = AmountItem("Fish", {2, 3}, {1, 2, 3});
  const auto pictures = Pictures(item);
  const double start = Now();
  amountSlot.InstallItem(item);
  const auto arrived = ArrivalTimes(item, pictures, start);
  ASSERT_EQ(arrived.size(), 2u);
  // The drop is 0.18 s + 0.2 s per picture, so with two pictures it is 0.58 s rather than 0.78 s,
  // and picture 2 lands at 0.96 - 0.2 = 0.76 s. The std::string makes this a comparison of text;
  // two char pointers would be compared by address.
  const double shorterDrop = GetParam().name == std::string("Arctic") ? -0.2 : 0;
  EXPECT_NEAR(arrived.at(2), GetParam().arrivals[0] + shorterDrop, 0.025);
  EXPECT_NEAR(arrived.at(3), GetParam().arrivals[1] + shorterDrop, 0.025);
}

// A picture whose place is missing would give its tweens no target: it stays with the item, keeps
// its step (so the next one keeps its timing), the slot logs it, and the item is reported as usual.
TEST_P(EveryAmountSlotTest, APictureWithoutItsPlaceIsLeftWhereItIsAndTheItemStillReports) {
  // Must exist before InstallItem, as the message is expected within that call.
  qe::LogCapture log;
  engine.RunFrame();
  qe::GameObject& item = AmountItem("Fish", {1, 2, 3}, {1, 3});
  auto pictures = Pictures(item);
  qe::GameObject* stranded = pictures.at(2);
  const qe::Vec3 strandedAt = stranded->GetTransform().Position();
  // Picture 2 never arrives, and PlaceOf uses the result of Find unchecked, so leaving it in the
  // map would make ArrivalTimes follow a null pointer.
  pictures.erase(2);
  const double start = Now();
  amountSlot.InstallItem(item);
  EXPECT_TRUE(log.Contains("has no place for its \"item-2\""));
  const auto arrived = ArrivalTimes(item, pictures, start);
  ASSERT_EQ(arrived.size(), 2u);
  // The third entry, not the second: in the City, picture 3 still arrives at 0.6 s though no
  // picture came at 0.4 s.
  EXPECT_NEAR(arrived.at(3), GetParam().arrivals[2], 0.025);
  EXPECT_EQ(stranded->GetTransform().Parent(), &item.GetTransform());
  EXPECT_EQ(stranded->GetTransform().Position().x, strandedAt.x);
  // Asia (last arrival 1.2 s, report 1.4 s) and Desert (2.9 and 3.6 s) still have time to wait
  // here. The other slots report before their third picture arrives, so for them this only checks
  // that there was one report.
  RunUntil(start, GetParam().reportSeconds + 0.02);
  EXPECT_EQ(controller.installed.size(), 1u);
}

TEST_P(EveryAmountSlotTest, AnItemWithoutACounterpartIsStillReported) {
  engine.RunFrame();
  qe::GameObject& item = AmountItem("Fish", {1, 2}, {});
  // AmountItem has made a counterpart object all the same; clearing the reference is what leaves
  // the item without one. ArrivalTimes is not used, as there are no places to arrive at.
  item.GetComponent<BaseDragableObject>()->objectOnScene = nullptr;
  const double start = Now();
  amountSlot.InstallItem(item);
  RunUntil(start, GetParam().reportSeconds + 0.02);
  EXPECT_EQ(controller.installed.size(), 1u);
}

// Each row's name becomes part of the test name, so it may hold only letters, digits and
// underscores and must differ from the others.
INSTANTIATE_TEST_SUITE_P(AmountSlots, EveryAmountSlotTest, ::testing::ValuesIn(kBiomes),
                         [](const auto& info) { return std::string(info.param.name); });

// With three pictures every drop into the place takes 0.78 s, the first picture's too; with one,
// 0.38 s. The drop starts as the picture reaches the point above its place, where it goes onto the
// "Default" layer and plays the right sound.
TEST_F(AmountSlotTest, EveryArcticDropLastsAsLongAsAllOfTheItemsSteps) {
  struct Case {
    std::set<int> pictures;
    double drop;
  };
  // Picture 2 alone shows that the drop goes by how many pictures there are and not by their
  // numbers: 0.18 + 0.2 · 1 = 0.38 s, against 0.18 + 0.2 · 3 = 0.78 s.
  for (const Case& c : {Case{{1, 2, 3}, 0.78}, Case{{2}, 0.38}}) {
    SCOPED_TRACE(c.pictures.size());
    auto& arctic = AddSlot<GameSortAmountArcticSlot>();
    // The count in the name keeps the two passes apart: both items live in the same scene, and
    // PlaceOf finds a counterpart by its item's name ("place-Fish3", then "place-Fish1").
    qe::GameObject& item = AmountItem("Fish" + std::to_string(c.pictures.size()), c.pictures, {1, 2, 3});
    const auto pictures = Pictures(item);
    const double start = Now();
    arctic.InstallItem(item);
    std::map<int, double> hopped;
    // ArrivalTimes is not enough here, as the start of the drop has to be caught in the same
    // frames. The sprites begin on the "Shelf" layer, so the first frame on "Default" marks that
    // start. Each moment is noted once, and the loop gives up after 3 s.
    const auto arrived = [&] {
      std::map<int, double> times;
      while (times.size() < pictures.size() && Now() < start + 3) {
        engine.RunFrame();
        for (const auto& [n, picture] : pictures) {
          if (!hopped.count(n) && picture->GetComponent<qe::SpriteRenderer>()->LayerName() == "Default")
            hopped[n] = Now();
          const qe::Vec3 at = picture->GetTransform().Position();
          const qe::Vec3 place = PlaceOf(item, n).GetTransform().Position();
          if (!times.count(n) && std::abs(at.x - place.x) < 1e-5f && std::abs(at.y - place.y) < 1e-5f) times[n] = Now();
        }
      }
      return times;
    }();
    ASSERT_EQ(arrived.size(), pictures.size());
    for (const auto& [n, time] : arrived) EXPECT_NEAR(time - hopped.at(n), c.drop, 0.025) << "picture " << n;
    arctic.SetEnabled(false);
  }
}

TEST_F(AmountSlotTest, TheArcticFirstHopEndsOneAboveThePlaceAndTheWaypointStays) {
  auto& arctic = AddSlot<GameSortAmountArcticSlot>();
  qe::GameObject& item = AmountItem("Fish", {1}, {1});
  qe::GameObject& picture = *Pictures(item).at(1);
  arctic.InstallItem(item);
  const double start = Now();
  // The hop takes 0.18 s, so at 0.19 s the drop has just begun; that is why y has a wider
  // tolerance than x.
  RunUntil(start, 0.19);
  const qe::Vec3 place = PlaceOf(item, 1).GetTransform().Position();
  EXPECT_NEAR(picture.GetTransform().Position().x, place.x, 1e-3);
  EXPECT_NEAR(picture.GetTransform().Position().y, place.y + 1, 0.02);
  EXPECT_TRUE(Sounding("right"));
  EXPECT_EQ(CountNamed("item-1-waypoint"), 1);
  // With one picture the movement ends at 0.18 + 0.38 = 0.56 s, so at 1 s the waypoint is seen to
  // outlast the drop.
  RunUntil(start, 1);
  EXPECT_EQ(CountNamed("item-1-waypoint"), 1);
}

class AsiaSlotTest : public AmountSlotTest {
 protected:
  AsiaSlotTest() {
    // Short enough that the sound of opening is over by 1.38 s, so the one heard at 1.42 s has to
    // be the shutting.
    asia.shelfSound = AddClip("door", 0.1);
    for (const char* name : {"Door1", "Door2"}) {
      qe::GameObject* door = engine.CreateObject(name, &slot.GetTransform());
      engine.CreateObject("opened", &door->GetTransform())->SetActive(false);
      asia.shelfs.emplace_back(door);
    }
  }
  // Doors are numbered from 1 here, while `asia.shelfs` counts from 0. The door must still exist,
  // as the result of Find is used unchecked.
  bool Opened(int n) {
    return slot.GetTransform().Find("Door" + std::to_string(n) + "/opened")->GetGameObject().ActiveSelf();
  }

  GameSortAmountAsiaSlot& asia = AddSlot<GameSortAmountAsiaSlot>();
};

TEST_F(AsiaSlotTest, TheDoorsOpenAsTheItemComesAndShutWhenItIsReported) {
  qe::GameObject& item = AmountItem("Teapot", {1, 2}, {1, 2});
  const double start = Now();
  asia.InstallItem(item);
  EXPECT_TRUE(Opened(1));
  EXPECT_TRUE(Opened(2));
  EXPECT_TRUE(Sounding("door"));
  RunUntil(start, 1.38);
  EXPECT_TRUE(Opened(1) && Opened(2));
  EXPECT_FALSE(Sounding("door"));
  RunUntil(start, 1.42);
  EXPECT_FALSE(Opened(1));
  EXPECT_FALSE(Opened(2));
  EXPECT_TRUE(Sounding("door"));
  EXPECT_EQ(controller.installed.size(), 1u);
}

TEST_F(AsiaSlotTest, ADoorThatIsGoneIsPassedOverAndTheOthersStillOpen) {
  // The list keeps its entry for Door1, which now refers to a destroyed object; the slot has to
  // skip it and go on. Only Door2 can be asked about afterwards.
  engine.Destroy(asia.shelfs[0].Get());
  engine.RunFrame();
  asia.InstallItem(AmountItem("Teapot", {1}, {1}));
  EXPECT_TRUE(Opened(2));
  EXPECT_TRUE(Sounding("door"));
}

TEST_F(AmountSlotTest, TheCityToysCastTheirShadowsAsTheyMove) {
  auto& city = AddSlot<GameSortAmountCitySlot>();
  qe::GameObject& item = AmountItem("Car", {1}, {1});
  qe::GameObject* shadow = engine.CreateObject("shadow", &Pictures(item).at(1)->GetTransform());
  auto* renderer = shadow->AddComponent<qe::SpriteRenderer>();
  renderer->color = qe::Color::White().WithAlpha(0);
  city.InstallItem(item);
  // No frame has run: the shadow is made opaque within InstallItem, as the picture sets off.
  EXPECT_EQ(renderer->color.a, 1);
}

TEST_F(AmountSlotTest, TheDesertCreaturesHopToTheirHollowsBaskThereAndAreKeptForTheRoundsEnd) {
  auto& desert = AddSlot<GameSortAmoutnDesertSlot>();
  qe::GameObject& item = AmountItem("Lizard", {1, 2}, {1, 2});
  const auto pictures = Pictures(item);
  std::vector<qe::SkeletonAnimation*> skeletons;
  // A std::map goes by ascending number, so skeletons[0] belongs to picture 1 and skeletons[1] to
  // picture 2.
  for (const auto& [n, picture] : pictures) {
    skeletons.push_back(picture->AddComponent<qe::SkeletonAnimation>());
    skeletons.back()->SetSkeletonData(QuilloryApp::testing::SkeletonWith({"put", "idle"}));
  }
  const double start = Now();
  desert.InstallItem(item);
  EXPECT_TRUE(Sounding("right"));
  // The clip and the skeletons are what the Desert round outro later plays and moves, so the slot
  // has to hold on to them once the item is placed.
  EXPECT_EQ(desert.tempAudioClip, item.GetComponent<BaseDragableObject>()->soundRight);
  ASSERT_EQ(desert.tempSkeletons.size(), 2u);
  EXPECT_EQ(desert.tempSkeletons[1].Get(), skeletons[1]);
  engine.RunFrame();
  EXPECT_EQ(QuilloryApp::testing::Playing(*skeletons[0]), "put");
  // 2.52 s lies between the two arrivals at 2.5 and 2.7 s, so one creature has settled while the
  // other is still hopping.
  RunUntil(start, 2.52);
  EXPECT_EQ(QuilloryApp::testing::Playing(*skeletons[0]), "idle");
  EXPECT_EQ(QuilloryApp::testing::Playing(*skeletons[1]), "put");
  EXPECT_EQ(pictures.at(1)->GetComponent<qe::Renderer>()->LayerName(), "Default");
  EXPECT_EQ(pictures.at(2)->GetComponent<qe::Renderer>()->LayerName(), "Shelf");
  RunUntil(start, 2.72);
  EXPECT_EQ(QuilloryApp::testing::Playing(*skeletons[1]), "idle");
}

}  // namespace
}  // namespace QuilloryApp::GameSortAmount::testing
