// Animation hooks that a sorting game's item may carry.
#pragma once

#include "engine/scene/component.h"

class BaseItemAnimation : public qe::Component {
 public:
  virtual void PlayIdle() = 0;
  virtual void PlayPut() = 0;
  virtual void PlayTap() = 0;
  virtual void PlayFinal() = 0;
};
