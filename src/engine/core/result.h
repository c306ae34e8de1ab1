// What a loader or reader of content returns: the value, or a message that names the file and what
// is wrong with it. Content can be bad; asking a failed result for its value is a programmer's
// mistake and throws std::logic_error. See docs/engine/errors.md.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace qe {

// The message of a refused file, e.g. "assets/skeletons/bird.json: bone 'wing' has no parent".
struct Failure {
  std::string message;
};

// Throws the logic_error of a failed result asked for its value. Out of line, so the compiler doesn't
// inline the message's building into every caller.
[[noreturn]] void ThrowNoValue(const std::string& message);

template <class T>
class Result {
 public:
  Result(T value) : outcome_(std::in_place_index<0>, std::move(value)) {}            // NOLINT: a value reads as success
  Result(Failure failure) : outcome_(std::in_place_index<1>, std::move(failure)) {}  // NOLINT: so does a failure

  bool IsOk() const { return outcome_.index() == 0; }
  explicit operator bool() const { return IsOk(); }

  T& Value() & { return std::get<0>(Checked()); }
  const T& Value() const& { return std::get<0>(Checked()); }
  T&& Value() && { return std::get<0>(std::move(Checked())); }
  T* operator->() { return &Value(); }
  const T* operator->() const { return &Value(); }
  T& operator*() & { return Value(); }
  const T& operator*() const& { return Value(); }

  T ValueOr(T fallback) const& { return IsOk() ? std::get<0>(outcome_) : std::move(fallback); }

  // The message of a failed result; empty for a value.
  const std::string& Message() const {
    static const std::string kNone;
    return IsOk() ? kNone : std::get<1>(outcome_).message;
  }

 private:
  std::variant<T, Failure>& Checked() {
    if (!IsOk()) ThrowNoValue(std::get<1>(outcome_).message);
    return outcome_;
  }
  const std::variant<T, Failure>& Checked() const { return const_cast<Result*>(this)->Checked(); }

  std::variant<T, Failure> outcome_;
};

// For work that yields nothing but can be refused.
struct Done {};
using Status = Result<Done>;

}  // namespace qe
