// Where the puzzles game is safer than a plain reading: a press on anything but a quarter still to be
// placed is ignored; a board without its living picture says which one it looked for and keeps the
// assembled quarters in view; the start places are shuffled among the quarters the board has.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "games/puzzles/game_puzzles.h"
#include "puzzles_fixture.h"

namespace QuilloryApp::PuzzlesGame::testing {
namespace {

// A press on the guide (no collider there: the board itself), on a quarter already placed, or on a
// draggable piece of the scene that is no quarter of the board picks nothing up: no sound, nothing
// follows the finger.
TEST_F(PuzzlesTest, APressOnAnythingButAQuarterLeftIsIgnoredWithTheDragAndReleaseAfterIt) {
  PlayToFirstBoard();
  DragableObject& placed = Quarter("top-right");
  PutInPlace(placed);
  RunUntil(Now(), 0.6);  // settled, its sound over
  // A draggable piece that is no quarter of this board.
  qe::GameObject& other = Box("other", {0, -4.3f, 0}, {1, 1});
  other.AddComponent<DragableObject>();
  struct Case {
    const char* name;
    qe::Vec3 at;
  };
  const Case cases[] = {
      {"the guide, where a quarter is still missing", {-1.4f, 1.5f, 0}},
      {"a placed quarter", End(placed)},
      {"a piece that is no quarter of the board", other.GetTransform().Position()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<qe::Vec3> before;
    for (const auto& part : Board().parts) before.push_back(At(*part.Get()));
    const qe::Vec3 otherBefore = other.GetTransform().Position();
    Press(c.at);
    EXPECT_FALSE(Sounding("get"));
    EXPECT_EQ(game->currentObject.Get(), nullptr);
    DragTo(c.at + qe::Vec3{2, 1, 0});
    Release(c.at + qe::Vec3{2, 1, 0});
    RunUntil(Now(), 0.3);
    for (std::size_t i = 0; i < before.size(); ++i) {
      EXPECT_NEAR(At(*Board().parts[i].Get()).x, before[i].x, 1e-4);
      EXPECT_NEAR(At(*Board().parts[i].Get()).y, before[i].y, 1e-4);
    }
    EXPECT_NEAR(other.GetTransform().Position().x, otherBefore.x, 1e-4);
    EXPECT_EQ(game->items.size(), 3u);
  }
}

TEST_F(PuzzlesTest, AMissingLivingPictureIsNamedInTheLogAndTheAssembledQuartersStayInView) {
  qe::LogCapture log;
  PlayToFirstBoard(BoardPrefab("board-without-skeleton", {1, 2, 3, 4}, false));
  EXPECT_TRUE(log.Contains("GamePuzzlesPrefab: no skeleton data named space-final-1-skeleton_SkeletonData"));
  const double last = PlaceAll();
  RunUntil(last, 0.5 + 0.8);
  EXPECT_TRUE(Sounding("game-puzzles-space-end-1"));  // the picture's sounds still play
  EXPECT_EQ(Living().GetSkeleton().Data(), nullptr);
  EXPECT_FLOAT_EQ(Living().GetSkeleton().color.a, 0);
  for (const auto& part : Board().parts)
    EXPECT_FLOAT_EQ(part.Get()->GetGameObject().GetComponent<qe::SpriteRenderer>()->color.a, 1);
  // The game goes on to the next picture.
  RunUntil(last, 0.5 + 4.02);
  EXPECT_EQ(game->currentRound, 2);
}

// A board's start places are shuffled among the quarters it has (four, three or one): every draw falls
// on a quarter it has, each place keeps one quarter, and the board is done when they are placed.
TEST_F(PuzzlesTest, TheShuffleDrawsAmongTheQuartersTheBoardHas) {
  struct Case {
    const char* name;
    std::vector<int> parts;
  };
  const Case cases[] = {{"four quarters", {1, 2, 3, 4}}, {"three quarters", {1, 2, 4}}, {"one quarter", {3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const qe::PrefabRef board = BoardPrefab(std::string("board-of-") + std::to_string(c.parts.size()), c.parts, true);
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
      SCOPED_TRACE(seed);
      qe::Random::Seed(seed);
      PlayToFirstBoard(board);
      ASSERT_EQ(game->items.size(), c.parts.size());
      std::vector<std::pair<float, float>> taken, placesOfTemplate;
      for (const auto& part : Board().parts) taken.emplace_back(Place(*part.Get()).x, Place(*part.Get()).y);
      for (const int n : c.parts) {
        const qe::Vec3 p = Board().GetTransform().Find("place-" + std::to_string(n))->Position();
        placesOfTemplate.emplace_back(p.x, p.y);
      }
      std::ranges::sort(taken);
      std::ranges::sort(placesOfTemplate);
      EXPECT_EQ(taken, placesOfTemplate);
      if (seed == 1) {
        const double last = PlaceAll();
        RunUntil(last, 0.5 + 0.72);
        EXPECT_FLOAT_EQ(Living().GetSkeleton().color.a, 1);
      }
      qe::Destroy(&game->GetGameObject());
      Frames(1);
    }
  }
}

}  // namespace
}  // namespace QuilloryApp::PuzzlesGame::testing
