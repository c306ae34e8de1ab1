/*
 * Tracks the reader's position as object, component and field path, and builds error messages from
 * it. Field scopes share one string, so they must end in the reverse order of their creation.
 */
#include "engine/document/read_context.h"

namespace qe {

void ReadContext::SetObject(std::string path) {
  object_ = std::move(path);
  component_.clear();
  field_.clear();
}

void ReadContext::SetComponent(std::string type) {
  component_ = std::move(type);
  field_.clear();
}

std::string ReadContext::Location() const {
  std::string location = file_;
  // Becomes a comma after the first part that is set: object A and field x in file f give "f:
  // object 'A', field 'x'".
  const char* separator = ": ";
  auto add = [&](const char* what, const std::string& value) {
    if (value.empty()) return;
    location += separator;
    location += what;
    location += " '" + value + "'";
    separator = ", ";
  };
  add("object", object_);
  add("component", component_);
  add("field", field_);
  return location;
}

void ReadContext::Fail(std::string_view detail) const { throw DocumentError(Location() + ": " + std::string(detail)); }

ReadContext::FieldScope::FieldScope(ReadContext& context, std::string_view name)
    : context_(context), previousLength_(context.field_.size()) {
  // The dot only joins a name to an earlier step; an index attaches directly, so "points", 2 and
  // "x" give "points[2].x".
  if (!context_.field_.empty()) context_.field_ += '.';
  context_.field_ += name;
}

ReadContext::FieldScope::FieldScope(ReadContext& context, std::size_t index)
    : context_(context), previousLength_(context.field_.size()) {
  context_.field_ += "[" + std::to_string(index) + "]";
}

}  // namespace qe
