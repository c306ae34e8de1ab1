// A list of pointers that may lose members while it is being walked: a member removed during ForEach
// is skipped from then on, one added joins the next walk. Order is the order of adding.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace qe {

template <class T>
class IterationSafeList {
 public:
  void Add(T& item) { items_.push_back(&item); }
  void Remove(T& item) {
    const auto it = std::find(items_.begin(), items_.end(), &item);
    if (it == items_.end()) return;
    if (walking_ > 0)
      *it = nullptr;
    else
      items_.erase(it);
  }
  template <class F>
  void ForEach(F&& visit) {
    ++walking_;
    const std::size_t count = items_.size();
    for (std::size_t i = 0; i < count; ++i)
      if (T* item = items_[i]) visit(*item);
    if (--walking_ == 0) std::erase(items_, nullptr);
  }
  std::size_t Count() const {
    return static_cast<std::size_t>(std::count_if(items_.begin(), items_.end(), [](const T* t) { return t; }));
  }

 private:
  std::vector<T*> items_;  // null where removed during a walk
  int walking_ = 0;
};

}  // namespace qe
