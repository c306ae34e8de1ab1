#include "engine/audio/clip_library.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "engine/audio/clip_file_info.h"
#include "engine/core/log.h"

namespace qe {
namespace {

constexpr const char* kExtensions[] = {".wav", ".ogg"};

// A clip name is a plain file name: no folder parts, so a name can't reach outside the folders.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name.front() != '.' && name.find_first_of("/\\") == std::string_view::npos;
}

}  // namespace

void ClipLibrary::AddFolder(std::filesystem::path folder) {
  folders_.push_back(std::move(folder));
  std::erase_if(cache_, [](const auto& entry) { return entry.second == nullptr; });
}

void ClipLibrary::Add(AudioClipRef clip) {
  if (!clip) return;
  cache_[clip->name()] = clip;
}

AudioClipRef ClipLibrary::Find(std::string_view name) {
  AudioClipRef clip = Lookup(name);
  if (!clip && reported_.emplace(name).second) Log("Audio clip '" + std::string(name) + "' not found");
  return clip;
}

bool ClipLibrary::Has(std::string_view name) { return Lookup(name) != nullptr; }

AudioClipRef ClipLibrary::Lookup(std::string_view name) {
  const std::string key(name);
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  AudioClipRef clip = IsPlainName(name) ? LoadFile(key) : nullptr;
  cache_.emplace(key, clip);
  return clip;
}

AudioClipRef ClipLibrary::LoadFile(const std::string& name) {
  for (const auto& folder : folders_)
    for (const char* extension : kExtensions) {
      const std::filesystem::path path = folder / (name + extension);
      std::error_code ignored;
      if (!std::filesystem::is_regular_file(path, ignored)) continue;
      std::string error;
      auto info = ReadClipFileInfo(path, error);
      if (!info) {
        Log("Audio clip '" + name + "' couldn't be read from " + path.string() + ": " + error);
        reported_.insert(name);
        return nullptr;
      }
      return std::make_shared<const AudioClip>(name, path, info->seconds, info->channels, info->sampleRate);
    }
  return nullptr;
}

std::vector<std::string> ClipLibrary::Names() const {
  std::set<std::string> names;
  for (const auto& [name, clip] : cache_)
    if (clip) names.insert(name);
  for (const auto& folder : folders_) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
      const auto extension = entry.path().extension().string();
      if (entry.is_regular_file(error) && std::ranges::find(kExtensions, extension) != std::end(kExtensions))
        names.insert(entry.path().stem().string());
    }
  }
  return {names.begin(), names.end()};
}

}  // namespace qe
