// The persistent data folder: where the game keeps what it writes (preferences and the like).
#pragma once

#include <filesystem>

namespace qe {

// $XDG_DATA_HOME/quillory, or $HOME/.local/share/quillory when XDG_DATA_HOME is unset, empty or
// not an absolute path (the XDG rule). Without HOME, the home folder of the user's account.
std::filesystem::path DefaultDataFolder();

// Chooses the data folder for the rest of the run (the game's --data-dir flag; the platform's
// own folder on a phone). A relative path is taken from the working folder now; an empty path
// goes back to the default. Call it before the first use.
void SetDataFolder(const std::filesystem::path& folder);

// The folder chosen with SetDataFolder, or else DefaultDataFolder(). It may not exist yet.
std::filesystem::path DataFolder();

}  // namespace qe
