// Visits the components of one kind on an object and, when asked, on its active descendants: the
// object's own component first, then every one in the subtree (the object's own again among them).
#pragma once

#include "engine/scene/game_object.h"

namespace StageUtils {

template <class T, class Visit>
void ForEachComponent(qe::GameObject& obj, bool recursively, Visit&& visit) {
  if (T* own = obj.GetComponent<T>()) visit(*own);
  if (!recursively) return;
  for (T* component : obj.GetComponentsInChildren<T>()) visit(*component);
}

}  // namespace StageUtils
