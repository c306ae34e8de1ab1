// What field setters see while a read document's objects are being created.
#pragma once

#include <span>

#include "engine/scene/game_object.h"

namespace qe {

// The objects made so far, indexed as in the document that the setter was read from: references are
// object indices of that document, offset by `base` once it is placed inside another document.
class BuildContext {
 public:
  BuildContext(std::span<GameObject* const> objects, int base) : objects_(objects), base_(base) {}

  GameObject& Object(int index) const { return *objects_[static_cast<std::size_t>(base_ + index)]; }

 private:
  std::span<GameObject* const> objects_;
  int base_;
};

}  // namespace qe
