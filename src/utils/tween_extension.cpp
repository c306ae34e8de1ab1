/*
 * Starts move, rotation and scale tweens on an object's transform through the tween manager of the
 * object's own engine. Each helper creates its tween, gives it ease and delay through Timed, and
 * returns it to the caller. DoTransform2D combines the three helpers.
 */
#include "utils/tween_extension.h"

#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"

namespace StageUtils::CustomTweenExtension {
namespace {

qe::TweenManager& TweensOf(qe::GameObject& obj) { return obj.GetEngine().System<qe::TweenManager>(); }

// Takes and returns a reference, so the tween must be a named local in the caller, which then
// returns it by value.
qe::Tween& Timed(qe::Tween& tween, qe::Ease ease, float startDelay) { return tween.SetEase(ease).SetDelay(startDelay); }

}  // namespace

// Kills by transform, the same target that the helpers below give their tweens, so no tween handle
// is needed.
void TweenExtension::DoKill(qe::GameObject& obj) { TweensOf(obj).Kill(obj.GetTransform()); }

qe::Tween TweenExtension::DoMove2D(qe::GameObject& obj, qe::Vec2 position, bool isLocalPosition, float duration,
                                   qe::Ease ease, float startDelay) {
  // The end point has z 0 in the chosen space, whatever depth the object had.
  const qe::Vec3 end{position.x, position.y, 0};
  qe::Tween tween = isLocalPosition ? TweensOf(obj).MoveLocal(obj.GetTransform(), end, duration)
                                    : TweensOf(obj).Move(obj.GetTransform(), end, duration);
  return Timed(tween, ease, startDelay);
}

qe::Tween TweenExtension::DoRotate2D(qe::GameObject& obj, float rotation, bool isLocalRotation, float duration,
                                     qe::Ease ease, float startDelay) {
  qe::Tween tween = isLocalRotation ? TweensOf(obj).RotateLocal(obj.GetTransform(), rotation, duration)
                                    : TweensOf(obj).Rotate(obj.GetTransform(), rotation, duration);
  return Timed(tween, ease, startDelay);
}

qe::Tween TweenExtension::DoScale2D(qe::GameObject& obj, float scale, float duration, qe::Ease ease, float startDelay) {
  qe::Tween tween = TweensOf(obj).Scale(obj.GetTransform(), scale, duration);
  return Timed(tween, ease, startDelay);
}

qe::Tween TweenExtension::DoTransform2D(qe::GameObject& obj, const qe::Transform& transform, float duration,
                                        bool isLocalMove, bool isLocalRotation, qe::Ease ease, float startDelay) {
  // Scale is uniform and taken from the local x alone: a target scaled (2, 3) leads to 2. It stays
  // local even when the move and rotation use world values.
  DoScale2D(obj, transform.LocalScale().x, duration, ease, startDelay);
  DoRotate2D(obj, isLocalRotation ? transform.LocalRotation() : transform.Rotation(), isLocalRotation, duration, ease,
             startDelay);
  const qe::Vec3 target = isLocalMove ? transform.LocalPosition() : transform.Position();
  // Only the move's tween is returned. The scale and rotation tweens share its duration, ease and
  // delay, but changes made through the returned tween do not reach them; DoKill addresses the
  // transform they have in common.
  return DoMove2D(obj, target.Xy(), isLocalMove, duration, ease, startDelay);
}

}  // namespace StageUtils::CustomTweenExtension
