// Scenes and prefabs from JSON documents in asset folders. Set it as the engine's scene source:
//
//   qe::ComponentRegistry registry;
//   qe::RegisterEngineTypes(registry);
//   qe::DocumentSceneSource documents(registry);
//   documents.AddAssetFolder("assets");
//   documents.UseAssets(engine.System<qe::SpriteLibrary>());
//   engine.SetSceneSource(&documents);
//   engine.LoadScene("MainMenu");  // assets/scenes/MainMenu.json
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/asset_library.h"
#include "engine/document/asset_resolvers.h"
#include "engine/document/component_registry.h"
#include "engine/document/document_folders.h"
#include "engine/document/prefab.h"
#include "engine/document/prefab_library.h"
#include "engine/scene/engine.h"

namespace qe {

class DocumentSceneSource final : public SceneSource {
 public:
  // The registry must outlive the source and everything built from its documents.
  explicit DocumentSceneSource(const ComponentRegistry& registry) : library_(folders_, registry, assets_) {}
  DocumentSceneSource(const DocumentSceneSource&) = delete;
  DocumentSceneSource& operator=(const DocumentSceneSource&) = delete;

  // An assets root holding `scenes/` and `prefabs/`. Folders are searched in the order they were added.
  void AddAssetFolder(std::filesystem::path assetsRoot) { folders_.Add(std::move(assetsRoot)); }
  // Documents held in memory (an open content bundle's), searched before every folder until removed.
  void AddDocumentSet(std::shared_ptr<const DocumentSet> set) { folders_.AddSet(std::move(set)); }
  // Removes the set and forgets the prefabs read from it.
  void RemoveDocumentSet(const DocumentSet& set) {
    folders_.RemoveSet(set);
    library_.Forget(set);
  }
  // How asset names of type A are turned into assets (null for an unknown name). Set the resolvers
  // before the first load: prefabs read once are kept with the assets they resolved.
  // `isBroken` tells a name whose file was refused from one with no file: a document that names a
  // broken asset still loads (the field is empty, the library logged why), one that names an asset
  // that doesn't exist is refused.
  template <class A>
  void SetAssetResolver(AssetResolvers::Resolver<A> resolve, AssetResolvers::BrokenCheck isBroken = {}) {
    assets_.Set<A>(std::move(resolve), std::move(isBroken));
  }
  // The same from an asset library (sprites, skeletons, clips), which must outlive the source.
  template <class A>
  void UseAssets(AssetLibrary<A>& library) {
    SetAssetResolver<A>(library.Resolver(), [&library](std::string_view name) { return library.HasFile(name); });
  }

  bool Has(std::string_view name) const override { return folders_.Find("scenes", name).has_value(); }
  bool HasPrefab(std::string_view name) const { return folders_.Find("prefabs", name).has_value(); }
  // Reads and checks the whole scene with every prefab it uses. The returned function creates its
  // objects; a refusal says what is wrong, and where.
  Result<std::function<void(Scene&)>> Prepare(std::string_view name) override;
  // The prefab `prefabs/NAME.json`, read and checked once and kept, or the message that refuses it.
  Result<PrefabRef> LoadPrefab(std::string_view name) { return library_.Load(name); }

 private:
  DocumentFolders folders_;
  AssetResolvers assets_;
  PrefabLibrary library_;
};

}  // namespace qe
