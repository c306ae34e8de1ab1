// Kinds of collections: lists (JSON arrays) and maps from text (JSON objects) of any field kind.
// Storing replaces the whole collection.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/document/field_kind.h"

namespace qe {

// Works in two steps: Read checks the JSON and prepares each element, and Apply later makes the
// real elements with the objects in build at hand. Both hand each element to the kind of X, so
// lists can nest.
template <class X>
struct FieldKind<std::vector<X>> {
  using Prepared = std::vector<typename FieldKind<X>::Prepared>;
  static Prepared Read(const Json& value, ReadContext& context) {
    if (!value.is_array()) context.Fail(ExpectedButGot("a list", value));
    Prepared items;
    items.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
      ReadContext::FieldScope scope(context, i);
      items.push_back(FieldKind<X>::Read(value[i], context));
    }
    return items;
  }
  // The prepared items are only read, so one prepared list can fill several targets.
  static void Apply(const Prepared& items, std::vector<X>& out, const BuildContext& build) {
    out.clear();
    out.reserve(items.size());
    for (const auto& item : items) {
      // Each element starts from X's defaults, so whatever its Apply leaves unset never carries
      // over from the old list. X must be default-constructible for this.
      X element{};
      FieldKind<X>::Apply(item, element, build);
      out.push_back(std::move(element));
    }
  }
  static std::string Name(const TypeCatalog& types) { return "list of " + FieldKind<X>::Name(types); }
};

// Less is left open so that maps with another comparer, such as std::less<>, match too.
template <class X, class Less>
struct FieldKind<std::map<std::string, X, Less>> {
  using Prepared = std::vector<std::pair<std::string, typename FieldKind<X>::Prepared>>;
  static Prepared Read(const Json& value, ReadContext& context) {
    if (!value.is_object()) context.Fail(ExpectedButGot("an object of named values", value));
    Prepared entries;
    for (const auto& [key, item] : value.items()) {
      ReadContext::FieldScope scope(context, key);
      entries.emplace_back(key, FieldKind<X>::Read(item, context));
    }
    return entries;
  }
  static void Apply(const Prepared& entries, std::map<std::string, X, Less>& out, const BuildContext& build) {
    out.clear();
    for (const auto& [key, item] : entries) {
      X element{};
      FieldKind<X>::Apply(item, element, build);
      // Keys that differ in the JSON may still be equal under Less; the later entry's value then
      // wins.
      out.insert_or_assign(key, std::move(element));
    }
  }
  static std::string Name(const TypeCatalog& types) { return "map of text to " + FieldKind<X>::Name(types); }
};

}  // namespace qe
