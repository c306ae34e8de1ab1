#include "app/game_services.h"

#include <cstdlib>

#include "app/demo/demo_components.h"
#include "app/fixture/fixture_slot.h"
#include "audio/register_audio_types.h"
#include "framework/register_framework_types.h"
#include "games/sort_colors/register_sort_colors_types.h"
#include "parents/rate_us.h"
#include "session/session_types.h"
#include "session/sorting_layer_names.h"
#include "utils/utils_types.h"
#include "engine/audio/clip_library.h"
#include "engine/document/engine_types.h"
#include "engine/render/sprite_library.h"
#include "engine/skeleton/skeleton_library.h"
#include "shell/scene_transition.h"

namespace quillory {

GameServices::GameServices(qe::Engine& engine, const std::filesystem::path& assetsFolder,
                           const std::filesystem::path& soundsFolder) {
  QuilloryHelpers::RegisterSortingLayers();
  qe::RegisterEngineTypes(registry_);
  RegisterDemoComponents(registry_);
  RegisterFixtureComponents(registry_);
  QuilloryHelpers::RegisterSessionTypes(registry_);
  StageUtils::RegisterUtilsTypes(registry_);
  StageUtils::RegisterRateUsTypes(registry_);
  RegisterAudioTypes(registry_);
  StageUtils::RegisterSceneTransitionTypes(registry_);
  RegisterFrameworkTypes(registry_);
  QuilloryApp::GameSortColors::RegisterSortColorsTypes(registry_);
  documents_ = std::make_unique<qe::DocumentSceneSource>(registry_);
  documents_->AddAssetFolder(assetsFolder);
  engine.System<qe::SpriteLibrary>().AddAssetFolder(assetsFolder);
  engine.System<qe::SkeletonLibrary>().AddAssetFolder(assetsFolder);
  engine.System<qe::ClipLibrary>().AddFolder(soundsFolder);  // rendered at build time, outside the assets
  documents_->UseAssets(engine.System<qe::SpriteLibrary>());
  documents_->UseAssets(engine.System<qe::SkeletonLibrary>());
  documents_->UseAssets(engine.System<qe::ClipLibrary>());
  engine.SetSceneSource(documents_.get());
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
