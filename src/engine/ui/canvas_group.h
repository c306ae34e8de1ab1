// Alpha and input blocking for an object and all its interface children.
#pragma once

#include "engine/scene/component.h"

namespace qe {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace qe
