// The switch of interface input: while no EventSystem component is active and enabled (in either
// scene), the pointer ray-cast hits no interface element. Scenes carry one on an object named
// "EventSystem"; disabling the component or deactivating the object stops interface input.
#pragma once

#include "engine/scene/component.h"

namespace qe {

class Engine;

class EventSystem : public Component {
 public:
  static constexpr const char* kObjectName = "EventSystem";

  // The first active and enabled event system, or null when interface input is off.
  static EventSystem* Current(Engine& engine);
};

}  // namespace qe
