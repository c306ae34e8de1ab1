/*
 * Shows or hides a load by trying its nine numbered slot names and setting the alpha of those
 * found.
 */
#include "games/sort/skeleton_loads.h"

#include <string>

namespace QuilloryApp {

namespace {

constexpr int kMostSlotsPerLoad = 9;

}  // namespace

void SetLoadVisible(qe::SkeletonAnimation& skeleton, std::string_view load, bool visible) {
  // A missing number does not end the search: with only "s-hat-1" and "s-hat-3" present, both are
  // set.
  for (int n = 1; n <= kMostSlotsPerLoad; ++n) {
    const std::string name = "s-" + std::string(load) + "-" + std::to_string(n);
    if (qe::Slot* slot = skeleton.GetSkeleton().FindSlot(name)) slot->SetAlpha(visible ? 1 : 0);
  }
}

}  // namespace QuilloryApp
