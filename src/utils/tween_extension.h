// Tween shortcuts on an object's transform in the plane, each with a start delay. Every one returns the
// tween it made, so the caller can chain a completion or await it.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace StageUtils::CustomTweenExtension {

class TweenExtension {
 public:
  // Kills every tween of the object's transform, without completing them.
  static void DoKill(qe::GameObject& obj);
  // To (x, y, 0), local or world.
  static qe::Tween DoMove2D(qe::GameObject& obj, qe::Vec2 position, bool isLocalPosition, float duration, qe::Ease ease,
                            float startDelay = 0);
  // To the z angle `rotation` (degrees), local or world, the shortest way.
  static qe::Tween DoRotate2D(qe::GameObject& obj, float rotation, bool isLocalRotation, float duration, qe::Ease ease,
                              float startDelay = 0);
  // To `scale` on all three axes.
  static qe::Tween DoScale2D(qe::GameObject& obj, float scale, float duration, qe::Ease ease, float startDelay = 0);
  // Three tweens with the same timing towards another transform: the x of its local scale, its local or
  // world z angle, its local or world x and y. Returns the move.
  static qe::Tween DoTransform2D(qe::GameObject& obj, const qe::Transform& transform, float duration, bool isLocalMove,
                                 bool isLocalRotation, qe::Ease ease, float startDelay = 0);
};

}  // namespace StageUtils::CustomTweenExtension
