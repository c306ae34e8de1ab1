// Alpha and input blocking for an object and all its interface children. Enabled groups on an object
// and its ancestors combine: alphas multiply, and any group that is not interactable or does not block
// ray-casts switches that off for everything below it. A group with `ignoreParentGroups` stops the
// walk: the groups above it do not count.
#pragma once

#include "engine/scene/component.h"

namespace qe {

class GameObject;

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;  // false: the pointer passes through the whole subtree
  bool ignoreParentGroups = false;

  // The product of the group alphas that apply to the object (1 without groups).
  static float EffectiveAlpha(const GameObject& object);
  // Whether buttons on the object may be used as far as the groups are concerned.
  static bool AllowsInteraction(const GameObject& object);
  // Whether the pointer ray-cast may hit graphics on the object.
  static bool AllowsRaycasts(const GameObject& object);
};

}  // namespace qe
