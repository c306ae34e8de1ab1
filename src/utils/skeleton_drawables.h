// Where the colour and opacity helpers reach skeletal animations: the colour of a skeleton drawn on the
// canvas and the skeleton alpha of one drawn in the scene, on an object and (recursively) on its active
// descendants. This is the only file that knows the skeleton runtime's components.
#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/scene/game_object.h"

namespace StageUtils::CustomGameObjectExtension {

// Calls `change` with the colour of each skeletal animation drawn on the canvas.
void ChangeSkeletonGraphicColors(qe::GameObject& obj, bool recursively, const std::function<void(qe::Color&)>& change);
// Calls `change` with the skeleton alpha (0 to 1) of each skeletal animation drawn in the scene.
void ChangeSkeletonAnimationAlphas(qe::GameObject& obj, bool recursively, const std::function<void(float&)>& change);

}  // namespace StageUtils::CustomGameObjectExtension
