// Callbacks that belong to a component: called only while their owner is active and enabled, and
// dropped with it. Safe to add or remove listeners while they are being called.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"

namespace qe {

template <class... Args>
class OwnedListeners {
 public:
  using Id = std::uint64_t;
  using Callback = std::function<void(Args...)>;

  void Add(Id id, Component& owner, Callback callback) {
    entries_.push_back({id, Weak<Component>(owner), std::move(callback)});
  }
  bool Remove(Id id) {
    return MarkRemoved([id](const Entry& e) { return e.id == id; });
  }
  void RemoveOwnedBy(const Component& owner) {
    MarkRemoved([&owner](const Entry& e) { return e.owner.Get() == &owner || !e.owner; });
  }
  // Calls the listeners present when the call began, in the order they were added.
  void Invoke(Args... args) {
    ++depth_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (entries_[i].removed) continue;
      const Component* owner = entries_[i].owner.Get();
      if (!owner || !owner->isActiveAndEnabled() || owner->IsDestroyPending()) continue;
      Callback copy = entries_[i].callback;  // the callback may remove itself while running
      copy(args...);
    }
    if (--depth_ == 0) Compact();
  }

 private:
  struct Entry {
    Id id;
    Weak<Component> owner;
    Callback callback;
    bool removed = false;
  };
  template <class Match>
  bool MarkRemoved(Match match) {
    bool found = false;
    for (Entry& entry : entries_)
      if (!entry.removed && match(entry)) entry.removed = found = true;
    if (depth_ == 0) Compact();
    return found;
  }
  void Compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
  }

  std::vector<Entry> entries_;
  int depth_ = 0;
};

}  // namespace qe
