// Values of single tweens over time: eases, delay, relative ends, loops, rotation modes, jumps,
// blendable moves and the property kinds.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tween_fixture.h"

namespace qe {
namespace {

using TweenValuesTest = TweenFixture;

// The targets start at the origin, so the expected position is simply the end scaled by the ease,
// even where an ease overshoots. The transform without SetEase must follow OutQuad, the default.
TEST_F(TweenValuesTest, FollowsTheEaseFrameByFrame) {
  const std::vector<Ease> eases = {Ease::Linear,  Ease::InSine,       Ease::OutSine,   Ease::InOutQuad,
                                   Ease::OutBack, Ease::InOutElastic, Ease::OutBounce, Ease::InExpo};
  const Vec3 end{10, -20, 0};
  std::vector<Transform*> targets;
  for (Ease ease : eases) {
    targets.push_back(&NewTransform());
    tweens.Move(*targets.back(), end, 1).SetEase(ease);
  }
  Transform& withDefault = NewTransform();
  tweens.Move(withDefault, end, 1);

  for (int frame = 1; frame <= 9; ++frame) {
    Frames(1);
    const float t = static_cast<float>(frame * kStep);
    for (std::size_t i = 0; i < eases.size(); ++i) {
      SCOPED_TRACE(::testing::Message() << "ease " << static_cast<int>(eases[i]) << " frame " << frame);
      // The tolerance is wider than the ease tests use because the end, up to 20 units away,
      // magnifies rounding in the ease and the clock.
      ExpectNear(targets[i]->Position(), end * EvaluateEase(eases[i], t), 2e-4f);
    }
    ExpectNear(withDefault.Position(), end * EvaluateEase(Ease::OutQuad, t), 2e-4f);
  }
  Frames(1);
  // Exact equality: the last step has to land on the end value itself, not on a sum that comes
  // close.
  for (Transform* target : targets) EXPECT_EQ(target->Position(), end);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// The tween runs from 0.5 to 1.5 s and takes the 4 it finds at 0.5 as its start. Halfway, at 1 s,
// it is at 4 + 6 * 0.5 = 7. It writes x alone, so the y set from outside remains 1.
TEST_F(TweenValuesTest, StartValueIsReadWhenTheDelayEnds) {
  Transform& target = NewTransform();
  tweens.MoveLocalX(target, 10, 1).SetDelay(0.5f).SetEase(Ease::Linear);
  Frames(3);
  EXPECT_EQ(target.LocalPosition().x, 0);
  target.SetLocalPosition({4, 1, 0});  // moved by someone else during the delay
  Frames(2);                           // 0.5 s: the tween starts here
  EXPECT_NEAR(target.LocalPosition().x, 4, 1e-4f);
  Frames(5);
  EXPECT_NEAR(target.LocalPosition().x, 7, 1e-4f);
  EXPECT_EQ(target.LocalPosition().y, 1);
  Frames(5);
  EXPECT_EQ(target.LocalPosition().x, 10);
}

// The start is the (1, 1) set during the delay, which makes the end (2, 3). The seven frames are
// the delay of 0.2 s plus the duration of 0.5 s.
TEST_F(TweenValuesTest, RelativeEndIsAddedToTheStartTakenAfterTheDelay) {
  Transform& target = NewTransform();
  target.SetPosition({5, 5, 0});
  tweens.Move(target, {1, 2, 0}, 0.5f).SetRelative().SetDelay(0.2f);
  Frames(1);
  target.SetPosition({1, 1, 0});
  Frames(6);
  ExpectNear(target.Position(), {2, 3, 0});
}

// Frame numbers in a case count from its beginning and must rise, since the test runs the
// difference between neighbours.
struct LoopCase {
  const char* name;
  LoopType type;
  int loops;
  Ease ease;
  std::vector<std::pair<int, float>> frameAndX;  // x after that many frames in total
  bool activeAfterwards;
};

// With a move from 0 to 10 in 1 s, frame 12 tells the loop types apart: restart is at 2, yoyo at 8
// on its way back, incremental at 12. On a loop border the next loop has already begun, so endless
// restart shows 0 at frame 100. The eased yoyo retraces its curve: 0.2 s into the way back it
// evaluates OutQuad at 0.8, giving 9.6.
TEST_F(TweenValuesTest, LoopsRestartYoyoAndIncrement) {
  const std::vector<LoopCase> cases = {
      {"restart", LoopType::Restart, 3, Ease::Linear, {{5, 5}, {12, 2}, {27, 7}, {30, 10}}, false},
      {"yoyo", LoopType::Yoyo, 2, Ease::Linear, {{3, 3}, {10, 10}, {12, 8}, {20, 0}}, false},
      {"yoyo eased", LoopType::Yoyo, 2, Ease::OutQuad, {{12, 10 * EvaluateEase(Ease::OutQuad, 0.8f)}}, true},
      {"incremental", LoopType::Incremental, 3, Ease::Linear, {{12, 12}, {25, 25}, {30, 30}, {40, 30}}, false},
      {"endless restart", LoopType::Restart, -1, Ease::Linear, {{53, 3}, {100, 0}}, true},
      {"endless yoyo", LoopType::Yoyo, -1, Ease::Linear, {{53, 7}, {100, 0}}, true},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Shadows the fixture's engine so that a case starts at time zero, without tweens left over
    // from the case before.
    Engine engine{std::make_unique<VirtualClock>(kStep)};
    Transform& target = engine.CreateObject("looping")->GetTransform();
    Tween tween = engine.System<TweenManager>().MoveX(target, 10, 1).SetEase(c.ease).SetLoops(c.loops, c.type);
    int done = 0;
    for (const auto& [frame, x] : c.frameAndX) {
      // Runs just the frames missing since the last check.
      engine.RunFrames(frame - done);
      done = frame;
      EXPECT_NEAR(target.Position().x, x, 1e-3f) << "after frame " << frame;
    }
    EXPECT_EQ(tween.IsAlive(), c.activeAfterwards);
  }
}

// By default the turn is the shortest one: 350 to 10 goes 20 degrees forward and ends at 370, and
// 720 from 0 is no turn at all. BeyondFull takes the end literally, so 30 to 720 passes 375
// halfway. Angles aren't wrapped back into one turn, which the checks of 360 and above depend on.
TEST_F(TweenValuesTest, RotationTakesTheShortWayOrTurnsLiterally) {
  Transform& shortWay = NewTransform();
  shortWay.SetLocalRotation(350);
  tweens.RotateLocal(shortWay, 10, 1).SetEase(Ease::Linear);
  Transform& noTurn = NewTransform();
  tweens.RotateLocal(noTurn, 720, 1).SetEase(Ease::Linear);
  Transform& spins = NewTransform();
  tweens.RotateLocal(spins, -720, 1, RotateMode::BeyondFull).SetEase(Ease::Linear);
  Transform& from30 = NewTransform();
  from30.SetLocalRotation(30);
  tweens.RotateLocal(from30, 720, 1, RotateMode::BeyondFull).SetEase(Ease::Linear);

  Frames(5);
  EXPECT_NEAR(shortWay.LocalRotation(), 360, 1e-3f);
  EXPECT_NEAR(noTurn.LocalRotation(), 0, 1e-3f);
  EXPECT_NEAR(spins.LocalRotation(), -360, 1e-3f);
  EXPECT_NEAR(from30.LocalRotation(), 375, 1e-3f);
  Frames(5);
  EXPECT_NEAR(shortWay.LocalRotation(), 370, 1e-3f);
  EXPECT_NEAR(spins.LocalRotation(), -720, 1e-3f);
  EXPECT_NEAR(from30.LocalRotation(), 720, 1e-3f);
}

// The parent sits at (1, 0) turned by 90 degrees. World (3, 3) is (2, 3) away from it; turned back
// by 90 that is (3, -2) locally. The world angle of 180 leaves 90 for the child itself.
TEST_F(TweenValuesTest, WorldRotationAndPositionGoThroughTheParent) {
  Transform& parent = NewTransform("parent");
  parent.SetLocalRotation(90);
  parent.SetLocalPosition({1, 0, 0});
  Transform& child = engine.CreateObject("child", &parent)->GetTransform();
  tweens.Rotate(child, 180, 0.5f);
  tweens.Move(child, {3, 3, 0}, 0.5f);
  Frames(5);
  EXPECT_NEAR(child.Rotation(), 180, 1e-3f);
  EXPECT_NEAR(child.LocalRotation(), 90, 1e-3f);
  ExpectNear(child.Position(), {3, 3, 0});
  ExpectNear(child.LocalPosition(), {3, -2, 0});
}

// The height is an arc of 4 * height * p * (1 - p) on top of the path, with p the progress of the
// current hop. At 0.2 s the first of two hops is at p = 0.4, giving 1.92.
TEST_F(TweenValuesTest, JumpHopsOverTheStraightPath) {
  Transform& linear = NewTransform();
  tweens.JumpLocal(linear, {4, 0, 0}, 2, 2, 1).SetEase(Ease::Linear);
  Transform& eased = NewTransform();
  eased.SetPosition({0, 1, 0});
  tweens.Jump(eased, {4, 1, 0}, 2, 1, 1).SetEase(Ease::OutQuad);

  Frames(2);  // 0.2 s: the first hop of two is at 0.4 of its arc
  ExpectNear(linear.LocalPosition(), {0.8f, 2 * 4 * 0.4f * 0.6f, 0});
  // The ease shapes the travel along the path but not the arc: the height uses plain time, 1 + 8 *
  // 0.2 * 0.8 = 2.28, while x follows OutQuad.
  ExpectNear(eased.Position(), {4 * EvaluateEase(Ease::OutQuad, 0.2f), 1 + 2 * 4 * 0.2f * 0.8f, 0});
  Frames(3);  // 0.5 s: between the two hops, on the path; the single hop is at its top
  ExpectNear(linear.LocalPosition(), {2, 0, 0});
  ExpectNear(eased.Position(), {4 * EvaluateEase(Ease::OutQuad, 0.5f), 3, 0});
  Frames(5);
  EXPECT_EQ(linear.LocalPosition(), (Vec3{4, 0, 0}));
  ExpectNear(eased.Position(), {4, 1, 0});
}

// Blendable moves add their change since the last step instead of writing a position, so three of
// them can share a target. Halfway, x is 1 + 2 - 1 = 2, and the finished y move has brought its
// full 2.
TEST_F(TweenValuesTest, BlendableMovesAddUp) {
  Transform& target = NewTransform();
  target.SetPosition({1, 1, 0});
  tweens.MoveBlendable(target, {4, 0, 0}, 1).SetEase(Ease::Linear);
  tweens.MoveBlendable(target, {0, 2, 0}, 0.5f).SetEase(Ease::Linear);
  tweens.MoveBlendable(target, {-2, 0, 0}, 1).SetEase(Ease::Linear);
  Frames(5);
  ExpectNear(target.Position(), {1 + 2 - 1, 1 + 2, 0});
  target.Translate({10, 0, 0});  // a move from outside is kept too
  Frames(5);
  ExpectNear(target.Position(), {1 + 4 - 2 + 10, 3, 0});
}

// The y move ends at 0.5 s; x goes on alone afterwards and must leave y at 9.
TEST_F(TweenValuesTest, AxisMovesLeaveTheOtherAxisToOthers) {
  Transform& target = NewTransform();
  tweens.MoveX(target, 6, 1).SetEase(Ease::Linear);
  tweens.MoveY(target, 9, 0.5f).SetEase(Ease::Linear);
  Frames(5);
  ExpectNear(target.Position(), {3, 9, 0});
  Frames(5);
  ExpectNear(target.Position(), {6, 9, 0});
}

// Runs one linear tween per kind of property and checks them halfway, where a wrong start or end
// shows up, then at the end.
TEST_F(TweenValuesTest, RendererAndInterfaceKinds) {
  GameObject& sprite = NewObject("sprite");
  auto* renderer = sprite.AddComponent<SpriteRenderer>();
  renderer->color = {0.2f, 0.4f, 0.6f, 1};
  tweens.Fade(*renderer, 0, 1).SetEase(Ease::Linear);
  GameObject& tinted = NewObject("tinted");
  auto* tint = tinted.AddComponent<SpriteRenderer>();
  tweens.ChangeColor(*tint, Color::White().WithAlpha(0), 1).SetEase(Ease::Linear);
  tint->color = Color::Black();  // read as the start when the tween starts

  GameObject& panel = NewObject("panel");
  auto* rect = panel.AddComponent<RectTransform>();
  auto* image = panel.AddComponent<Image>();
  auto* group = panel.AddComponent<CanvasGroup>();
  image->fillAmount = 0;
  tweens.MoveAnchored(*rect, {100, -50}, 1).SetEase(Ease::Linear);
  tweens.Resize(*rect, {300, 200}, 1).SetEase(Ease::Linear);
  // The end is clamped before the tween runs: halfway the fill is 0.5, whereas a tween aimed at 2
  // would already be at 1.
  tweens.Fill(*image, 2, 1).SetEase(Ease::Linear);  // clamped to a full fill
  tweens.Fade(*image, 0.5f, 1).SetEase(Ease::Linear);
  tweens.Fade(*group, 0, 1).SetEase(Ease::Linear);
  Transform& scaled = NewTransform("scaled");
  tweens.Scale(scaled, 3, 1).SetEase(Ease::Linear);
  Transform& stretched = NewTransform("stretched");
  tweens.Scale(stretched, {2, 0, 1}, 1).SetEase(Ease::Linear);

  Frames(5);
  ExpectNear(renderer->color, {0.2f, 0.4f, 0.6f, 0.5f});
  // Black with alpha 1 on its way to white with alpha 0. The start is the black assigned after the
  // tween was created.
  ExpectNear(tint->color, {0.5f, 0.5f, 0.5f, 0.5f});
  EXPECT_NEAR(rect->anchoredPosition.x, 50, 1e-3f);
  EXPECT_NEAR(rect->anchoredPosition.y, -25, 1e-3f);
  // The size starts at 100 by 100, so halfway to 300 by 200 it is 200 by 150.
  EXPECT_NEAR(rect->sizeDelta.x, 200, 1e-3f);
  EXPECT_NEAR(rect->sizeDelta.y, 150, 1e-3f);
  EXPECT_NEAR(image->fillAmount, 0.5f, 1e-4f);
  ExpectNear(image->color, {1, 1, 1, 0.75f});
  EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
  ExpectNear(scaled.LocalScale(), {2, 2, 2});
  ExpectNear(stretched.LocalScale(), {1.5f, 0.5f, 1});
  Frames(5);
  EXPECT_EQ(renderer->color, (Color{0.2f, 0.4f, 0.6f, 0}));
  EXPECT_EQ(tint->color, Color::White().WithAlpha(0));
  EXPECT_EQ(image->fillAmount, 1);
  EXPECT_EQ(group->alpha, 0);
}

// Something a generic tween animates, like a skeleton's alpha.
struct Skin : Lifetime {
  float alpha = 1;
  Vec2 offset{};
  Color tint = Color::Black();
};

// The object passed first identifies the tweens and the callbacks carry the values. Three value
// types run side by side; InQuad at 0.5 is 0.25, so the offset is a quarter of (2, 4).
TEST_F(TweenValuesTest, GenericTweensGoThroughGetterAndSetter) {
  Skin skin;
  tweens
      .Animate(
          skin, [&] { return skin.alpha; }, [&](float a) { skin.alpha = a; }, 0.0f, 1)
      .SetEase(Ease::Linear);
  tweens
      .Animate<Vec2>(
          skin, [&] { return skin.offset; }, [&](Vec2 v) { skin.offset = v; }, Vec2{2, 4}, 1)
      .SetEase(Ease::InQuad);
  tweens
      .Animate(
          skin, [&] { return skin.tint; }, [&](Color c) { skin.tint = c; }, Color::White(), 1)
      .SetEase(Ease::Linear);
  Frames(5);
  EXPECT_NEAR(skin.alpha, 0.5f, 1e-4f);
  EXPECT_NEAR(skin.offset.x, 0.5f, 1e-4f);
  EXPECT_NEAR(skin.offset.y, 1, 1e-4f);
  ExpectNear(skin.tint, {0.5f, 0.5f, 0.5f, 1});
  // Killing by that object finds all three, and the extra frame shows that the setter is no longer
  // called.
  EXPECT_EQ(tweens.Kill(skin), 3);
  Frames(1);
  EXPECT_NEAR(skin.alpha, 0.5f, 1e-4f);
}

// Creating the tween writes nothing, even with no time to play; the end value and the callback
// both come with the first step.
TEST_F(TweenValuesTest, ZeroDurationJumpsToTheEndInTheFirstStep) {
  Transform& target = NewTransform();
  bool completed = false;
  tweens.MoveLocal(target, {1, 2, 3}, 0).OnComplete([&] { completed = true; });
  EXPECT_EQ(target.LocalPosition(), (Vec3{}));
  Frames(1);
  EXPECT_EQ(target.LocalPosition(), (Vec3{1, 2, 3}));
  EXPECT_TRUE(completed);
}

// At half speed four frames amount to 0.2 s, so x is 2. At scale 0 frames go on but the tween
// stands still.
TEST_F(TweenValuesTest, AdvancesByScaledTime) {
  Transform& target = NewTransform();
  tweens.MoveX(target, 10, 1).SetEase(Ease::Linear);
  engine.SetTimeScale(0.5f);
  Frames(4);
  EXPECT_NEAR(target.Position().x, 2, 1e-4f);
  engine.SetTimeScale(0);
  Frames(4);
  EXPECT_NEAR(target.Position().x, 2, 1e-4f);
}

}  // namespace
}  // namespace qe
