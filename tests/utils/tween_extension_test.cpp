// Tween shortcuts in the plane and the default duration of a move.
#include "utils/tween_extension.h"

#include <gtest/gtest.h>

#include "engine/tween/tween_manager.h"
#include "utils/animation_duration.h"
#include "utils/utils_fixture.h"

namespace StageUtils::CustomTweenExtension {
namespace {

using testing::ExpectNear;

// The base class is built first, so engine exists when these initialisers run; parent must stay
// above item, which takes its address.
class TweenExtensionTest : public testing::UtilsFixture {
 protected:
  qe::GameObject& parent = NewObject("parent");
  qe::GameObject& item = NewObject("item", &parent);
};

TEST_F(TweenExtensionTest, MovesAfterTheDelayWithTheEase) {
  parent.GetTransform().SetPosition({10, 0, 0});
  item.GetTransform().SetLocalPosition({0, 0, 5});
  // At 0.1 s per frame the delay takes 5 frames and the move 10. The target is local, so the
  // parent's x of 10 plays no part.
  qe::Tween move = TweenExtension::DoMove2D(item, {2, 4}, true, 1, qe::Ease::Linear, 0.5f);
  Frames(5);  // the delay
  ExpectNear(item.GetTransform().LocalPosition(), {0, 0, 5});
  Frames(5);
  ExpectNear(item.GetTransform().LocalPosition(), {1, 2, 2.5f});
  Frames(5);
  ExpectNear(item.GetTransform().LocalPosition(), {2, 4, 0});  // z goes to 0 too
  EXPECT_FALSE(move.IsAlive());
}

TEST_F(TweenExtensionTest, MovesInWorldSpace) {
  parent.GetTransform().SetPosition({10, 0, 0});
  TweenExtension::DoMove2D(item, {2, 4}, false, 0.5f, qe::Ease::InSine);
  Frames(5);
  ExpectNear(item.GetTransform().Position(), {2, 4, 0});
  // The parent stands at x = 10, so world x 2 is local 2 - 10 = -8.
  ExpectNear(item.GetTransform().LocalPosition(), {-8, 4, 0});
}

TEST_F(TweenExtensionTest, RotatesTheShortestWay) {
  // From 350 to 10 the short way is 20 degrees up through 360; the long way would be at 180 by
  // halfway.
  item.GetTransform().SetLocalRotation(350);
  TweenExtension::DoRotate2D(item, 10, true, 1, qe::Ease::Linear);
  Frames(5);
  const float halfway = item.GetTransform().LocalRotation();
  // The angle may be kept as 360 or wrapped to 0, which is the same turn.
  EXPECT_TRUE(std::abs(halfway - 360) < 1e-3f || std::abs(halfway) < 1e-3f) << halfway;
  Frames(5);
  EXPECT_NEAR(std::fmod(item.GetTransform().LocalRotation() + 360, 360), 10, 1e-3f);
}

TEST_F(TweenExtensionTest, ScalesAllThreeAxes) {
  item.GetTransform().SetLocalScale({1, 2, 0});
  TweenExtension::DoScale2D(item, 3, 0.2f, qe::Ease::OutSine, 0.1f);
  Frames(3);
  EXPECT_EQ(item.GetTransform().LocalScale(), (qe::Vec3{3, 3, 3}));
}

TEST_F(TweenExtensionTest, TakesOnAnotherTransformsPlaceTurnAndSize) {
  qe::GameObject& marker = NewObject("marker", &parent);
  parent.GetTransform().SetLocalRotation(90);
  marker.GetTransform().SetLocalPosition({1, 0, 0});
  marker.GetTransform().SetLocalRotation(30);
  marker.GetTransform().SetLocalScale({0.5f, 2, 1});

  qe::Tween move = TweenExtension::DoTransform2D(item, marker.GetTransform(), 0.5f, false, false, qe::Ease::Linear);
  bool completed = false;
  move.OnComplete([&] { completed = true; });
  Frames(5);
  EXPECT_TRUE(completed);
  ExpectNear(item.GetTransform().Position(), marker.GetTransform().Position());
  EXPECT_NEAR(item.GetTransform().Rotation(), 120, 1e-3f);
  // The marker's x scale goes to all three axes; its y and z are not copied.
  EXPECT_EQ(item.GetTransform().LocalScale(), (qe::Vec3{0.5f, 0.5f, 0.5f}));

  // Both objects share a parent, so the item already stands on the marker and must stay there.
  // Using the marker's world values as local ones would send it to (0, 1, 0) and 120 degrees.
  TweenExtension::DoTransform2D(item, marker.GetTransform(), 0.5f, true, true, qe::Ease::Linear);
  Frames(5);
  ExpectNear(item.GetTransform().LocalPosition(), {1, 0, 0});
  EXPECT_NEAR(item.GetTransform().LocalRotation(), 30, 1e-3f);
}

TEST_F(TweenExtensionTest, KillStopsEveryTweenOfTheObjectWithoutCompleting) {
  bool completed = false;
  TweenExtension::DoMove2D(item, {5, 5}, true, 1, qe::Ease::Linear).OnComplete([&] { completed = true; });
  TweenExtension::DoScale2D(item, 2, 1, qe::Ease::Linear);
  qe::GameObject& other = NewObject("other");
  TweenExtension::DoScale2D(other, 2, 0.5f, qe::Ease::Linear);
  Frames(2);
  TweenExtension::DoKill(item);
  const qe::Vec3 stopped = item.GetTransform().LocalPosition();
  // The killed move had 0.8 s left, so within these 10 frames it would have moved on and
  // completed. The other object's tween must still finish.
  Frames(10);
  EXPECT_FALSE(completed);
  EXPECT_EQ(item.GetTransform().LocalPosition(), stopped);
  EXPECT_EQ(other.GetTransform().LocalScale(), (qe::Vec3{2, 2, 2}));
}

class AnimationDurationTest : public testing::UtilsFixture {};

TEST_F(AnimationDurationTest, OneSecondAcrossEightTenthsOfTheShorterSide) {
  SetScreen(1920, 1080);  // the shorter side of the world area is its height, 10
  // The expected time is the distance divided by 0.8 of the shorter side, 8 units here, held
  // between 0.3 and 1.8 s: 4 / 8 gives 0.5, while 200 / 8 = 25 is cut to 1.8.
  EXPECT_NEAR(AnimationDuration::GetDefault({0, 0, 0}, {8, 0, 0}), 1, 1e-5f);
  EXPECT_NEAR(AnimationDuration::GetDefault({0, 0, 0}, {0, 4, 0}), 0.5f, 1e-5f);
  EXPECT_NEAR(AnimationDuration::GetDefault({1, 1, -50}, {1, 1, 50}), 0.3f, 1e-6f);  // z does not count
  EXPECT_NEAR(AnimationDuration::GetDefault({2, 2, 0}, {2, 2, 0}), 0.3f, 1e-6f);
  EXPECT_NEAR(AnimationDuration::GetDefault({-100, 0, 0}, {100, 0, 0}), 1.8f, 1e-6f);

  SetScreen(1080, 2160);  // portrait: the width, 5, is the shorter side
  EXPECT_NEAR(AnimationDuration::GetDefault({0, 0, 0}, {4, 0, 0}), 1, 1e-5f);
}

TEST_F(AnimationDurationTest, BetweenObjectsUsesTheirWorldPositions) {
  qe::GameObject& parent = NewObject("parent");
  qe::GameObject& a = NewObject("a", &parent);
  qe::GameObject& b = NewObject("b");
  parent.GetTransform().SetPosition({-4, 0, 0});
  b.GetTransform().SetPosition({4, 0, 0});
  // Local positions would give a distance of 4 and 0.5 s. No screen size is set, so this rests on
  // the default screen being at least as wide as it is high.
  EXPECT_NEAR(AnimationDuration::GetDefault(a, b), 1, 1e-5f);
}

}  // namespace
}  // namespace StageUtils::CustomTweenExtension
