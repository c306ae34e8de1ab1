// The registered types, looked up by the document reader, the kinds of field values and tools.
// `ComponentRegistry` fills it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/document/field_decl.h"

namespace qe {

class TypeCatalog {
 public:
  TypeCatalog() = default;
  TypeCatalog(const TypeCatalog&) = delete;
  TypeCatalog& operator=(const TypeCatalog&) = delete;

  // A component type by its document name (placeable or abstract), or null.
  const TypeDecl* FindComponent(std::string_view name) const;
  const TypeDecl* FindComponent(std::type_index type) const;
  const TypeDecl* FindRecord(std::type_index type) const;
  const EnumDecl* FindEnum(std::type_index type) const;
  // The name given to an asset type ("Sprite"), or null.
  const std::string* FindAssetName(std::type_index type) const;

  // The field of that name, declared by the type or by a registered base it declared.
  const FieldDecl* FindField(const TypeDecl& type, std::string_view name) const;
  // Every field of the type: its bases' first, then its own, each in declaration order.
  std::vector<const FieldDecl*> FieldsOf(const TypeDecl& type) const;
  // Whether a component of `type` is a `target`: the same type, or a registered base it declared.
  bool IsA(const TypeDecl& type, std::type_index target) const;
  // Every registered component type, in registration order.
  std::vector<const TypeDecl*> ComponentTypes() const;

 protected:
  // Throws std::logic_error when the name or the C++ type is taken.
  TypeDecl& AddType(TypeDecl type);
  void AddEnum(std::type_index type, EnumDecl decl);
  void AddAssetName(std::type_index type, std::string name);

 private:
  std::vector<std::unique_ptr<TypeDecl>> types_;
  std::map<std::string, TypeDecl*, std::less<>> byName_;
  std::unordered_map<std::type_index, TypeDecl*> byType_;
  std::unordered_map<std::type_index, EnumDecl> enums_;
  std::unordered_map<std::type_index, std::string> assetNames_;
};

}  // namespace qe
