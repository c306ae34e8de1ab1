// Weak handles: a reference to an engine object that reads as absent once the object is destroyed.
#pragma once

#include <memory>

namespace qe {

// Base of everything a weak handle can point at. The token dies with the object.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  virtual ~Lifetime() = default;

  std::weak_ptr<const void> Token() const { return token_; }
  bool IsAlive() const { return token_ != nullptr; }

 protected:
  // Ends every weak handle to this object now (the object itself may live on a little).
  void EndLifetime() { token_.reset(); }

 private:
  std::shared_ptr<const void> token_ = std::make_shared<char>(0);
};

// A non-owning handle to a T. `Get()` is null once T was destroyed.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}              // NOLINT: reads like a pointer
  Weak(T* object) { Reset(object); }   // NOLINT: reads like a pointer
  Weak(T& object) { Reset(&object); }  // NOLINT: reads like a pointer
  template <class U>
  Weak(const Weak<U>& other) : ptr_(other.ptr_), token_(other.token_) {}  // NOLINT: upcast

  void Reset(T* object) {
    ptr_ = object;
    token_ = object ? static_cast<const Lifetime*>(object)->Token() : std::weak_ptr<const void>{};
  }
  T* Get() const { return token_.expired() ? nullptr : ptr_; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  // Every handle of the engine (weak, tween, routine) answers IsAlive(); a weak handle also tests
  // like the pointer it stands for.
  bool IsAlive() const { return Get() != nullptr; }
  explicit operator bool() const { return IsAlive(); }
  // True when the handle pointed at something once (alive or not).
  bool WasSet() const { return ptr_ != nullptr; }
  bool operator==(const Weak& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }

 private:
  template <class U>
  friend class Weak;
  T* ptr_ = nullptr;
  std::weak_ptr<const void> token_;
};

}  // namespace qe
