// How a read document holds a prefab that one of its fields names.
#pragma once

#include <memory>

#include "engine/document/prefab.h"

namespace qe {

// Strong, except for a prefab that was still being read when the reference was met (a prefab whose
// field names itself, directly or through another prefab): that one is held weakly, so no ownership
// cycle forms. The prefab library keeps every prefab it read alive, so both forms resolve.
class PrefabLink {
 public:
  PrefabLink() = default;
  static PrefabLink Strong(std::shared_ptr<const Prefab> prefab) {
    PrefabLink link;
    link.strong_ = std::move(prefab);
    return link;
  }
  static PrefabLink Weak(std::weak_ptr<const Prefab> prefab) {
    PrefabLink link;
    link.weak_ = std::move(prefab);
    return link;
  }
  PrefabRef Get() const { return PrefabRef(strong_ ? strong_ : weak_.lock()); }

 private:
  std::shared_ptr<const Prefab> strong_;
  std::weak_ptr<const Prefab> weak_;
};

}  // namespace qe
