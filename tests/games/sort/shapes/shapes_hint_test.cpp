// The sort-by-shape hint: from the first piece on the shelf to its hole, and none for a piece that
// has no hole.
#include <gtest/gtest.h>

#include "framework/base_dragable_object.h"
#include "framework/framework_fixture.h"
#include "framework/shelf/common_right_shelf.h"
#include "games/sort/shapes/game_sort_shapes_game_controller.h"
#include "games/sort/shapes/game_sort_shapes_slot.h"

namespace QuilloryApp::GameSortShapes::testing {
namespace {

// Has the shape controller show its hint and reads where the finger ends up. The constructor
// supplies the shelf and one hole; Piece then sets up a round of a single piece and runs the
// engine until it is on the shelf, which has to happen before ShowHint.
class ShapesHintTest : public QuilloryApp::testing::FrameworkTest {
 protected:
  ShapesHintTest() {
    game.shelf = &engine.CreateObject("Shelf")->AddComponent<Shelf::CommonRightShelf>()->GetGameObject();
    hole.AddComponent<GameSortShapesSlot>()->gameController = &game;
  }
  // The round is filled before this function runs its first frame, so the controller finds the
  // piece in it. A null rightSlot stands for a piece with no hole.
  BaseDragableObject& Piece(qe::GameObject* rightSlot) {
    auto* piece = Box("Piece", {30, 0, 0}, {1.6f, 1.6f}).AddComponent<BaseDragableObject>();
    piece->rightSlot = rightSlot;
    game.itemsForRounds = {Round{{&piece->GetGameObject()}}};
    engine.RunFrame();
    RunUntil(Now(), 1.5);  // the piece is on the shelf
    return *piece;
  }
  const qe::GameObject& Finger() const { return *engine.Find("hint-sprite"); }

  GameSortShapesGameController& game = *engine.CreateObject("Game")->AddComponent<GameSortShapesGameController>();
  qe::GameObject& hole = Box("Hole", {-3, 1, 0}, {2, 2});
};

TEST_F(ShapesHintTest, TheFingerGoesFromThePieceToItsHole) {
  Piece(&hole);
  game.ShowHint();
  RunUntil(Now(), 3);
  EXPECT_NEAR(Finger().GetTransform().Position().x, -3, 1e-3);
  EXPECT_NEAR(Finger().GetTransform().Position().y, 1, 1e-3);
}

TEST_F(ShapesHintTest, APieceWithoutAHoleGetsNoHint) {
  Piece(nullptr);
  // Read before ShowHint, as the test assumes no particular resting place: the finger must simply
  // not have moved 3 s later.
  const qe::Vec3 parked = Finger().GetTransform().Position();
  game.ShowHint();
  RunUntil(Now(), 3);
  EXPECT_EQ(Finger().GetTransform().Position(), parked);
}

}  // namespace
}  // namespace QuilloryApp::GameSortShapes::testing
