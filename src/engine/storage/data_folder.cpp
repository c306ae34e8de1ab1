/*
 * Works out the data folder anew on each call: a chosen folder wins, then XDG_DATA_HOME, then the
 * home folder. The chosen path is the one piece of state, shared without a lock, and no folder is
 * created here.
 */
#include "engine/storage/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

namespace qe {
namespace {

constexpr const char* kFolderName = "quillory";

// A function-local static is built on first use, so it is ready even when another global's
// initialiser asks for it.
std::filesystem::path& ChosenFolder() {
  static std::filesystem::path folder;
  return folder;
}

std::filesystem::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // The strings of entry point into buffer, so pw_dir is copied into the returned path before
  // buffer goes away.
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
    return found->pw_dir;
  std::error_code error;
  const std::filesystem::path current = std::filesystem::current_path(error);
  return error ? std::filesystem::path(".") : current;
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    const std::filesystem::path base(xdg);
    if (base.is_absolute()) return base / kFolderName;
  }
  return HomeFolder() / ".local" / "share" / kFolderName;
}

void SetDataFolder(const std::filesystem::path& folder) {
  std::error_code error;  // kept relative if the working folder is gone
  const std::filesystem::path absolute = folder.empty() ? folder : std::filesystem::absolute(folder, error);
  ChosenFolder() = error ? folder : absolute;
}

std::filesystem::path DataFolder() { return ChosenFolder().empty() ? DefaultDataFolder() : ChosenFolder(); }

}  // namespace qe
