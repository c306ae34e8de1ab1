// The reward: the popup's next and replay decisions, the balloons' item and launch rules, popping,
// and the biome background.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/random.h"
#include "engine/particles/particle_burst.h"
#include "engine/physics/collider.h"
#include "engine/storage/preferences.h"
#include "framework/game_background_prefab.h"
#include "framework/reward/balloon_launch.h"
#include "framework/reward/balloons.h"
#include "framework/reward/end_popup_prefab.h"
#include "framework_fixture.h"
#include "session/game_manager.h"
#include "session/session_guard.h"

namespace QuilloryApp::testing {
namespace {

using QuilloryHelpers::GameManager;
using QuilloryHelpers::Level;
using QuilloryHelpers::Pack;
using QuilloryHelpers::testing::SessionGuard;

// The pack and level before the move, the scene name that the move returns, and the pack and level
// it must leave behind.
struct NextCase {
  const char* name;
  Pack pack;
  Level level;
  const char* scene;
  Pack packAfter;
  Level levelAfter;
};

// Needs no engine, since GameManager's session is reached through static calls. That state is
// shared by all tests in the process, so a guard is held for the length of each one.
class NextTest : public ::testing::TestWithParam<NextCase> {
 protected:
  SessionGuard guard;
};

// AdvanceSession does two things at once, returning the scene to load and changing the stored
// session, so both are checked after a single call.
TEST_P(NextTest, NextMovesTheSessionOn) {
  const NextCase& c = GetParam();
  GameManager::SetCurrentPack(c.pack);
  GameManager::SetCurrentLevel(c.level);
  EXPECT_EQ(EndPopupPrefab::AdvanceSession(), c.scene);
  EXPECT_EQ(GameManager::GetCurrentPack(), c.packAfter);
  EXPECT_EQ(GameManager::GetCurrentLevel(), c.levelAfter);
}

// Within a pack only the level moves on. After SortSizes the pack changes instead and the level
// stays at SortSizes, with the menu as the next scene. The coloring scene's name is the same for
// every pack shown here, while a sorting scene's name ends with its pack.
INSTANTIATE_TEST_SUITE_P(Session, NextTest,
                         ::testing::Values(NextCase{"FirstLevel", Pack::Sea, Level::SortColors, "GameColoring",
                                                    Pack::Sea, Level::Coloring},
                                           NextCase{"IntoASortingGame", Pack::WildWest, Level::Puzzles,
                                                    "GameSortTypesWildWest", Pack::WildWest, Level::SortTypes},
                                           NextCase{"LastLevelGoesToTheMenuWithTheNextBiome", Pack::Desert,
                                                    Level::SortSizes, "MainMenu", Pack::Arctic, Level::SortSizes},
                                           NextCase{"AfterAsiaComesSpace", Pack::Asia, Level::SortSizes, "MainMenu",
                                                    Pack::Space, Level::SortSizes}),
                         [](const auto& info) { return std::string(info.param.name); });

// The scene name follows the session as it stands now: after SortTypes has been finished and the
// session advanced, it names SortShapes and not the game just played.
TEST(ReplayTest, ReplayRepeatsTheNewestGameAfterNextMoves) {
  SessionGuard guard;
  GameManager::SetCurrentPack(Pack::City);
  GameManager::SetCurrentLevel(Level::SortTypes);
  EndPopupPrefab::AdvanceSession();
  EXPECT_EQ(GameManager::GetCurrentSceneName(), "GameSortShapesCity");  // what replay loads
}

// The whole string has to match: "12" gives 0 and not the 6 of "1". Index 0 is both the answer for
// "4" and the fallback for empty or unknown values, so a caller cannot tell the two apart.
TEST(BalloonItemTest, TheStoredBiomeDigitSelectsItsOwnItem) {
  const std::vector<std::pair<std::string, int>> cases{{"1", 6}, {"2", 5},  {"3", 3},       {"4", 0}, {"5", 4},
                                                       {"6", 2}, {"7", 7},  {"8", 1},       {"", 0},  {"9", 0},
                                                       {"0", 0}, {"12", 0}, {"WildWest", 0}};
  for (const auto& [biom, index] : cases) EXPECT_EQ(Balloons::ItemIndexForBiom(biom), index) << biom;
}

// The range is [2 - 8.9, 8.9 - 2], or -6.9 to 6.9, which always leaves room 2 away from the last
// place. Each run starts with last at 0, so the first draw has to land at -2 or below or at 2 or
// above. The fixed seed makes the draws repeatable.
TEST(BalloonLaunchTest, ConsecutiveLaunchesAreTwoApartAndTheFirstAvoidsTheCentre) {
  qe::Random::Seed(7);
  const float halfWidth = 8.9f;
  for (int run = 0; run < 50; ++run) {
    float last = 0;
    for (int n = 0; n < 40; ++n) {
      const float x = BalloonLaunch::DrawX(last, halfWidth);
      EXPECT_GE(std::abs(x - last), 2.0f);
      EXPECT_GE(x, 2 - halfWidth);
      EXPECT_LE(x, halfWidth - 2);
      last = x;
    }
  }
}

// When the spacing cannot be met, the call must still return, and staying in the range takes
// priority over the distance.
TEST(BalloonLaunchTest, ATooNarrowViewStillGivesAPlaceInRange) {
  qe::Random::Seed(3);
  const float x = BalloonLaunch::DrawX(0, 3);  // the range is [-1, 1]: no place is 2 from 0
  EXPECT_LE(std::abs(x), 1.0f);
}

class BalloonsTest : public FrameworkTest {
 protected:
  // A balloon template: the document "balloon-NAME" whose root is named NAME.
  qe::PrefabRef BalloonPrefab(const std::string& name) {
    // The stream is a temporary that closes at the end of this statement, so the document is
    // complete on disk before LoadPrefab reads it. The collider is there for taps to hit.
    std::ofstream(root.Path() / "prefabs" / ("balloon-" + name + ".json"))
        << R"({"format": 1, "root": {"name": ")" << name << R"(", "components": [)"
        << R"({"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "size": [1, 1]}]}})";
    auto prefab = documents.LoadPrefab("balloon-" + name);
    EXPECT_TRUE(prefab) << prefab.Message();
    return prefab.ValueOr({});
  }
  // Fields are filled before any frame runs, so the component starts with all of them set. The
  // item list has only two entries although a stored biome can select up to index 7, so a test
  // using this must store a biome that gives 0 or 1, or none at all.
  Balloons& NewBalloons() {
    qe::GameObject* object = engine.CreateObject("Balloons");
    auto* balloons = object->AddComponent<Balloons>();
    balloons->balloonList = {BalloonPrefab("red")};
    balloons->itemList = {EmptyPrefab("arctic-item"), EmptyPrefab("asia-item")};
    balloons->bubbleSound = AddClip("bubble");
    qe::GameObject* burst = engine.CreateObject("Burst");
    balloons->particle = burst->AddComponent<qe::ParticleBurst>();
    qe::GameObject* cover = engine.CreateObject("Cover");
    cover->AddComponent<qe::SpriteRenderer>();
    balloons->coverLayer = cover;
    return *balloons;
  }
};

TEST_F(BalloonsTest, BalloonsRiseUnderTheLayerAndTheCoverDarkens) {
  // Stored before the balloons start, because the item is chosen from it; "8" gives index 1, the
  // second item.
  engine.System<qe::Preferences>().SetString("Biom", "8");
  Balloons& balloons = NewBalloons();
  // Late enough for the first balloon to have risen and the cover to have reached half black, and
  // early enough that there is still just one child.
  RunUntil(Now(), 0.55);
  EXPECT_EQ(balloons.itemSelected, balloons.itemList[1]);
  ExpectNear(balloons.coverLayer.Get()->GetComponent<qe::SpriteRenderer>()->color, {0, 0, 0, 0.5f});
  ASSERT_EQ(balloons.GetTransform().ChildCount(), 1);
  qe::GameObject& balloon = balloons.GetTransform().GetChild(0)->GetGameObject();
  EXPECT_EQ(balloon.Name(), "red");  // the template root's name, its colour key
  EXPECT_GT(balloon.GetTransform().Position().y, -8);
  EXPECT_EQ(balloon.GetTransform().Position().x, balloons.lastBalloonX);
  // About 5 s in all, by which time the item has appeared, and only once.
  RunUntil(Now(), 4.5);
  EXPECT_EQ(CountNamed("asia-item"), 1);
}

TEST_F(BalloonsTest, ATappedBalloonPopsOnceWithItsColour) {
  Balloons& balloons = NewBalloons();
  RunUntil(Now(), 0.52);
  qe::GameObject& balloon = balloons.GetTransform().GetChild(0)->GetGameObject();
  // The balloon keeps rising during the next frame, so its position is read again just before the
  // press.
  balloons.timeToNextBallon = 100;  // no other balloon in the way
  engine.RunFrame();
  Input().InjectPointerDown(ScreenOf(balloon.GetTransform().Position()));
  engine.RunFrame();
  const qe::ParticleBurst& burst = *balloons.particle.Get();
  ExpectNear(burst.startColor, {0.98f, 0.21f, 0.35f, 1});
  EXPECT_TRUE(burst.IsPlaying());
  EXPECT_TRUE(Sounding("bubble"));
  // The popped balloon stays in the scene for now, unseen and with its collider off, so another
  // tap cannot hit it.
  EXPECT_FALSE(balloon.GetComponent<qe::BoxCollider2D>()->Enabled());
  EXPECT_FALSE(balloon.GetComponent<qe::SpriteRenderer>()->Enabled());
}

// With nothing stored, the biome falls back to index 0.
TEST_F(BalloonsTest, WithoutAStoredBiomeTheFirstItemRises) {
  Balloons& balloons = NewBalloons();
  engine.RunFrame();
  EXPECT_EQ(balloons.itemSelected, balloons.itemList[0]);
}

// The two matching sprites differ only by the " (Sprite)" suffix, and the later one is returned. A
// name that merely begins the same way, such as "sea-background-2", is no match, and without a
// match the result is null.
TEST(GameBackgroundTest, TheLastSpriteNamedForThePackWinsIgnoringATypeSuffix) {
  const auto first = qe::MakeSprite("sea-background", {1, 1});
  const auto second = qe::MakeSprite("sea-background (Sprite)", {1, 1});
  const auto other = qe::MakeSprite("sea-background-2", {1, 1});
  EXPECT_EQ(GameBackgroundPrefab::FindBackground({first, second, other}, "sea-background"), second);
  EXPECT_EQ(GameBackgroundPrefab::FindBackground({other}, "sea-background"), nullptr);
}

}  // namespace
}  // namespace QuilloryApp::testing
