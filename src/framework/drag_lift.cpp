/*
 * Moves a dragged item through the tween manager: a short swell on pick-up, a trailing motion
 * under the finger and a flight back home. The functions keep no state of their own; each starts
 * its tweens and returns at once. Only ReturnHome reports its end, through the callback it is
 * given.
 */
#include "framework/drag_lift.h"

#include <utility>

#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "utils/animation_duration.h"
#include "utils/game_object_extension.h"
#include "utils/quaternion.h"

namespace QuilloryApp::DragLift {

using StageUtils::Quaternion;
using StageUtils::CustomGameObjectExtension::GameObjectExtension;
using StageUtils::CustomTweenExtension::AnimationDuration;

namespace {

constexpr float kLiftSeconds = 0.2f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kLiftAbove = 0.05f;
constexpr float kFollowSeconds = 0.2f;
constexpr int kReturnOrder = 999;

float QuaternionZAsDegrees(const qe::Transform& t) { return Quaternion::EulerZ(t.Rotation()).z; }

}  // namespace

void Lift(qe::GameObject& item, const qe::GameObject* objectOnScene) {
  auto& tweens = item.GetEngine().System<qe::TweenManager>();
  qe::Transform& t = item.GetTransform();
  // The swell is relative to the placeholder's size, or to 1 without one. For a placeholder at 0.6
  // the item grows to 0.65 in 0.2 s and settles at 0.6 by 0.3 s.
  const float rest = objectOnScene ? objectOnScene->GetTransform().LocalScale().x : 1.0f;
  tweens.Scale(t, rest + kLiftAbove, kLiftSeconds).SetEase(qe::Ease::OutSine);
  tweens.Scale(t, rest, kSettleSeconds).SetEase(qe::Ease::OutSine).SetDelay(kLiftSeconds);
  const float angle = objectOnScene ? QuaternionZAsDegrees(t) : 0.0f;
  tweens.RotateLocal(t, angle, kLiftSeconds).SetEase(qe::Ease::OutSine);
}

// The depth comes from delta alone: position (2, 3, 5) with delta (0.5, 1, -1) gives (2.5, 4, -1).
// Each call takes kFollowSeconds to arrive, so the item trails the given point.
void Follow(qe::GameObject& item, qe::Vec3 position, qe::Vec3 delta) {
  item.GetEngine().System<qe::TweenManager>().Move(
      item.GetTransform(), {position.x + delta.x, position.y + delta.y, delta.z}, kFollowSeconds);
}

// The home pose is read once, at the call, so the item does not follow a home that moves during
// the flight.
void ReturnHome(qe::GameObject& item, const qe::GameObject& home, std::function<void()> landed) {
  GameObjectExtension::SetOrderInLayer(item, kReturnOrder, true);
  auto& tweens = item.GetEngine().System<qe::TweenManager>();
  qe::Transform& t = item.GetTransform();
  const qe::Transform& h = home.GetTransform();
  const float seconds = AnimationDuration::GetDefault(item, home);
  tweens.Scale(t, h.LocalScale().x, seconds).SetEase(qe::Ease::OutBack);
  tweens.RotateLocal(t, QuaternionZAsDegrees(h), seconds).SetEase(qe::Ease::OutBack);
  // The item keeps its own depth and takes only x and y from home.
  const qe::Vec3 target{h.Position().x, h.Position().y, t.Position().z};
  // The three tweens last equally long, so `landed` runs when scale and angle are due to finish as
  // well.
  tweens.Move(t, target, seconds).SetEase(qe::Ease::OutBack).OnComplete(std::move(landed));
}

}  // namespace QuilloryApp::DragLift
