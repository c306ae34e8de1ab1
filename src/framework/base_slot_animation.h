// Animation hooks that a sorting game's slot may carry, played around an item's installation.
#pragma once

#include "engine/scene/component.h"

class BaseSlotAnimation : public qe::Component {
 public:
  virtual void BeforeInstallAnimation() = 0;
  virtual void AfterInstallAnimation() = 0;
  virtual void FinalAnimaiton() = 0;
};
