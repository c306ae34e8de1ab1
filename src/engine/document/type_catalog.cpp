/*
 * Keeps the registered type declarations and answers lookups by document name or C++ type. The
 * list of unique pointers owns the declarations while both maps hold plain pointers to them, so
 * the list can grow without moving a declaration. Components and records share the maps and are
 * told apart by a flag at lookup. Bases are stored as type indexes and resolved during each query,
 * so an unregistered base is passed over, along with whatever lies above it.
 */
#include "engine/document/type_catalog.h"

#include <stdexcept>

namespace qe {

// Null also covers a name held by a record; AddType still counts such a name as taken.
const TypeDecl* TypeCatalog::FindComponent(std::string_view name) const {
  auto it = byName_.find(name);
  return it != byName_.end() && it->second->isComponent ? it->second : nullptr;
}

const TypeDecl* TypeCatalog::FindComponent(std::type_index type) const {
  auto it = byType_.find(type);
  return it != byType_.end() && it->second->isComponent ? it->second : nullptr;
}

const TypeDecl* TypeCatalog::FindRecord(std::type_index type) const {
  auto it = byType_.find(type);
  return it != byType_.end() && !it->second->isComponent ? it->second : nullptr;
}

const EnumDecl* TypeCatalog::FindEnum(std::type_index type) const {
  auto it = enums_.find(type);
  return it == enums_.end() ? nullptr : &it->second;
}

const std::string* TypeCatalog::FindAssetName(std::type_index type) const {
  auto it = assetNames_.find(type);
  return it == assetNames_.end() ? nullptr : &it->second;
}

// The type's own fields are searched first, so they hide a base's field of the same name. Bases
// follow depth first in declared order, and the first match wins.
const FieldDecl* TypeCatalog::FindField(const TypeDecl& type, std::string_view name) const {
  for (const FieldDecl& field : type.fields)
    if (field.name == name) return &field;
  for (std::type_index base : type.bases)
    if (const TypeDecl* decl = FindComponent(base))
      if (const FieldDecl* field = FindField(*decl, name)) return field;
  return nullptr;
}

// The recursion puts the farthest base first: if C derives from B and B from A, the result is A's
// fields, B's, then C's. The pointers lead into the declarations themselves.
std::vector<const FieldDecl*> TypeCatalog::FieldsOf(const TypeDecl& type) const {
  std::vector<const FieldDecl*> fields;
  for (std::type_index base : type.bases)
    if (const TypeDecl* decl = FindComponent(base))
      for (const FieldDecl* field : FieldsOf(*decl)) fields.push_back(field);
  for (const FieldDecl& field : type.fields) fields.push_back(&field);
  return fields;
}

// A base is compared only once its declaration is found, so an unregistered base gives false even
// when it is the target itself.
bool TypeCatalog::IsA(const TypeDecl& type, std::type_index target) const {
  if (type.id == target) return true;
  for (std::type_index base : type.bases)
    if (const TypeDecl* decl = FindComponent(base); decl && IsA(*decl, target)) return true;
  return false;
}

std::vector<const TypeDecl*> TypeCatalog::ComponentTypes() const {
  std::vector<const TypeDecl*> components;
  for (const auto& type : types_)
    if (type->isComponent) components.push_back(type.get());
  return components;
}

// All checks run before the first insertion, so a refused type leaves the catalog unchanged.
TypeDecl& TypeCatalog::AddType(TypeDecl type) {
  if (type.name.empty()) throw std::logic_error("a registered type needs a name");
  if (byName_.contains(type.name)) throw std::logic_error("the type name '" + type.name + "' is taken");
  if (byType_.contains(type.id)) throw std::logic_error("'" + type.name + "': this C++ type is registered already");
  auto& owned = types_.emplace_back(std::make_unique<TypeDecl>(std::move(type)));
  // The keys come from the stored declaration, because the parameter has been moved from.
  byName_.emplace(owned->name, owned.get());
  byType_.emplace(owned->id, owned.get());
  return *owned;
}

void TypeCatalog::AddEnum(std::type_index type, EnumDecl decl) {
  if (!enums_.emplace(type, std::move(decl)).second) throw std::logic_error("this enum is registered already");
}

// Unlike a second AddEnum, a second name for the same asset type replaces the first.
void TypeCatalog::AddAssetName(std::type_index type, std::string name) { assetNames_[type] = std::move(name); }

}  // namespace qe
