// What every slot of a sorting game does with a right item before its biome's own reaction: the
// item can no longer be picked up or hit, it is tagged "installed", and its picture ("item-1")
// is carried to the target (the "item-1" of its counterpart in the scene). After the reaction's
// delay the slot tags it "installed" again and reports it to the controller, which decides whether
// the round goes on.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/lifetime.h"
#include "engine/routine/routine.h"
#include "engine/routine/routine_handle.h"
#include "engine/scene/game_object.h"
#include "framework/base_dragable_object.h"
#include "framework/base_game_controller.h"
#include "framework/base_slot.h"
#include "framework/outro_slot.h"

namespace QuilloryApp {

// The biome slots of each sorting game derive from it and add their reaction in `InstallItem`.
class SortingSlot : public BaseSlot, public OutroSlot {
 protected:
  struct Delivery {
    BaseDragableObject& item;
    qe::GameObject& picture;  // the item's "item-1", flown into the slot
    qe::GameObject& target;   // where the picture ends up
  };

  // The common steps. Nothing when the item lacks its picture or its counterpart: that is logged
  // and the item is reported at once, so the round still ends.
  std::optional<Delivery> Receive(qe::GameObject& item);
  // After `delay`: `reaction` (when given, and the item still exists), the tag again, the report.
  void ReportInstalledAfter(qe::GameObject& item, float delay, std::function<void(qe::GameObject&)> reaction = {});
  // The picture hops into its place (1.6 above it at the top) in `seconds`, with the item's right
  // sound, and the item is reported as it lands; with `disappear` the picture goes inside.
  void HopIn(const Delivery& delivery, float seconds, bool disappear);
  // Runs `close` after `delay`, in place of a close asked for before and not run yet: a lid that is
  // open already stays open for the newest item's whole time.
  void CloseAfter(float delay, std::function<void()> close);
  // Forgets the close asked for, if any.
  void CancelClose();
  // Runs `action` after `delay`, beside any other waiting action (while the slot exists).
  void RunLater(float delay, std::function<void()> action);

 private:
  qe::Routine ReportAfter(qe::Weak<qe::GameObject> item, float delay, std::function<void(qe::GameObject&)> reaction);
  qe::Routine RunAfter(float delay, std::function<void()> action);

  qe::RoutineHandle pendingClose_;
};

}  // namespace QuilloryApp
