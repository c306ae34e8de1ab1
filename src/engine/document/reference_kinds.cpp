/*
 * Turns the JSON value of a reference field into a name or an object index, and words the messages
 * and display names for the reference kinds. Object and component references share the null and
 * text checks of ReadReferenceName, so a null ends as -1 and only text reaches the path lookups in
 * the context.
 */
#include "engine/document/reference_kinds.h"

namespace qe {

std::optional<std::string> ReadReferenceName(const Json& value, ReadContext& context, std::string_view expected) {
  if (value.is_null()) return std::nullopt;
  if (!value.is_string()) context.Fail(ExpectedButGot(std::string(expected) + " or null", value));
  return value.get<std::string>();
}

int ReadObjectReference(const Json& value, ReadContext& context) {
  const auto path = ReadReferenceName(value, context, "an object path");
  return path ? context.ObjectAt(*path) : -1;
}

int ReadComponentReference(const Json& value, ReadContext& context, std::type_index type) {
  const auto path = ReadReferenceName(value, context, "an object path");
  return path ? context.ComponentAt(*path, type) : -1;
}

// The added hint separates a misspelt name from an asset kind that nobody can resolve.
void FailMissingAsset(ReadContext& context, std::string_view name, bool resolverSet) {
  std::string detail = "no asset named '" + std::string(name) + "'";
  if (!resolverSet) detail += " (no resolver is set for this kind of asset)";
  context.Fail(detail);
}

// A type registered as a record also gets the fallback, since FindComponent finds components only.
std::string ComponentKindName(const TypeCatalog& types, std::type_index type) {
  const TypeDecl* decl = types.FindComponent(type);
  return "reference to " + (decl ? decl->name : std::string("an unregistered component type"));
}

std::string AssetKindName(const TypeCatalog& types, std::type_index type) {
  const std::string* name = types.FindAssetName(type);
  return name ? *name + " asset" : "asset";
}

}  // namespace qe
