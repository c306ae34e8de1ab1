// The timed actions on the virtual clock (0.1 s frames), and what happens when their target goes away.
#include "utils/actions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/routine/start_routine.h"
#include "engine/ui/rect_transform.h"
#include "utils/utils_fixture.h"

namespace StageUtils {
namespace {

using testing::ExpectNear;

// An empty component for routines to run on. It sits on another object than the target, so
// destroying the target does not take the routines' owner with it.
class RoutineOwner : public qe::Component {};

// Routines are started after a first frame, so the frame time is the clock's step from their first
// step on, as for a routine started during a frame.
class ActionsTest : public testing::UtilsFixture {
 protected:
  ActionsTest() { Frames(1); }

  // The routine takes its first step inside this call, so a test can see that step's effect, or
  // that the routine has already ended, before it runs a frame.
  qe::RoutineHandle Start(qe::Routine routine) { return qe::StartRoutine(*owner, std::move(routine)); }

  RoutineOwner* owner = NewObject("owner").AddComponent<RoutineOwner>();
  qe::GameObject& target = NewObject("target");
};

TEST_F(ActionsTest, MoveOverSecondsBlendsOncePerFrameAndEndsExactly) {
  target.GetTransform().SetPosition({1, 1, 0});
  const qe::Vec3 end{10, -8, 2};
  qe::RoutineHandle handle = Start(Actions::MoveOverSeconds(&target, end, 0.45f));
  ExpectNear(target.GetTransform().Position(), {1, 1, 0});
  Frames(2);  // 0.2 s counted at the second frame's step, 0.3 s after it
  ExpectNear(target.GetTransform().Position(), qe::Lerp(qe::Vec3{1, 1, 0}, end, 0.2f / 0.45f));
  // These frames blend at 0.3 and 0.4 s, still short of 0.45 s. The fifth finds 0.5 s, sets the
  // end value itself and finishes, hence the exact comparison.
  Frames(2);
  EXPECT_TRUE(handle.IsAlive());
  Frames(1);
  EXPECT_EQ(target.GetTransform().Position(), end);
  EXPECT_FALSE(handle.IsAlive());
}

TEST_F(ActionsTest, NoTimeMeansAJumpAtTheFirstStep) {
  target.GetTransform().SetLocalScale({1, 1, 1});
  Start(Actions::ScaleOverSeconds(&target, {2, 3, 4}, 0));
  // No frame has run yet, so the end value was set by the first step alone.
  EXPECT_EQ(target.GetTransform().LocalScale(), (qe::Vec3{2, 3, 4}));
  Start(Actions::FadeOverTime(target.AddComponent<qe::SpriteRenderer>(), 0.3f, 0));
  EXPECT_EQ(target.GetComponent<qe::SpriteRenderer>()->color, (qe::Color{1, 1, 1, 0.3f}));
}

TEST_F(ActionsTest, ScaleAndAnchoredPositionFollowThePattern) {
  auto* rect = target.AddComponent<qe::RectTransform>();
  rect->anchoredPosition = {100, 0};
  Start(Actions::ScaleOverSeconds(&target, {0.5f, 0.5f, 0.5f}, 0.25f));
  Start(Actions::MoveOverSecondsByRectTransform(&target, {0, 200, 99}, 0.25f));
  Frames(1);
  // That is 0.4 of the way: 100 × 0.6 = 60 and 200 × 0.4 = 80. The z of 99 has no place in an
  // anchored position and is dropped.
  ExpectNear(rect->anchoredPosition, {60, 80});  // 0.1 of 0.25 s
  Frames(2);
  EXPECT_EQ(rect->anchoredPosition, (qe::Vec2{0, 200}));
  EXPECT_EQ(target.GetTransform().LocalScale(), (qe::Vec3{0.5f, 0.5f, 0.5f}));
}

TEST_F(ActionsTest, MoveOverSecondsByRectTransformWithoutOneEndsAtOnce) {
  // The target has no RectTransform, so the routine gives up in its first step and is over when
  // Start() returns.
  EXPECT_FALSE(Start(Actions::MoveOverSecondsByRectTransform(&target, {1, 1, 0}, 1)).IsAlive());
}

TEST_F(ActionsTest, RotationBlendsQuaternionsAndEndsOnTheTarget) {
  Start(Actions::RotateOverSeconds(&target, 90.0f, 0.4f));
  Frames(1);  // 0.1 of 0.4 s: a normalised blend a quarter of the way, which is not a quarter of the angle
  // A quaternion holds half the angle, hence 45 degrees for a turn of 90. A quarter of the way
  // from no turn, the parts are about 0.177 and 0.927, whose angle doubled is about 21.6 degrees.
  const float c = std::cos(45 * qe::kDegToRad), s = std::sin(45 * qe::kDegToRad);
  const float quarter = 2 * std::atan2(0.25f * s, 0.75f + 0.25f * c) / qe::kDegToRad;
  EXPECT_NEAR(target.GetTransform().LocalRotation(), quarter, 1e-3f);
  // Keeps the check above meaningful: a plain blend of angles would give 22.5, and this makes sure
  // the two results are further apart than the tolerance.
  EXPECT_GT(std::abs(quarter - 22.5f), 0.5f);
  Frames(4);
  EXPECT_EQ(target.GetTransform().LocalRotation(), 90);
}

// From -170 to 170 is 20 degrees by way of 180 but 340 by way of 0. The checks use absolute values
// because 180 and -180 are the same direction.
TEST_F(ActionsTest, RotationTakesTheShorterWay) {
  target.GetTransform().SetLocalRotation(-170);
  Start(Actions::RotateOverSeconds(&target, 170.0f, 0.2f));
  // Halfway the two ends meet at 180 degrees, not at 0.
  EXPECT_NEAR(std::abs(target.GetTransform().LocalRotation()), 170, 1e-3f);
  Frames(1);
  EXPECT_NEAR(std::abs(target.GetTransform().LocalRotation()), 180, 1e-3f);
  Frames(1);
  EXPECT_EQ(target.GetTransform().LocalRotation(), 170);
}

TEST_F(ActionsTest, RotationToAQuaternionEndsOnItsAngle) {
  Start(Actions::RotateOverSeconds(&target, Quaternion::EulerZ(-60), 0.2f));
  Frames(2);
  // The angle is worked out from the quaternion, so it is compared with a tolerance, unlike the
  // overload that takes degrees and ends on exactly 90.
  EXPECT_NEAR(target.GetTransform().LocalRotation(), -60, 1e-3f);
}

TEST_F(ActionsTest, MoveOverSpeedStepsAtMostSpeedTimesTheFrameTime) {
  target.GetTransform().SetPosition({0, 0, 0});
  qe::RoutineHandle handle = Start(Actions::MoveOverSpeed(&target, {5, 0, 0}, 20));
  // Speed 20 over a frame of 0.1 s allows 2 units a step, and the first step is taken at the
  // start.
  ExpectNear(target.GetTransform().Position(), {2, 0, 0});
  Frames(1);
  ExpectNear(target.GetTransform().Position(), {4, 0, 0});
  Frames(1);
  EXPECT_EQ(target.GetTransform().Position(), (qe::Vec3{5, 0, 0}));  // never beyond the end
  // Only 1 unit was left for this step, so it lands on the end. The routine notices its arrival at
  // the next step and is alive until then.
  EXPECT_TRUE(handle.IsAlive());
  Frames(1);
  EXPECT_FALSE(handle.IsAlive());
}

TEST_F(ActionsTest, MoveOverSpeedAlreadyThereEndsAtOnce) {
  target.GetTransform().SetPosition({3, 4, 0});
  // The distance is checked before the first step, so nothing moves and no frame is needed.
  EXPECT_FALSE(Start(Actions::MoveOverSpeed(&target, {3, 4, 0})).IsAlive());
}

TEST_F(ActionsTest, FadesKeepRedGreenAndBlueAndStepEveryFrame) {
  auto* image = NewObject("image").AddComponent<qe::Image>();
  image->color = {0.2f, 0.4f, 0.6f, 0};
  Start(Actions::FadeOverTime(image, 0.8f, 0.4f));
  EXPECT_EQ(image->color, (qe::Color{0.2f, 0.4f, 0.6f, 0}));  // t = 0 at the first step
  Frames(1);
  // Alpha goes from 0 to 0.8 in 0.4 s, which is 0.2 a frame: 0.2 here, 0.6 two frames later, and
  // exactly 0.8 at the fourth.
  ExpectNear(image->color, {0.2f, 0.4f, 0.6f, 0.2f});
  Frames(2);
  ExpectNear(image->color, {0.2f, 0.4f, 0.6f, 0.6f});
  Frames(1);
  EXPECT_EQ(image->color, (qe::Color{0.2f, 0.4f, 0.6f, 0.8f}));
}

TEST_F(ActionsTest, ColourChangesReachTheImageOrTheObjectsSpriteRenderer) {
  auto* sprite = target.AddComponent<qe::SpriteRenderer>();
  auto* image = NewObject("image").AddComponent<qe::Image>();
  const qe::Color end{0, 0.5f, 1, 0.5f};
  Start(Actions::ChangeColorOverTime(&target, end, 0.2f));
  Start(Actions::ChangeColorOverTime(image, end, 0.2f));
  Start(Actions::FadeOverTime(NewObject("fading").AddComponent<qe::SpriteRenderer>(), 0, 0.2f));
  Frames(1);
  // Halfway from white to the end colour: 0.5, 0.75, 1 and alpha 0.75.
  ExpectNear(sprite->color, qe::Lerp(qe::Color::White(), end, 0.5f));
  Frames(1);
  EXPECT_EQ(sprite->color, end);
  EXPECT_EQ(image->color, end);
}

TEST_F(ActionsTest, AnObjectWithoutSpriteRendererIsNotRecoloured) {
  // The target has no SpriteRenderer here, so both routines end in their first step.
  EXPECT_FALSE(Start(Actions::ChangeColorOverTime(&target, qe::Color::Black(), 1)).IsAlive());
  EXPECT_FALSE(Start(Actions::FadeOverTime(&target, 0, 1)).IsAlive());
}

// The routines run on the owner, which stays, so they must notice by themselves that the target is
// gone. None could be finished by then: the test runs four frames, 0.4 s, while three of them last
// 1 s and the move at speed 1 has 90 units to go.
TEST_F(ActionsTest, ARoutineWhoseTargetIsDestroyedStopsWithoutError) {
  auto* image = NewObject("image").AddComponent<qe::Image>();
  qe::RoutineHandle fade = Start(Actions::FadeOverTime(image, 0, 1));
  qe::RoutineHandle move = Start(Actions::MoveOverSeconds(&target, {9, 9, 9}, 1));
  qe::RoutineHandle speed = Start(Actions::MoveOverSpeed(&target, {90, 0, 0}, 1));
  qe::RoutineHandle turn = Start(Actions::RotateOverSeconds(&target, 45.0f, 1));
  Frames(2);
  qe::Destroy(&image->GetGameObject());
  qe::Destroy(&target);
  Frames(2);
  EXPECT_FALSE(fade.IsAlive());
  EXPECT_FALSE(move.IsAlive());
  EXPECT_FALSE(speed.IsAlive());
  EXPECT_FALSE(turn.IsAlive());
}

TEST_F(ActionsTest, TheWrongShakeTurnsToFifteenAndBackToZero) {
  float highest = 0, lowest = 0;
  qe::RoutineHandle shake = Start(Actions::ActionWrong(owner, &target));
  // The angle is read only after each frame, so the peaks of 15 and -15 must be standing at the
  // end of some frame to be seen. Ten frames leave 1 s for the whole shake.
  for (int frame = 0; frame < 10; ++frame) {
    Frames(1);
    highest = std::max(highest, target.GetTransform().LocalRotation());
    lowest = std::min(lowest, target.GetTransform().LocalRotation());
  }
  EXPECT_NEAR(highest, 15, 1e-3f);
  EXPECT_NEAR(lowest, -15, 1e-3f);
  EXPECT_FALSE(shake.IsAlive());
  EXPECT_EQ(target.GetTransform().LocalRotation(), 0);
}

// The shake itself is started on the owner, which stays alive. Only the component handed to it is
// destroyed, before any frame runs, and that alone must keep the target from turning.
TEST_F(ActionsTest, TheWrongShakeStopsWithTheComponentItRunsOn) {
  auto* behaviour = NewObject("behaviour").AddComponent<RoutineOwner>();
  qe::RoutineHandle shake = Start(Actions::ActionWrong(behaviour, &target));
  qe::Destroy(&behaviour->GetGameObject());
  float highest = 0;
  for (int frame = 0; frame < 10; ++frame) {
    Frames(1);
    // The absolute value catches a turn to either side, so a highest of 0 means the target was at
    // rest after each frame.
    highest = std::max(highest, std::abs(target.GetTransform().LocalRotation()));
  }
  EXPECT_FALSE(shake.IsAlive());
  EXPECT_EQ(highest, 0);
}

}  // namespace
}  // namespace StageUtils
