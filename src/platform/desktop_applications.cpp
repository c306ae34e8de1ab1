/*
 * Finds and starts installed applications by their desktop entry id. Lookup and launch both check
 * the id first, because it becomes a file name inside an application folder and an argument of
 * `gtk-launch`. The folders come from environment values passed in as parameters, with an overload
 * that reads them from the process.
 */
#include "platform/desktop_applications.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/core/log.h"

namespace quillory::platform {
namespace {

constexpr std::size_t kMaxIdLength = 200;

bool IsSet(const char* value) { return value && *value; }

}  // namespace

bool IsDesktopEntryId(std::string_view id) {
  // No "/" is allowed, so an id can't name a path outside its folder; a leading "-" is refused
  // because a program could take it for an option.
  return !id.empty() && id.size() <= kMaxIdLength && id.front() != '.' && id.front() != '-' &&
         std::ranges::all_of(id, [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
                  c == '-';
         });
}

std::vector<std::filesystem::path> XdgApplicationFolders(const char* dataHome, const char* home, const char* dataDirs) {
  std::vector<std::filesystem::path> folders;
  if (IsSet(dataHome))
    folders.push_back(std::filesystem::path(dataHome) / "applications");
  else if (IsSet(home))
    folders.push_back(std::filesystem::path(home) / ".local" / "share" / "applications");
  const std::string_view dirs = IsSet(dataDirs) ? dataDirs : "/usr/local/share:/usr/share";
  for (std::size_t start = 0; start <= dirs.size();) {
    // On the last part `find` returns npos, which `min` turns into the size, so `start` becomes
    // size + 1 and the loop ends. Empty parts are skipped: "/a::/b" gives /a/applications and
    // /b/applications.
    const std::size_t colon = std::min(dirs.find(':', start), dirs.size());
    if (colon > start) folders.push_back(std::filesystem::path(dirs.substr(start, colon - start)) / "applications");
    start = colon + 1;
  }
  return folders;
}

std::vector<std::filesystem::path> XdgApplicationFolders() {
  return XdgApplicationFolders(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), std::getenv("XDG_DATA_DIRS"));
}

bool HasDesktopEntry(std::string_view id, const std::vector<std::filesystem::path>& folders) {
  if (!IsDesktopEntryId(id)) return false;
  const std::string file = std::string(id) + ".desktop";
  return std::ranges::any_of(folders, [&](const std::filesystem::path& folder) {
    // With an error_code a missing or unreadable folder counts as having no entry instead of
    // throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(folder / file, error);
  });
}

bool LaunchDesktopEntry(std::string_view id) {
  if (!IsDesktopEntryId(id)) return false;
  std::string program = "gtk-launch";
  std::string argument(id);
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  const int failed = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
  // posix_spawnp returns the error number itself, so `errno` isn't consulted.
  if (failed != 0) {
    qe::Log("Launcher: gtk-launch couldn't be started: " + std::string(std::strerror(failed)));
    return false;
  }
  // Reaps the child without blocking the caller. Its exit status is dropped, so true means only
  // that the launcher was started.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace quillory::platform
