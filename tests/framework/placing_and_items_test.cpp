// The placing animations that slots use, an item's start-up, and the puzzle piece's answers.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "framework/base_dragable_object.h"
#include "framework/base_game_controller.h"
#include "framework/dragable_object.h"
#include "framework_fixture.h"

namespace QuilloryApp::testing {
namespace {

// The placeholder's local (1, 1) under a slot at (3, 1) is world (4, 2), while the item starts
// outside the slot at (-2, -2) with scale 1. Parent, position, rotation, scale and sorting layer
// all differ at first, so a match at the end must come from the animation.
class PlacingTest : public FrameworkTest {
 protected:
  PlacingTest() {
    slotParent.GetTransform().SetPosition({3, 1, 0});
    placeholder.GetTransform().SetLocalPosition({1, 1, 0});
    placeholder.GetTransform().SetLocalRotation(20);
    placeholder.GetTransform().SetLocalScale({0.8f, 0.8f, 1});
    placeholder.AddComponent<qe::SpriteRenderer>()->sortingLayerName = "Top";
    item.AddComponent<qe::SpriteRenderer>()->sortingLayerName = "Drag";
    item.GetTransform().SetPosition({-2, -2, 0});
    // The tests call the placing methods directly, and the animations run to their end even though
    // the controller is disabled.
    controller.SetEnabled(false);
  }
  // The item has to end as a sibling of the placeholder, which is why its local values can be
  // compared with the placeholder's own. The sorting layer must have changed from "Drag" to "Top"
  // as well.
  void ExpectAtPlaceholder() {
    EXPECT_EQ(item.GetTransform().Parent(), &slotParent.GetTransform());
    ExpectNear(item.GetTransform().LocalPosition(), {1, 1, 0});
    EXPECT_NEAR(item.GetTransform().LocalRotation(), 20, 1e-3);
    EXPECT_NEAR(item.GetTransform().LocalScale().x, 0.8f, 1e-4);
    EXPECT_EQ(item.GetComponent<qe::SpriteRenderer>()->sortingLayerName, "Top");
  }
  // Compares x and y only. Inside this class the name hides the namespace's ExpectNear for
  // colours.
  static void ExpectNear(qe::Vec3 a, qe::Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
  }

  BaseGameController& controller = *engine.CreateObject("Controller")->AddComponent<BaseGameController>();
  qe::GameObject& slotParent = *engine.CreateObject("Slot");
  qe::GameObject& placeholder = *engine.CreateObject("placeholder", &slotParent.GetTransform());
  qe::GameObject& item = *engine.CreateObject("item");
};

// All checks count from one start time. The slide takes 0.5 s and shrinks the item from 1 towards
// 0.7, which is 0.1 under the place's 0.8. The sound begins between 0.48 and 0.51, as the slide
// ends, and the pop to 0.8 is over by 0.62.
TEST_F(PlacingTest, InsertSlidesInSlightlySmallThenPopsToFullSizeWithItsSound) {
  const qe::Vec3 world = item.GetTransform().Position();
  controller.InsertItemAnimation(item, placeholder, 0.5f, AddClip("right"));
  ExpectNear(item.GetTransform().Position(), world);  // moved under the slot where it was
  const double start = Now();
  RunUntil(start, 0.48);
  EXPECT_NEAR(item.GetTransform().LocalScale().x, 0.7f, 0.03);  // nearly 0.1 below the place's scale
  EXPECT_FALSE(Sounding("right"));
  RunUntil(start, 0.51);
  EXPECT_TRUE(Sounding("right"));
  RunUntil(start, 0.62);
  ExpectAtPlaceholder();
}

// With a duration of 1 and a height of 2, the item is straight above its place halfway through, at
// local y 1 + 2 = 3. The second wait brings the total to 1.02 s, just past the end, and the last
// argument, false, leaves the item active.
TEST_F(PlacingTest, JumpHopsAboveThePlaceAndDropsIn) {
  controller.JumpInItemAnimation(item, placeholder, 1, 2, nullptr, false);
  RunUntil(Now(), 0.5);
  ExpectNear(item.GetTransform().LocalPosition(), {1, 3, 0});
  EXPECT_NEAR(item.GetTransform().LocalScale().x, 0.9f, 1e-3);  // between the item's 1 and the place's 0.8
  RunUntil(Now(), 0.52);
  ExpectAtPlaceholder();
  EXPECT_TRUE(item.ActiveSelf());
}

// The waits add up to 1.05 s: the item must still be active at 0.9 and go inactive only once the
// jump of 1 s has ended.
TEST_F(PlacingTest, AJumpThatDisappearsDeactivatesTheItemAtTheEnd) {
  controller.JumpInItemAnimation(item, placeholder, 1, 2, nullptr, true);
  RunUntil(Now(), 0.9);
  EXPECT_TRUE(item.ActiveSelf());
  RunUntil(Now(), 0.15);
  EXPECT_FALSE(item.ActiveSelf());
}

// The item's start-up reads its fields and children, so all of them are set before the one frame
// that runs it. The shadow is two levels down, under a child of the item, and is found there.
TEST_F(FrameworkTest, AnItemStartsWithHiddenMarkersItsWrongSlotsAndSoundsFromThePool) {
  qe::GameObject& item = Box("item", {}, {1, 1});
  qe::GameObject& marker = Box("marker", {}, {1, 1});
  qe::GameObject& shadowParent = *engine.CreateObject("item-2", &item.GetTransform());
  qe::GameObject& shadow = Box("shadow", {}, {1, 1}, &shadowParent.GetTransform());
  auto& dragable = *item.AddComponent<BaseDragableObject>();
  qe::GameObject* slots[] = {engine.CreateObject("a"), engine.CreateObject("b"), engine.CreateObject("c")};
  dragable.objectOnScene = &marker;
  dragable.rightSlot = slots[1];
  dragable.allSlots = {slots[0], slots[1], slots[2]};
  const auto own = AddClip("own-get");
  dragable.soundGet = own;
  // The pool also holds a "get" clip, which must not replace the one set above. The "item-right-2"
  // clip shows that a numbered name still serves as the right sound.
  dragable.sfxSounds = {AddClip("get"), AddClip("item-wrong"), AddClip("item-right-2")};
  engine.RunFrame();
  EXPECT_EQ(marker.GetComponent<qe::SpriteRenderer>()->color.a, 0);
  EXPECT_EQ(shadow.GetComponent<qe::SpriteRenderer>()->color.a, 0);
  ASSERT_EQ(dragable.wrongSlots.size(), 2u);
  EXPECT_EQ(dragable.wrongSlots[0].Get(), slots[0]);
  EXPECT_EQ(dragable.wrongSlots[1].Get(), slots[2]);
  EXPECT_EQ(dragable.soundGet, own);  // set in the scene: kept
  EXPECT_EQ(dragable.soundWrong->Name(), "item-wrong");
  EXPECT_EQ(dragable.soundRight->Name(), "item-right-2");
  EXPECT_EQ(dragable.soundAppear, nullptr);  // no such name in the pool
  // Takes effect at once: no frame runs before the alpha is read.
  dragable.ShowShadow();
  EXPECT_EQ(shadow.GetComponent<qe::SpriteRenderer>()->color.a, 1);
}

struct PieceCase {
  qe::Vec2 at;
  bool onMove, onRelease;
};

// Both answers come from the piece's present position and endPosition, with no frame needed. From
// (2, 2), the point (2.3, 2.3) is about 0.42 away and passes both tests. The point (2.5, 2) is
// exactly 0.5 away and already fails on move, so that limit is exclusive. At 1.3 the release still
// accepts the piece, and at 3.4 it no longer does.
TEST_F(FrameworkTest, APuzzlePieceIsPutWithinHalfAUnitOnMoveAndWithinOnePointFourOnRelease) {
  auto& piece = *engine.CreateObject("piece")->AddComponent<DragableObject>();
  piece.endPosition = {2, 2};
  for (const PieceCase& c : {PieceCase{{2.3f, 2.3f}, true, true}, PieceCase{{2.5f, 2}, false, true},
                             PieceCase{{3.3f, 2}, false, true}, PieceCase{{3.4f, 2}, false, false}}) {
    piece.GetTransform().SetPosition({c.at.x, c.at.y, 0});
    EXPECT_EQ(piece.ShouldPutOnMove(), c.onMove) << c.at.x << ", " << c.at.y;
    EXPECT_EQ(piece.ShouldPutOnRelease(), c.onRelease) << c.at.x << ", " << c.at.y;
  }
}

// Home is initObject at (-1, 2) and not the place where the drag began, (4, 0), so the flight's
// target cannot be confused with the starting point. The layer and order are set before the first
// frame and differ from the drag's "Drag" and 1000, so getting them back is visible.
TEST_F(FrameworkTest, ACancelledPieceFliesHomeAndGetsItsLayerAndOrderBack) {
  qe::GameObject& object = Box("piece", {4, 0, 0}, {1, 1});
  auto* renderer = object.GetComponent<qe::SpriteRenderer>();
  renderer->sortingLayerName = "Default";
  renderer->sortingOrder = 7;
  auto& piece = *object.AddComponent<DragableObject>();
  qe::GameObject& home = *engine.CreateObject("home");
  home.GetTransform().SetPosition({-1, 2, 0});
  piece.initObject = &home;
  engine.RunFrame();
  piece.StartDrag({});
  EXPECT_EQ(renderer->sortingLayerName, "Drag");
  EXPECT_EQ(renderer->sortingOrder, 1000);
  piece.CancelDrag({});
  // Long enough for the flight home to finish; the layer and order are read only after it.
  RunUntil(Now(), 2);
  EXPECT_NEAR(object.GetTransform().Position().x, -1, 1e-4);
  EXPECT_NEAR(object.GetTransform().Position().y, 2, 1e-4);
  EXPECT_EQ(renderer->sortingLayerName, "Default");
  EXPECT_EQ(renderer->sortingOrder, 7);
}

}  // namespace
}  // namespace QuilloryApp::testing
