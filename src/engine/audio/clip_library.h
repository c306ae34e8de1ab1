// Finds clips by name: clips added in code, then files "<name>.wav" or "<name>.ogg" in the clip
// folders, searched in the order they were added. A name that matches nothing (or an unreadable
// file) yields null, logged once per name; a null clip plays nothing.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace qe {

class ClipLibrary {
 public:
  void AddFolder(std::filesystem::path folder);
  // A clip made in code; it hides a file of the same name.
  void Add(AudioClipRef clip);

  AudioClipRef Find(std::string_view name);
  // Like Find, without logging a missing name.
  bool Has(std::string_view name);
  // Every name that Find knows, sorted: the added clips and the clip files of the folders.
  std::vector<std::string> Names() const;

 private:
  AudioClipRef Lookup(std::string_view name);
  AudioClipRef LoadFile(const std::string& name);

  std::vector<std::filesystem::path> folders_;
  std::unordered_map<std::string, AudioClipRef> cache_;  // misses are cached as null
  std::unordered_set<std::string> reported_;
};

}  // namespace qe
