/*
 * Turns clip names into files and files into AudioClip objects for the asset library base class.
 * FileOf probes the folders for a name, Load builds the clip from what ReadClipFileInfo reports,
 * and Names merges the loaded names with those found on disk.
 */
#include "engine/audio/clip_library.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "engine/audio/clip_file_info.h"

namespace qe {
namespace {

constexpr const char* kExtensions[] = {".wav", ".ogg"};

// A clip name is a plain file name: no folder parts, so a name can't reach outside the folders.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name.front() != '.' && name.find_first_of("/\\") == std::string_view::npos;
}

}  // namespace

std::optional<std::filesystem::path> ClipLibrary::FileOf(std::string_view name) const {
  if (!IsPlainName(name)) return std::nullopt;
  // Folder order outranks extension order: "hit.ogg" in the first folder wins over "hit.wav" in
  // the second.
  for (const auto& folder : Folders())
    for (const char* extension : kExtensions) {
      // The extension is appended, not replaced, so the dotted name "step.left" looks for
      // "step.left.wav"; stem() in Names gives the same name back.
      std::filesystem::path path = folder / (std::string(name) + extension);
      std::error_code ignored;
      if (std::filesystem::is_regular_file(path, ignored)) return path;
    }
  return std::nullopt;
}

Result<AudioClipRef> ClipLibrary::Load(const std::string& name, const std::filesystem::path& file) {
  auto info = ReadClipFileInfo(file);
  if (!info) return Failure{info.Message()};
  return std::make_shared<const AudioClip>(name, file, info->seconds, info->channels, info->sampleRate);
}

std::vector<std::string> ClipLibrary::Names() const {
  std::set<std::string> names;
  for (const std::string& name : LoadedNames()) names.insert(name);
  for (const auto& folder : Folders()) {
    std::error_code error;
    // With the error code, a folder that can't be opened gives an empty range instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
      const auto extension = entry.path().extension().string();
      if (entry.is_regular_file(error) && std::ranges::find(kExtensions, extension) != std::end(kExtensions))
        names.insert(entry.path().stem().string());
    }
  }
  return {names.begin(), names.end()};
}

}  // namespace qe
