// Points the engine's data folder somewhere for its lifetime, so no test touches the user's real one.
#pragma once

#include <filesystem>

#include "engine/storage/data_folder.h"

namespace qe::testing {

class ChosenDataFolder {
 public:
  explicit ChosenDataFolder(const std::filesystem::path& folder) { SetDataFolder(folder); }
  ~ChosenDataFolder() { SetDataFolder({}); }
  ChosenDataFolder(const ChosenDataFolder&) = delete;
  ChosenDataFolder& operator=(const ChosenDataFolder&) = delete;
};

}  // namespace qe::testing
