// Scaffolding shared by the routine tests: an engine on the default virtual clock (1/60 s), an owner
// component, and a journal of what routines did, stamped with the frame and phase it happened in.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/routine/routine_scheduler.h"
#include "engine/routine/start_routine.h"
#include "engine/scene/engine.h"

namespace qe::routine_test {

using Lines = std::vector<std::string>;

inline const char* PhaseName(FramePhase phase) {
  switch (phase) {
    case FramePhase::Input:
      return "Input";
    case FramePhase::Update:
      return "Update";
    case FramePhase::Routines:
      return "Routines";
    case FramePhase::Animation:
      return "Animation";
    case FramePhase::LateUpdate:
      return "LateUpdate";
    case FramePhase::EndOfFrame:
      return "EndOfFrame";
    case FramePhase::Render:
      return "Render";
    case FramePhase::Cleanup:
      return "Cleanup";
  }
  return "?";
}

// Lines like "tick@3/Routines": what, the frame counted from the origin, and the phase ("between"
// when outside a frame).
class Journal {
 public:
  explicit Journal(const Engine& engine) : engine_(engine) {}

  void SetOrigin() { origin_ = engine_.Time().frameCount; }
  std::int64_t Frame() const { return engine_.Time().frameCount - origin_; }
  void Note(const std::string& what) {
    lines_.push_back(what + "@" + std::to_string(Frame()) + "/" +
                     (engine_.InFrame() ? PhaseName(engine_.Phase()) : "between"));
  }
  Lines Take() { return std::exchange(lines_, {}); }

 private:
  const Engine& engine_;
  std::int64_t origin_ = 0;
  Lines lines_;
};

// A component that owns routines; it can note its own Update and LateUpdate and run a hook in Update.
class Owner : public Component {
 public:
  Journal* journal = nullptr;
  std::function<void()> onUpdate;

 protected:
  void Update() override {
    if (journal) journal->Note("update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override {
    if (journal) journal->Note("late");
  }
};

// A routine's local whose destructor tells that the routine's coroutine was destroyed.
class Sentinel {
 public:
  explicit Sentinel(int& destroyed, std::function<void()> onDestroyed = {})
      : destroyed_(destroyed), onDestroyed_(std::move(onDestroyed)) {}
  Sentinel(const Sentinel&) = delete;
  Sentinel& operator=(const Sentinel&) = delete;
  ~Sentinel() {
    ++destroyed_;
    if (onDestroyed_) onDestroyed_();
  }

 private:
  int& destroyed_;
  std::function<void()> onDestroyed_;
};

// Notes "tick" in every Routines phase until stopped; `destroyed` counts its coroutine's destruction.
inline Routine Ticking(Journal& journal, int& destroyed) {
  Sentinel sentinel(destroyed);
  for (;;) {
    co_await NextFrame();
    journal.Note("tick");
  }
}

// Routines still running when a test ends are destroyed in TearDown, while the fixture (whose members
// they may refer to) is whole. So state that such routines use belongs in the fixture, not in locals
// of the test body.
class RoutineTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()})
      for (GameObject* root : scene->RootObjects()) engine.Destroy(root);
  }
  RoutineHandle Start(Routine routine) { return StartRoutine(*owner, std::move(routine)); }
  RoutineScheduler& Scheduler() { return engine.System<RoutineScheduler>(); }

  Engine engine;
  Journal journal{engine};
  GameObject* object = engine.CreateObject("holder");
  Owner* owner = object->AddComponent<Owner>();
};

}  // namespace qe::routine_test
