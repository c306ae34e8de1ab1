// A slot whose skeleton draws what it is given: the delivered picture slides into place and is
// replaced by the same thing drawn into the skeleton (its drawing slots "s-<identifier>-1" to "-9"
// are shown). The colour game's Desert animal and its Space planet are such slots.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/lifetime.h"
#include "engine/skeleton/skeleton_animation.h"
#include "games/sort/sorting_slot.h"

namespace QuilloryApp {

class SkeletonLoadSlot : public SortingSlot {
 public:
  qe::Weak<qe::SkeletonAnimation> skeleton;

  void InstallItem(qe::GameObject& item) override;
  // Shows or hides the drawing slots "s-<slotName>-1" to "-9" of the skeleton.
  void SetSlot(std::string_view slotName, bool visible);

 protected:
  void HideAll(std::initializer_list<const char*> loads);
  // Called when the thing `identifier` has just been drawn into the skeleton.
  virtual void Loaded(const std::string& identifier) = 0;
};

}  // namespace QuilloryApp
