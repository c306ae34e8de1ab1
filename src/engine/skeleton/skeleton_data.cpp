/*
 * Looks up bones, slots and animations by name with a linear search in which the first match wins.
 * Bones and slots give an index, whereas FindAnimation gives a pointer into the animations vector,
 * valid only while the data lives unchanged.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>

namespace qe {
namespace {

template <class Items>
int IndexOfName(const Items& items, std::string_view name) {
  const auto it = std::find_if(items.begin(), items.end(), [name](const auto& item) { return item.name == name; });
  return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

}  // namespace

int SkeletonData::FindBone(std::string_view boneName) const { return IndexOfName(bones, boneName); }

int SkeletonData::FindSlot(std::string_view slotName) const { return IndexOfName(slots, slotName); }

const Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
  const int index = IndexOfName(animations, animationName);
  return index < 0 ? nullptr : &animations[static_cast<std::size_t>(index)];
}

}  // namespace qe
