// Reads a scene or prefab document into a plan, checking every type, field, value and reference.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/document/asset_resolvers.h"
#include "engine/document/document_json.h"
#include "engine/document/document_plan.h"
#include "engine/document/prefab_link.h"
#include "engine/document/read_context.h"
#include "engine/document/type_catalog.h"

namespace qe {

// The version of the document format this engine reads ("format": 1).
inline constexpr int kDocumentFormat = 1;

enum class DocumentKind {
  Scene,   // {"format": 1, "objects": [object, ...]}
  Prefab,  // {"format": 1, "root": object}
};

// Where the reader gets the prefabs a document uses.
class PrefabProvider {
 public:
  virtual ~PrefabProvider() = default;
  // A prefab placed as an object of the document, completely read; null when there is no prefab of
  // that name. Fails through `where` when the prefab is broken or contains itself.
  virtual std::shared_ptr<const Prefab> Contained(std::string_view name, const ReadContext& where) = 0;
  // A prefab named by a field; empty when there is no prefab of that name.
  virtual std::optional<PrefabLink> Referenced(std::string_view name, const ReadContext& where) = 0;
};

// Throws DocumentError naming the file, the object path, the component and the field.
Plan ReadDocument(const Json& document, DocumentKind kind, std::string file, const TypeCatalog& types,
                  const AssetResolvers& assets, PrefabProvider& prefabs);

}  // namespace qe
