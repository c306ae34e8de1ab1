// A list of callbacks. Safe to add or remove listeners while it is being invoked.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/reentrant_list.h"

namespace qe {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;
  using Id = std::uint64_t;

  Id Add(Listener listener) {
    listeners_.Add({++lastId_, std::move(listener)});
    return lastId_;
  }
  void Remove(Id id) {
    listeners_.RemoveIf([id](const Entry& e) { return e.id == id; });
  }
  void Clear() {
    listeners_.RemoveIf([](const Entry&) { return true; });
  }
  bool Empty() const { return listeners_.Empty(); }
  // Calls the listeners present when the call began, in the order they were added.
  void Invoke(Args... args) {
    listeners_.ForEach([&](Entry& e) { e.listener(args...); });
  }

 private:
  struct Entry {
    Id id;
    Listener listener;
  };
  ReentrantList<Entry> listeners_;
  Id lastId_ = 0;
};

}  // namespace qe
