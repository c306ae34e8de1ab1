// Reads scene and prefab documents together with the prefabs they use, and keeps every prefab it
// read for later documents and for `Instantiate`. A document that is refused leaves nothing behind:
// the prefabs first read for it are dropped with it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/document/asset_resolvers.h"
#include "engine/document/document_folders.h"
#include "engine/document/document_reader.h"
#include "engine/document/prefab.h"
#include "engine/document/type_catalog.h"

namespace qe {

class PrefabLibrary final : private PrefabProvider {
 public:
  PrefabLibrary(const DocumentFolders& folders, const TypeCatalog& types, const AssetResolvers& assets)
      : folders_(folders), types_(types), assets_(assets) {}

  // The scene `scenes/NAME.json`, read and checked, or the message that refuses it.
  Result<std::shared_ptr<const Plan>> ReadScene(std::string_view name);
  // The prefab `prefabs/NAME.json`, or the message that refuses it.
  Result<PrefabRef> Load(std::string_view name);
  // Drops the kept prefabs that came from `set`, so later documents no longer find them. Copies
  // made from them and documents that hold them keep them alive.
  void Forget(const DocumentSet& set);

 private:
  std::shared_ptr<const Prefab> Contained(std::string_view name, const ReadContext& where) override;
  std::optional<PrefabLink> Referenced(std::string_view name, const ReadContext& where) override;

  // Runs `read`, keeping the prefabs it read if it succeeds and dropping them if it throws.
  template <class Value, class Read>
  Result<Value> Transaction(Read read);
  // A prefab read before (kept, or read during the current transaction), or null.
  std::shared_ptr<const Prefab> Known(std::string_view name) const;
  // Reads a prefab that no one read yet; null when there is no such document.
  std::shared_ptr<const Prefab> ReadPrefab(std::string_view name, const ReadContext* usedBy);

  const DocumentFolders& folders_;
  const TypeCatalog& types_;
  const AssetResolvers& assets_;
  std::map<std::string, std::shared_ptr<const Prefab>, std::less<>> kept_;
  std::map<std::string, std::shared_ptr<const Prefab>, std::less<>> readNow_;  // during the transaction
  std::vector<std::shared_ptr<const Prefab>> open_;                            // being read, outermost first
};

}  // namespace qe
