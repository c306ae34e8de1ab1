// A list of pointers that may lose members while it is being walked: a member removed during ForEach
// is skipped from then on, one added joins the next walk. Order is the order of adding.
#pragma once

#include <cstddef>

#include "engine/core/reentrant_list.h"

namespace qe {

template <class T>
class IterationSafeList {
 public:
  void Add(T& item) { items_.Add(&item); }
  void Remove(T& item) {
    items_.RemoveIf([&item](const T* t) { return t == &item; });
  }
  template <class F>
  void ForEach(F&& visit) {
    items_.ForEach([&](T* item) { visit(*item); });
  }
  std::size_t Count() const { return items_.Count(); }

 private:
  ReentrantList<T*> items_;
};

}  // namespace qe
