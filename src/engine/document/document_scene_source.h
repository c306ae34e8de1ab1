// Scenes and prefabs from JSON documents in asset folders. Set it as the engine's scene source:
//
//   qe::ComponentRegistry registry;
//   qe::RegisterEngineTypes(registry);
//   qe::DocumentSceneSource documents(registry);
//   documents.AddFolder("assets");
//   documents.SetAssetResolver<qe::Sprite>([&](std::string_view name) { return sprites.Find(name); });
//   engine.SetSceneSource(&documents);
//   engine.LoadScene("MainMenu");  // assets/scenes/MainMenu.json
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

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

  // A folder holding `scenes/` and `prefabs/`. Folders are searched in the order they were added.
  void AddFolder(std::filesystem::path folder) { folders_.Add(std::move(folder)); }
  // How asset names of type A are turned into assets (null for an unknown name). Set the resolvers
  // before the first load: prefabs read once are kept with the assets they resolved.
  template <class A>
  void SetAssetResolver(AssetResolvers::Resolver<A> resolve) {
    assets_.Set<A>(std::move(resolve));
  }

  bool Has(std::string_view name) const override { return folders_.Find("scenes", name).has_value(); }
  bool HasPrefab(std::string_view name) const { return folders_.Find("prefabs", name).has_value(); }
  // Reads and checks the whole scene with every prefab it uses. The returned function creates its
  // objects; on a refusal it is empty and `error` says what is wrong, and where.
  std::function<void(Scene&)> Prepare(std::string_view name, std::string& error) override;
  // The prefab `prefabs/NAME.json`, read and checked once and kept; empty with `error` set when it
  // is refused.
  PrefabRef LoadPrefab(std::string_view name, std::string& error) { return library_.Load(name, error); }

 private:
  DocumentFolders folders_;
  AssetResolvers assets_;
  PrefabLibrary library_;
};

}  // namespace qe
