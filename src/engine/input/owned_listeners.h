// Callbacks that belong to a component: called only while their owner is active and enabled, and
// dropped with it. Safe to add or remove listeners while they are being called.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/lifetime.h"
#include "engine/core/reentrant_list.h"
#include "engine/scene/component.h"

namespace qe {

template <class... Args>
class OwnedListeners {
 public:
  using Id = std::uint64_t;
  using Callback = std::function<void(Args...)>;

  void Add(Id id, Component& owner, Callback callback) {
    entries_.Add({id, Weak<Component>(owner), std::move(callback)});
  }
  bool Remove(Id id) {
    return entries_.RemoveIf([id](const Entry& e) { return e.id == id; });
  }
  void RemoveOwnedBy(const Component& owner) {
    entries_.RemoveIf([&owner](const Entry& e) { return e.owner.Get() == &owner || !e.owner; });
  }
  // Calls the listeners present when the call began, in the order they were added.
  void Invoke(Args... args) {
    entries_.ForEach([&](Entry& e) {
      const Component* owner = e.owner.Get();
      if (owner && owner->IsActiveAndEnabled() && !owner->IsDestroyPending()) e.callback(args...);
    });
  }

 private:
  struct Entry {
    Id id;
    Weak<Component> owner;
    Callback callback;
  };
  ReentrantList<Entry> entries_;
};

}  // namespace qe
