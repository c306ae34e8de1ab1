/*
 * Both functions pass ForEachComponent a small adapter that hands `change` a reference into the
 * component itself, so whatever it writes takes effect there without a copy back. Canvas skeletons
 * expose their whole colour, scene skeletons only the alpha, so their red, green and blue stay
 * untouched.
 */
#include "utils/skeleton_drawables.h"

#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "utils/components_below.h"

namespace StageUtils::CustomGameObjectExtension {

void ChangeSkeletonGraphicColors(qe::GameObject& obj, bool recursively, const std::function<void(qe::Color&)>& change) {
  ForEachComponent<qe::SkeletonGraphic>(obj, recursively,
                                        [&change](qe::SkeletonGraphic& graphic) { change(graphic.color); });
}

void ChangeSkeletonAnimationAlphas(qe::GameObject& obj, bool recursively, const std::function<void(float&)>& change) {
  ForEachComponent<qe::SkeletonAnimation>(
      obj, recursively, [&change](qe::SkeletonAnimation& animation) { change(animation.GetSkeleton().color.a); });
}

}  // namespace StageUtils::CustomGameObjectExtension
