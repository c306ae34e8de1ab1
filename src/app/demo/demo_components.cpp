#include "app/demo/demo_components.h"

#include <cmath>

#include "engine/routine/start_routine.h"
#include "engine/routine/waits.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace quillory {

void DemoBob::Start() { baseY_ = transform().localPosition().y; }

void DemoBob::Update() {
  const auto t = static_cast<float>(engine().time().time);
  qe::Vec3 p = transform().localPosition();
  p.y = baseY_ + amplitude * std::sin(2 * qe::kPi * t / period);
  transform().SetLocalPosition(p);
}

void DemoHop::Start() { qe::StartRoutine(*this, Hop()); }

qe::Routine DemoHop::Hop() {
  const qe::Vec3 home = transform().localPosition();
  for (;;) {
    co_await qe::Seconds(interval);
    transform().SetLocalPosition(home + qe::Vec3{0, height, 0});
    co_await qe::Seconds(0.2f);
    transform().SetLocalPosition(home);
  }
}

void RegisterDemoComponents(qe::ComponentRegistry& registry) {
  registry.Register<DemoBob>("DemoBob").Field("amplitude", &DemoBob::amplitude).Field("period", &DemoBob::period);
  registry.Register<DemoHop>("DemoHop").Field("interval", &DemoHop::interval).Field("height", &DemoHop::height);
}

}  // namespace quillory
