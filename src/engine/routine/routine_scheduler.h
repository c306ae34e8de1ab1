// The engine system that runs routines: it resumes them in the Routines and EndOfFrame phases and ends
// them with their owners. Game code reaches it through start_routine.h; tests and tools can use
// `engine.System<RoutineScheduler>()` directly.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/system.h"

namespace qe {

class Engine;

class RoutineScheduler final : public EngineSystem {
 public:
  explicit RoutineScheduler(Engine& engine);
  ~RoutineScheduler() override;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine at once until its first wait. Refuses (empty handle) an empty routine, an owner
  // that is destroyed, and, with a log line, an owner whose object is inactive in the hierarchy.
  RoutineHandle Start(Component& owner, Routine routine);
  // Stops every routine the owner started, in the order they were started.
  void StopAll(const Component& owner);
  // Routines that are started and not yet ended.
  std::size_t RunningCount() const;

  void RunPhase(FramePhase phase) override;
  void OnObjectDeactivated(GameObject& object) override;
  void OnComponentDestroyed(Component& component) override;

 private:
  friend struct detail::RoutineTask;
  // Held by every entry point: routines that end meanwhile are only marked, and removed from the
  // lists once the outermost entry returns, so that loops over the lists stay valid.
  class Busy {
   public:
    explicit Busy(RoutineScheduler& scheduler) : scheduler_(scheduler) { ++scheduler_.busy_; }
    ~Busy();
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

   private:
    RoutineScheduler& scheduler_;
  };

  bool IsReady(detail::RoutineTask& task, FramePhase phase);
  bool ConditionHolds(detail::RoutineTask& task);
  void Resume(detail::RoutineTask& task);
  void Stop(detail::RoutineTask& task);
  void End(detail::RoutineTask& task);
  void RemoveEnded();

  Engine& engine_;
  std::vector<std::shared_ptr<detail::RoutineTask>> tasks_;  // in the order they were started
  std::unordered_map<const Component*, std::vector<detail::RoutineTask*>> byOwner_;
  int busy_ = 0;
  bool anyEnded_ = false;
  bool endOfFrameAwaited_ = false;
};

}  // namespace qe
