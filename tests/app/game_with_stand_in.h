// The game's services over its shipped assets, with an empty stand-in for a scene that the shell
// moves to and that this build may not have yet ("MainMenu", "Gallery"). The stand-in is searched
// after the game's assets, so the real scene is taken once it exists. Preferences go to a
// temporary folder.
#pragma once

#include <filesystem>
#include <string>

#include "app/game_services.h"
#include "audio/audio_fixture.h"
#include "engine/scene/engine.h"
#include "engine/storage/temp_folder.h"

namespace quillory::testing {

class GameWithStandIn {
 public:
  explicit GameWithStandIn(const std::string& standIn) {
    std::filesystem::create_directories(extra / "scenes");
    qe::testing::WriteFile(extra / "scenes" / (standIn + ".json"), R"({"format": 1, "objects": []})");
    services.AddAssetsFolder(extra.Path());
  }

  StageUtils::SoundManager::Audio::testing::CleanAudioStatics clean;
  qe::testing::TempFolder extra;
  StageUtils::SoundManager::Audio::testing::ChosenDataFolder chosen{extra / "data"};
  qe::Engine engine;
  GameServices services{engine, std::filesystem::path(QUILLORY_SOURCE_DIR) / "assets", DefaultSoundsFolder()};
};

}  // namespace quillory::testing
