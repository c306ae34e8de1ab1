// What the game binary sets up around the engine before the first scene: the asset folder, the
// sprite and clip libraries, the built-in text tables and the languages, the component registry and
// the scene documents.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/document/component_registry.h"
#include "engine/document/document_scene_source.h"
#include "engine/scene/engine.h"

namespace quillory {

class GameServices {
 public:
  GameServices(qe::Engine& engine, const std::filesystem::path& assetsFolder,
               const std::filesystem::path& soundsFolder);
  GameServices(const GameServices&) = delete;
  GameServices& operator=(const GameServices&) = delete;

  // Another folder laid out as the assets root (scenes/, prefabs/, art/, skeletons/, localization/),
  // searched after the ones added before it.
  void AddAssetsFolder(const std::filesystem::path& folder);

  qe::ComponentRegistry& Registry() { return registry_; }
  qe::DocumentSceneSource& Documents() { return *documents_; }

 private:
  qe::Engine& engine_;
  qe::ComponentRegistry registry_;
  std::unique_ptr<qe::DocumentSceneSource> documents_;
};

// The assets of this game: QUILLORY_ASSETS_DIR when set; else, for an installed game,
// <prefix>/share/quillory/assets beside its <prefix>/bin; else the checkout's own folder.
std::filesystem::path DefaultAssetsFolder();
// The clips of this game: QUILLORY_SOUNDS_DIR when set; else <prefix>/share/quillory/sounds of an
// installed game; else the build's own folder.
std::filesystem::path DefaultSoundsFolder();

}  // namespace quillory
