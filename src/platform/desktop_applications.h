// The desktop's installed applications, as its application menus know them: a desktop entry
// "ID.desktop" in one of the XDG application folders ($XDG_DATA_HOME/applications, by default
// ~/.local/share/applications, then each of $XDG_DATA_DIRS/applications, by default /usr/local/share
// and /usr/share). An installed app is started through its entry id by `gtk-launch`, never through a
// shell.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quillory::platform {

// A desktop entry id that names one file of a folder: letters, digits, ".", "_" and "-", not starting
// with "." and at most 200 characters.
bool IsDesktopEntryId(std::string_view id);

// The application folders, in the order of their precedence, from the three environment values (null
// or empty when unset).
std::vector<std::filesystem::path> XdgApplicationFolders(const char* dataHome, const char* home, const char* dataDirs);
// The folders of this process's environment.
std::vector<std::filesystem::path> XdgApplicationFolders();

// Whether one of the folders holds the entry of `id` (a valid id only).
bool HasDesktopEntry(std::string_view id, const std::vector<std::filesystem::path>& folders);

// Starts `gtk-launch ID` without a shell; false, with a log line, when it can't be started.
bool LaunchDesktopEntry(std::string_view id);

}  // namespace quillory::platform
