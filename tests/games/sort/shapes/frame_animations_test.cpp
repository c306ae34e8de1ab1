// The frames of the shape holes: the Asian doors fold open and shut, the city door is swapped for an
// open one, the city window slides up and down, each with its sounds.
#include <gtest/gtest.h>

#include "framework/framework_fixture.h"
#include "games/sort/shapes/game_sort_shapes_asia_slot_animation.h"
#include "games/sort/shapes/game_sort_shapes_city_slot_door_animation.h"
#include "games/sort/shapes/game_sort_shapes_city_slot_window_animation.h"

namespace QuilloryApp::GameSortShapes::testing {
namespace {

// Calls the frame animations directly, without a slot or a piece, and reads the result from the
// scene objects they move. Each test puts one animation on the hole, makes its parts as children
// of the hole and assigns them with their clips, then calls the steps before and after an install.
// The doors and the window need time to pass before they are checked, while the city door changes
// within the call.
class FrameTest : public QuilloryApp::testing::FrameworkTest {
 protected:
  qe::GameObject& Part(const char* name) { return *engine.CreateObject(name, &hole.GetTransform()); }

  qe::GameObject& hole = *engine.CreateObject("Hole");
};

TEST_F(FrameTest, TheAsianDoorsFoldToNoWidthAndBackInPointTwoSeconds) {
  auto* doors = hole.AddComponent<GameSortShapesAsiaSlotAnimation>();
  qe::Transform& left = Part("Left").GetTransform();
  qe::Transform& right = Part("Right").GetTransform();
  // A height other than 1 shows up an animation that writes the whole scale and not just its
  // width.
  right.SetLocalScale({1, 0.8f, 1});
  doors->leftDoor = &left.GetGameObject();
  doors->rightDoor = &right.GetGameObject();
  doors->openWindow = AddClip("open");
  doors->closeWindow = AddClip("close");

  doors->BeforeInstallAnimation();
  EXPECT_TRUE(Sounding("open"));
  // Each wait counts from the present moment, so this one and the next add up to the full 0.2 s.
  RunUntil(Now(), 0.1);
  EXPECT_GT(left.LocalScale().x, 0);
  EXPECT_LT(left.LocalScale().x, 1);
  RunUntil(Now(), 0.1);
  EXPECT_FLOAT_EQ(left.LocalScale().x, 0);
  EXPECT_FLOAT_EQ(right.LocalScale().x, 0);
  EXPECT_FLOAT_EQ(right.LocalScale().y, 0.8f);  // only the width changes

  doors->BeforeInstallAnimation();
  Frames(5);
  // Only five frames, 0.05 s, of the second opening have passed, so 0.15 s of it would remain.
  // Both moves drive the same widths, and an opening left running could pull the doors away from
  // the 1 expected after the closing.
  doors->AfterInstallAnimation();  // stops the opening that runs
  EXPECT_TRUE(Sounding("close"));
  RunUntil(Now(), 0.2);
  EXPECT_FLOAT_EQ(left.LocalScale().x, 1);
  EXPECT_FLOAT_EQ(right.LocalScale().x, 1);
}

// No frame runs between the calls and the checks, so both the swap and its sound must happen
// inside the call.
TEST_F(FrameTest, TheCityDoorShowsItsOpenPictureWhileAPieceGoesIn) {
  auto* door = hole.AddComponent<GameSortShapesCitySlotDoorAnimation>();
  qe::GameObject& opened = Part("Opened");
  qe::GameObject& closed = Part("Closed");
  opened.SetActive(false);
  door->doorOpened = &opened;
  door->doorClosed = &closed;
  door->openDoor = AddClip("open");
  door->closeDoor = AddClip("close");

  door->BeforeInstallAnimation();
  EXPECT_TRUE(opened.ActiveSelf());
  EXPECT_FALSE(closed.ActiveSelf());
  EXPECT_TRUE(Sounding("open"));
  door->AfterInstallAnimation();
  EXPECT_FALSE(opened.ActiveSelf());
  EXPECT_TRUE(closed.ActiveSelf());
  EXPECT_TRUE(Sounding("close"));
}

// The window starts at the origin of the hole, so the way up ends at (0, 2, 0) and the way down
// must come back to zero. Comparing the whole vector also catches a drift sideways.
TEST_F(FrameTest, TheCityWindowSlidesUpTwoUnitsAndBackInPointOneFiveSeconds) {
  auto* sash = hole.AddComponent<GameSortShapesCitySlotWindowAnimation>();
  qe::Transform& window = Part("Window").GetTransform();
  sash->window = &window.GetGameObject();
  sash->openWindow = AddClip("open");
  sash->closeWindow = AddClip("close");

  sash->BeforeInstallAnimation();
  EXPECT_TRUE(Sounding("open"));
  RunUntil(Now(), 0.15);
  EXPECT_EQ(window.LocalPosition(), (qe::Vec3{0, 2, 0}));
  sash->AfterInstallAnimation();
  EXPECT_TRUE(Sounding("close"));
  RunUntil(Now(), 0.15);
  EXPECT_EQ(window.LocalPosition(), (qe::Vec3{0, 0, 0}));
}

TEST_F(FrameTest, FramesWithoutTheirPartsOnlySound) {
  auto* doors = hole.AddComponent<GameSortShapesAsiaSlotAnimation>();
  auto* door = hole.AddComponent<GameSortShapesCitySlotDoorAnimation>();
  auto* sash = hole.AddComponent<GameSortShapesCitySlotWindowAnimation>();
  sash->openWindow = AddClip("open");
  // The list's type is spelled out because the three pointers have different types, from which a
  // braced list can't deduce a common one.
  for (BaseSlotAnimation* frame : std::initializer_list<BaseSlotAnimation*>{doors, door, sash}) {
    frame->BeforeInstallAnimation();
    frame->AfterInstallAnimation();
    frame->FinalAnimaiton();
  }
  // Only the window has a clip and none of the three has a part, so each step must cope with empty
  // fields and still play the sound it was given.
  EXPECT_TRUE(Sounding("open"));
}

}  // namespace
}  // namespace QuilloryApp::GameSortShapes::testing
