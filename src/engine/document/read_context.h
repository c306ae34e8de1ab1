// What the kinds of field values see while a document is read: the registered types, the asset
// resolvers, reference lookups inside the document, and where the reader is for messages.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/document/asset_resolvers.h"
#include "engine/document/prefab_link.h"
#include "engine/document/type_catalog.h"

namespace qe {

// A refused document. The message names the file, the object, the component and the field.
class DocumentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ReadContext {
 public:
  ReadContext(const TypeCatalog& types, const AssetResolvers& assets, std::string file)
      : types_(types), assets_(assets), file_(std::move(file)) {}
  virtual ~ReadContext() = default;
  ReadContext(const ReadContext&) = delete;
  ReadContext& operator=(const ReadContext&) = delete;

  const TypeCatalog& Types() const { return types_; }
  const AssetResolvers& Assets() const { return assets_; }
  const std::string& File() const { return file_; }

  // References inside the document being read, by a path that starts at one of its root objects
  // ("Canvas/Popup/Next"). Each returns the object's index in the document, or fails.
  virtual int ObjectAt(std::string_view path) = 0;
  // The object at the path must have a component that is a `type`.
  virtual int ComponentAt(std::string_view path, std::type_index type) = 0;
  virtual PrefabLink PrefabNamed(std::string_view name) = 0;

  // Where the reader is. Setting the object clears the component and field; setting the component
  // clears the field.
  void SetObject(std::string path);
  void SetComponent(std::string type);
  // "FILE: object 'PATH', component 'TYPE', field 'FIELD'", with only the parts that are set.
  std::string Location() const;
  // Throws a DocumentError "<location>: <detail>".
  [[noreturn]] void Fail(std::string_view detail) const;

  // Adds a step to the field path while alive: a name ("sprite", then ".x") or a list index ("[2]").
  class FieldScope {
   public:
    FieldScope(ReadContext& context, std::string_view name);
    FieldScope(ReadContext& context, std::size_t index);
    ~FieldScope() { context_.field_.resize(previousLength_); }
    FieldScope(const FieldScope&) = delete;
    FieldScope& operator=(const FieldScope&) = delete;

   private:
    ReadContext& context_;
    std::size_t previousLength_;
  };

 private:
  const TypeCatalog& types_;
  const AssetResolvers& assets_;
  std::string file_;
  std::string object_;
  std::string component_;
  std::string field_;
};

}  // namespace qe
