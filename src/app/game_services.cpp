#include "app/game_services.h"

#include <cstdlib>

#include "app/game_types.h"
#include "engine/audio/audio_system.h"
#include "engine/document/engine_types.h"
#include "engine/render/sprite_library.h"
#include "engine/skeleton/skeleton_library.h"

namespace quillory {

GameServices::GameServices(qe::Engine& engine, const std::filesystem::path& assetsFolder,
                           const std::filesystem::path& soundsFolder)
    : engine_(engine) {
  qe::RegisterEngineTypes(registry_);
  registry_.Register<GameTypes>();
  documents_ = std::make_unique<qe::DocumentSceneSource>(registry_);
  auto& sprites = engine.System<qe::SpriteLibrary>();
  documents_->SetAssetResolver<qe::Sprite>(sprites.Resolver());
  auto& skeletons = engine.System<qe::SkeletonLibrary>();
  documents_->SetAssetResolver<qe::SkeletonData>(skeletons.Resolver());
  auto& clips = engine.System<qe::AudioSystem>().clips();
  clips.AddFolder(soundsFolder);
  documents_->SetAssetResolver<qe::AudioClip>([&clips](std::string_view name) { return clips.Find(name); });
  AddAssetsFolder(assetsFolder);
  engine.SetSceneSource(documents_.get());
}

void GameServices::AddAssetsFolder(const std::filesystem::path& folder) {
  engine_.System<qe::SpriteLibrary>().AddAssetFolder(folder);
  engine_.System<qe::SkeletonLibrary>().AddAssetFolder(folder);
  documents_->AddFolder(folder);
}

std::filesystem::path DefaultAssetsFolder() {
  if (const char* folder = std::getenv("QUILLORY_ASSETS_DIR"); folder && *folder) return folder;
  return QUILLORY_BUILTIN_ASSETS_DIR;
}

std::filesystem::path DefaultSoundsFolder() {
  if (const char* folder = std::getenv("QUILLORY_SOUNDS_DIR"); folder && *folder) return folder;
  return QUILLORY_BUILTIN_SOUNDS_DIR;
}

}  // namespace quillory
