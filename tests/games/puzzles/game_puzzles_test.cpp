// The puzzles game with the shipped board and the Space pictures, through real presses, drags and
// releases on the virtual clock: the boards and their timing, the fly-in, the snap, a placed
// quarter, the living picture, the hint and the reward after the third picture.
#include "games/puzzles/game_puzzles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/tween/ease.h"
#include "puzzles_fixture.h"

namespace QuilloryApp::PuzzlesGame::testing {
namespace {

constexpr double kFrame = 0.01;

struct CornerCase {
  const char* corner;
  float sx, sy;  // the way to its corner
};
constexpr CornerCase kCorners[] = {
    {"top-left", -1, 1}, {"top-right", 1, 1}, {"bottom-left", -1, -1}, {"bottom-right", 1, -1}};

TEST_F(PuzzlesTest, TheFirstBoardComesHalfASecondAfterTheStartAsThePacksFirstPicture) {
  qe::LogCapture log;
  Play();
  RunUntil(started, 0.49);
  EXPECT_EQ(game->mainImage.Get(), nullptr);
  const double came = TimeWhen([&] { return game->mainImage.Get() != nullptr; });
  EXPECT_NEAR(came - started, 0.5, kFrame * 1.5);
  EXPECT_EQ(game->currentRound, 1);
  EXPECT_EQ(Board().GetTransform().Parent(), &game->GetTransform());

  const qe::SpriteRef guide = Board().GetGameObject().GetComponent<qe::SpriteRenderer>()->sprite;
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(guide->name, "game-puzzles-space-image-1-main");
  ASSERT_EQ(game->items.size(), 4u);
  for (const auto& [corner, sx, sy] : kCorners) {
    SCOPED_TRACE(corner);
    DragableObject& quarter = Quarter(corner);
    const qe::SpriteRef picture = quarter.GetGameObject().GetComponent<qe::SpriteRenderer>()->sprite;
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->name, std::string("game-puzzles-space-image-1-") + corner);
    // Half a quarter towards its corner: the four meet at the origin, as large as the guide together.
    EXPECT_NEAR(quarter.endPosition.x, sx * picture->size.x / 2, 1e-4);
    EXPECT_NEAR(quarter.endPosition.y, sy * picture->size.y / 2, 1e-4);
    EXPECT_NEAR(picture->size.x * 2, guide->size.x, 1e-3);
    EXPECT_NEAR(picture->size.y * 2, guide->size.y, 1e-3);
    // Picked up anywhere on its picture.
    const auto* collider = quarter.GetGameObject().GetComponent<qe::PolygonCollider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_NEAR(collider->Bounds().width, picture->size.x, 1e-4);
    EXPECT_NEAR(collider->Bounds().height, picture->size.y, 1e-4);
  }
  // The living picture is loaded for picture 1 and hidden.
  ASSERT_NE(Living().GetSkeleton().Data(), nullptr);
  EXPECT_EQ(Living().GetSkeleton().Data()->name, "space-final-1-skeleton_SkeletonData");
  EXPECT_FLOAT_EQ(Living().GetSkeleton().color.a, 0);
  EXPECT_TRUE(log.Contains("space-final-1-skeleton_SkeletonData"));
}

TEST_F(PuzzlesTest, QuartersFlyInFromSixUnitsOutAfterPointFourSecondsAndLandInHalfASecond) {
  Play();
  const double came = TimeWhen([&] { return game->mainImage.Get() != nullptr; });
  DragableObject& quarter = Quarter("top-right");
  const qe::Vec3 place = Place(quarter);
  const qe::Vec3 from{place.x + (place.x >= 0 ? 6.0f : -6.0f), place.y + (place.y >= 0 ? 6.0f : -6.0f), 0};
  const double appeared = TimeWhen([&] { return Sounding("appear"); });
  EXPECT_NEAR(appeared - came, 0.4, kFrame * 1.5);
  // After the first frame of its flight it is that frame's share of the way from the point 6 out on
  // both axes, as the ease out-back puts it.
  const float share = qe::EvaluateEase(qe::Ease::OutBack, static_cast<float>(kFrame / 0.5));
  EXPECT_NEAR(At(quarter).x, from.x + (place.x - from.x) * share, 1e-3);
  EXPECT_NEAR(At(quarter).y, from.y + (place.y - from.y) * share, 1e-3);
  bool overshot = false;  // out-back: it passes its place towards the board and comes back
  while (Now() < appeared + 0.5 - kFrame / 2) {
    Frames(1);
    overshot = overshot || std::abs(At(quarter).x) < std::abs(place.x) - 0.01f;
  }
  EXPECT_TRUE(overshot);
  Frames(1);
  EXPECT_NEAR(At(quarter).x, place.x, 1e-4);
  EXPECT_NEAR(At(quarter).y, place.y, 1e-4);

  // The guide pulses from nothing to 0.3 in 3 s and back in 3 s, over and over.
  const auto* guide = Board().GetGameObject().GetComponent<qe::SpriteRenderer>();
  RunUntil(appeared, 3);
  EXPECT_NEAR(guide->color.a, 0.3, 0.005);
  RunUntil(appeared, 6);
  EXPECT_NEAR(guide->color.a, 0, 0.005);
  RunUntil(appeared, 9);
  EXPECT_NEAR(guide->color.a, 0.3, 0.005);
}

// Held near its place a quarter snaps in at once; let go, it is put when it is within 1.4, and
// otherwise flies back to its start place.
TEST_F(PuzzlesTest, AQuarterSnapsWithinHalfAUnitWhileDraggedAndWithinOnePointFourOnRelease) {
  struct Case {
    const char* name;
    float below;  // how far below its place the finger holds it
    bool snapsWhileHeld, putOnRelease;
  };
  const Case cases[] = {
      {"just inside 0.5", 0.48f, true, true},
      {"just outside 0.5", 0.52f, false, true},
      {"just inside 1.4", 1.38f, false, true},
      {"just outside 1.4", 1.42f, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayToFirstBoard();
    DragableObject& quarter = Quarter("bottom-left");
    // Down past its place first and then straight up towards it, so that on its way it never comes
    // nearer than where it is held.
    const qe::Vec3 held = End(quarter) + qe::Vec3{0, -c.below, 0};
    Press(At(quarter));
    EXPECT_TRUE(Sounding("get"));
    EXPECT_EQ(quarter.GetGameObject().GetComponent<qe::SpriteRenderer>()->LayerName(),
              QuilloryHelpers::SortingLayerNames::Drag);
    DragTo(End(quarter) + qe::Vec3{0, -3, 0}, 0.6);
    DragTo(held, 0.5);
    EXPECT_EQ(!Left(quarter), c.snapsWhileHeld);
    Release(held);
    EXPECT_EQ(!Left(quarter), c.putOnRelease);
    RunUntil(Now(), 1.9);  // the longest flight back
    const qe::Vec3 rest = c.putOnRelease ? End(quarter) : Place(quarter);
    EXPECT_NEAR(At(quarter).x, rest.x, 1e-4);
    EXPECT_NEAR(At(quarter).y, rest.y, 1e-4);
    EXPECT_EQ(quarter.GetGameObject().GetComponent<qe::PolygonCollider2D>() == nullptr, c.putOnRelease);
    qe::Destroy(&game->GetGameObject());
    Frames(1);
  }
}

TEST_F(PuzzlesTest, APlacedQuarterShrinksInSoundsAndSettlesOnTheDefaultLayerWithoutItsCollider) {
  PlayToFirstBoard();
  DragableObject& quarter = Quarter("top-left");
  // Taken in the input of its frame: its tweens have moved one frame by the frame's end.
  const double put = PutInPlace(quarter) - kFrame;
  EXPECT_EQ(game->currentObject.Get(), nullptr);
  EXPECT_EQ(game->items.size(), 3u);
  EXPECT_EQ(quarter.GetGameObject().GetComponent<qe::PolygonCollider2D>(), nullptr);

  const auto* renderer = quarter.GetGameObject().GetComponent<qe::SpriteRenderer>();
  RunUntil(put, 0.24);
  EXPECT_FALSE(Sounding("right"));
  RunUntil(put, 0.26);
  EXPECT_TRUE(Sounding("right"));
  EXPECT_NEAR(quarter.GetTransform().LocalScale().x, 0.95, 0.005);
  EXPECT_NEAR(At(quarter).x, quarter.endPosition.x, 1e-4);
  EXPECT_NEAR(At(quarter).y, quarter.endPosition.y, 1e-4);
  EXPECT_EQ(renderer->LayerName(), QuilloryHelpers::SortingLayerNames::Drag);
  RunUntil(put, 0.46);
  EXPECT_FLOAT_EQ(quarter.GetTransform().LocalScale().x, 1);
  EXPECT_EQ(renderer->LayerName(), QuilloryHelpers::SortingLayerNames::Default);
  EXPECT_EQ(renderer->OrderInLayer(), 1);
}

// The board is done half a second after its last quarter: the quarters jump 0.5 apart in 0.4 s and
// back in 0.3 s, the living picture takes over at 0.71 s, the next board comes at 4 s and the old
// one leaves upwards.
TEST_F(PuzzlesTest, AnAssembledPictureJumpsComesAliveAndGivesWayToTheNextBoard) {
  PlayToFirstBoard();
  GamePuzzlesPrefab& first = Board();
  const double last = PlaceAll();
  const double done = last + 0.5;
  DragableObject& quarter = Quarter("bottom-right");
  const auto* guide = first.GetGameObject().GetComponent<qe::SpriteRenderer>();

  RunUntil(done, 0.4);
  EXPECT_NEAR(At(quarter).x, quarter.endPosition.x + 0.5, 0.02);
  EXPECT_NEAR(At(quarter).y, quarter.endPosition.y - 0.5, 0.02);
  EXPECT_NEAR(guide->color.a, 0, 1e-4);  // faded out in 0.3 s, no pulse any more
  RunUntil(done, 0.7);
  EXPECT_NEAR(At(quarter).x, quarter.endPosition.x, 1e-3);
  EXPECT_FLOAT_EQ(Living().GetSkeleton().color.a, 0);
  EXPECT_FALSE(Sounding("final"));

  RunUntil(done, 0.72);
  EXPECT_FLOAT_EQ(Living().GetSkeleton().color.a, 1);
  EXPECT_TRUE(Sounding("final"));
  EXPECT_TRUE(Sounding("game-puzzles-space-end-1"));
  for (const auto& part : first.parts)
    EXPECT_FLOAT_EQ(part.Get()->GetGameObject().GetComponent<qe::SpriteRenderer>()->color.a, 0);
  const qe::TrackEntry* out = Living().State().GetCurrent(1);
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(out->GetAnimation().name, "out");
  EXPECT_FALSE(out->loop);

  RunUntil(done, 3.98);
  EXPECT_EQ(game->mainImage.Get(), &first);
  const qe::Weak<qe::GameObject> old(&first.GetGameObject());
  RunUntil(done, 4.02);
  ASSERT_NE(game->mainImage.Get(), nullptr);
  EXPECT_NE(game->mainImage.Get(), &first);
  EXPECT_EQ(Board().GetGameObject().GetComponent<qe::SpriteRenderer>()->sprite->name,
            "game-puzzles-space-image-2-main");
  EXPECT_EQ(game->items.size(), 4u);
  EXPECT_GT(old.Get()->GetTransform().Position().y, 0);  // on its way up
  RunUntil(done, 5.05);
  EXPECT_EQ(old.Get(), nullptr);
}

// Each picture plays its own end sound and comes alive with "out", which loops only on the third;
// the reward follows the third picture once.
TEST_F(PuzzlesTest, ThreePicturesEachComeAliveAndTheThirdEndsTheGameWithOneReward) {
  PlayToFirstBoard();
  double last = 0;
  for (int picture = 1; picture <= 3; ++picture) {
    SCOPED_TRACE(picture);
    if (picture > 1) RunUntil(last, 0.5 + 4 + 0.92);  // the next board and its fly-in
    last = PlaceAll();
    RunUntil(last, 0.5 + 0.72);
    const std::string number = std::to_string(picture);
    EXPECT_EQ(Living().GetSkeleton().Data()->name, "space-final-" + number + "-skeleton_SkeletonData");
    EXPECT_TRUE(Sounding("game-puzzles-space-end-" + number));
    EXPECT_EQ(Living().State().GetCurrent(1)->loop, picture == 3);
    EXPECT_EQ(CountNamed("popup"), 0);
  }
  // Completion 0.5 s after the third picture's jump (a frame later): the fanfare 0.1 s and the popup
  // 1.5 s after that.
  const double complete = last + 0.5 + kFrame + 0.5;
  RunUntil(complete, 0.12);
  EXPECT_TRUE(Sounding("fanfare"));
  RunUntil(complete, 1.48);
  EXPECT_EQ(CountNamed("popup"), 0);
  RunUntil(complete, 1.53);
  EXPECT_EQ(CountNamed("popup"), 1);
  EXPECT_EQ(CountNamed("balloons"), 1);
  RunUntil(complete, 8);
  EXPECT_EQ(CountNamed("popup"), 1);
  EXPECT_EQ(game->mainImage.Get()->GetGameObject().GetComponent<qe::SpriteRenderer>()->sprite->name,
            "game-puzzles-space-image-3-main");  // the living picture stays under the popup
}

TEST_F(PuzzlesTest, TheHintDragsTheFingerFromTheFirstQuarterLeftToItsPlace) {
  PlayToFirstBoard();
  qe::GameObject& finger = *game->hintSprite.Get();
  auto shown = [&] { return finger.GetTransform().Position().y < 1000; };  // fetched from its parking place
  // The board restarted the hints at 0.5 s: the first comes 8 s later.
  EXPECT_NEAR(TimeWhen(shown) - started, 8.5, kFrame * 2.5);
  const DragableObject& first = *game->items.front().Get();
  EXPECT_NEAR(finger.GetTransform().Position().x, At(first).x, 1e-3);
  EXPECT_NEAR(finger.GetTransform().Position().y, At(first).y, 1e-3);
  RunUntil(Now(), 2.2);
  EXPECT_NEAR(finger.GetTransform().Position().x, first.endPosition.x, 1e-3);
  EXPECT_NEAR(finger.GetTransform().Position().y, first.endPosition.y, 1e-3);
}

}  // namespace
}  // namespace QuilloryApp::PuzzlesGame::testing
