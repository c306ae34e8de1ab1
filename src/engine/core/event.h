// A list of callbacks. Safe to add or remove listeners while it is being invoked.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace qe {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;
  using Id = std::uint64_t;

  Id Add(Listener listener) {
    listeners_.push_back({++lastId_, std::move(listener)});
    return lastId_;
  }
  void Remove(Id id) {
    for (auto& entry : listeners_)
      if (entry.id == id) entry.removed = true;
    if (depth_ == 0) Compact();
  }
  void Clear() {
    for (auto& entry : listeners_) entry.removed = true;
    if (depth_ == 0) Compact();
  }
  bool Empty() const {
    for (const auto& entry : listeners_)
      if (!entry.removed) return false;
    return true;
  }
  // Calls the listeners present when the call began, in the order they were added.
  void Invoke(Args... args) {
    ++depth_;
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (listeners_[i].removed) continue;
      Listener copy = listeners_[i].listener;  // the listener may remove itself while running
      copy(args...);
    }
    if (--depth_ == 0) Compact();
  }

 private:
  struct Entry {
    Id id;
    Listener listener;
    bool removed = false;
  };
  void Compact() { std::erase_if(listeners_, [](const Entry& e) { return e.removed; }); }

  std::vector<Entry> listeners_;
  Id lastId_ = 0;
  int depth_ = 0;
};

}  // namespace qe
