/*
 * Connects the engine's libraries, the component registry and the document scene source, so that
 * scenes can be created from asset folders. The constructor registers types first, then creates
 * the document source, hands it the sprite, skeleton and clip libraries, and adds the folders. The
 * two default folder functions share one lookup: environment, installed layout, build-time path.
 */
#include "app/game_services.h"

#include <SDL_filesystem.h>

#include <cstdlib>

#include "app/game_types.h"
#include "engine/audio/clip_library.h"
#include "engine/core/log.h"
#include "engine/document/engine_types.h"
#include "engine/localization/language_list.h"
#include "engine/localization/localization.h"
#include "engine/localization/text_tables.h"
#include "engine/render/sprite_library.h"
#include "engine/skeleton/skeleton_library.h"
#include "session/sorting_layer_names.h"

namespace quillory {
namespace {

constexpr const char* kLocalizationFolder = "localization";

// The localization's languages come from the game's own list; without it only English is known.
void LoadLanguages(qe::Engine& engine, const std::filesystem::path& assetsFolder) {
  auto languages = qe::ReadLanguageList(assetsFolder / kLocalizationFolder / "languages.json");
  // A list that can't be read is logged and start-up goes on, with the localization's languages
  // left as they were.
  if (!languages) {
    qe::Log("Languages couldn't be loaded: " + languages.Message());
    return;
  }
  engine.System<qe::Localization>().SetLanguages(std::move(*languages));
}

// The folder named by the environment variable `variable`, else the installed game's
// <prefix>/share/quillory/<installed> when the binary runs from <prefix>/bin, else `built`.
std::filesystem::path GameFolder(const char* variable, const char* installed, const char* built) {
  // A variable set to an empty string counts as unset.
  if (const char* folder = std::getenv(variable); folder && *folder) return folder;
  if (char* base = SDL_GetBasePath()) {
    // SDL returns the path with a trailing separator, so parent_path() first strips that:
    // "/usr/bin/" gives "/usr/bin", whose file name is "bin", and the second parent gives "/usr".
    // The string belongs to the caller, hence SDL_free once it is copied.
    const std::filesystem::path binary(base);
    SDL_free(base);
    std::filesystem::path folder = binary.parent_path().parent_path() / "share" / "quillory" / installed;
    // Both tests must hold, so a binary in some other bin folder without the game's share folder
    // falls through to the built path.
    if (binary.parent_path().filename() == "bin" && std::filesystem::is_directory(folder)) return folder;
  }
  return built;
}

}  // namespace

GameServices::GameServices(qe::Engine& engine, const std::filesystem::path& assetsFolder,
                           const std::filesystem::path& soundsFolder)
    : engine_(engine) {
  QuilloryHelpers::RegisterSortingLayers();
  qe::RegisterEngineTypes(registry_);
  registry_.Register<GameTypes>();
  documents_ = std::make_unique<qe::DocumentSceneSource>(registry_);
  engine.System<qe::ClipLibrary>().AddFolder(soundsFolder);  // rendered at build time, outside the assets
  documents_->UseAssets(engine.System<qe::SpriteLibrary>());
  documents_->UseAssets(engine.System<qe::SkeletonLibrary>());
  documents_->UseAssets(engine.System<qe::ClipLibrary>());
  // Must follow the creation of documents_, which AddAssetsFolder dereferences.
  AddAssetsFolder(assetsFolder);
  LoadLanguages(engine, assetsFolder);
  // The engine gets a plain pointer; documents_ keeps the ownership, so no scene may be loaded
  // through it after this object is gone.
  engine.SetSceneSource(documents_.get());
}

// One root feeds all four consumers, so a folder added later brings its sprites, skeletons, texts
// and documents together. Sound clips are not among them: their folder is added in the constructor
// alone.
void GameServices::AddAssetsFolder(const std::filesystem::path& folder) {
  engine_.System<qe::SpriteLibrary>().AddAssetFolder(folder);
  engine_.System<qe::SkeletonLibrary>().AddAssetFolder(folder);
  engine_.System<qe::TextTables>().AddFolder(folder / kLocalizationFolder);
  documents_->AddAssetFolder(folder);
}

std::filesystem::path DefaultAssetsFolder() {
  return GameFolder("QUILLORY_ASSETS_DIR", "assets", QUILLORY_BUILTIN_ASSETS_DIR);
}

std::filesystem::path DefaultSoundsFolder() {
  return GameFolder("QUILLORY_SOUNDS_DIR", "sounds", QUILLORY_BUILTIN_SOUNDS_DIR);
}

}  // namespace quillory
