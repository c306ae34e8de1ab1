// The list under every listener list of the engine: items may be added or removed while it is being
// walked. A walk visits the items present when it began, in the order they were added, and skips
// those removed meanwhile; an item added during a walk joins the next one.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace qe {

template <class Item>
class ReentrantList {
 public:
  void Add(Item item) { entries_.push_back({std::move(item)}); }
  // Removes every item that `match` accepts; true when there was one.
  template <class Match>
  bool RemoveIf(Match match) {
    bool found = false;
    for (Entry& entry : entries_)
      if (!entry.removed && match(entry.item)) entry.removed = found = true;
    if (walking_ == 0) Compact();
    return found;
  }
  // Calls `visit` with a copy of each item, so that it may change the list while it runs.
  template <class Visit>
  void ForEach(Visit&& visit) {
    ++walking_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (entries_[i].removed) continue;
      Item copy = entries_[i].item;
      visit(copy);
    }
    if (--walking_ == 0) Compact();
  }
  std::size_t Count() const {
    return static_cast<std::size_t>(std::ranges::count_if(entries_, [](const Entry& e) { return !e.removed; }));
  }
  bool Empty() const { return Count() == 0; }

 private:
  struct Entry {
    Item item;
    bool removed = false;
  };
  void Compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
  }

  std::vector<Entry> entries_;
  int walking_ = 0;
};

}  // namespace qe
