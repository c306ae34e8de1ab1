// Reading JSON values of a skeleton document, with the place being read kept for messages.
#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/skeleton/skeleton_reader.h"

namespace qe {

// Keys keep their order in the file, so the first problem reported is the first one in the file.
using SkeletonJson = nlohmann::ordered_json;

// A refused document; the message is complete ("FILE: WHERE: WHAT").
class SkeletonFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ReaderContext {
 public:
  ReaderContext(std::string_view file, const ImageResolver& images) : file_(file), images_(images) {}

  // Adds a step to the place being read while alive ("bone 'leg'", "rotate[2]"). Steps are
  // separated by ", ", and an index step is glued to the step before it.
  class Scope {
   public:
    Scope(ReaderContext& context, const std::string& step);
    ~Scope() { context_.place_.resize(previousLength_); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ReaderContext& context_;
    std::size_t previousLength_;
  };

  // Throws SkeletonFormatError "FILE: PLACE: detail" (without the place when there is none).
  [[noreturn]] void Fail(std::string_view detail) const;

  // Fails for a member of `object` that is not in `known`.
  void CheckMembers(const SkeletonJson& object, std::initializer_list<std::string_view> known) const;
  const SkeletonJson& Object(const SkeletonJson& value, std::string_view what) const;
  const SkeletonJson& Array(const SkeletonJson& value, std::string_view what) const;
  // The member, failing when it is missing.
  const SkeletonJson& Required(const SkeletonJson& object, std::string_view key) const;
  // Null when the member is missing.
  static const SkeletonJson* Optional(const SkeletonJson& object, std::string_view key);

  std::string Text(const SkeletonJson& value, std::string_view what) const;
  // A finite number that fits a float.
  float Number(const SkeletonJson& value, std::string_view what) const;
  float NumberAtLeast(const SkeletonJson& value, std::string_view what, float minimum) const;
  // [x, y].
  Vec2 Pair(const SkeletonJson& value, std::string_view what) const;
  // A number s (for [s, s]) or [x, y].
  Vec2 Scale(const SkeletonJson& value, std::string_view what) const;
  // "#rrggbb" or "#rrggbbaa".
  Color ColorValue(const SkeletonJson& value) const;
  // The sprite of that image name, failing when there is none.
  SpriteRef Image(const SkeletonJson& value) const;

 private:
  std::string file_;
  const ImageResolver& images_;
  std::string place_;
};

// A name quoted for messages: 'leg'.
std::string Quoted(std::string_view name);
// A number as written in messages: 0.5, 12, -3.25.
std::string NumberText(float value);

}  // namespace qe
