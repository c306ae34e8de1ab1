// Clips by name: clips added in code, then files "<name>.wav" or "<name>.ogg" in the clip folders,
// searched in the order they were added (below an assets root they are in "sounds"). Lookup, caching
// and logging are those of every asset library (core/asset_library.h); a null clip plays nothing.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/asset_library.h"
#include "engine/scene/system.h"

namespace qe {

class ClipLibrary final : public AssetLibrary<AudioClip>, public EngineSystem {
 public:
  ClipLibrary() : AssetLibrary("Audio clip", "sounds") {}
  explicit ClipLibrary(Engine&) : ClipLibrary() {}

  // Every name that Get knows, sorted: the clips loaded or added, and the clip files of the folders.
  std::vector<std::string> Names() const;

 private:
  std::optional<std::filesystem::path> FileOf(std::string_view name) const override;
  Result<AudioClipRef> Load(const std::string& name, const std::filesystem::path& file) override;
  std::string NameOf(const AudioClip& clip) const override { return clip.Name(); }
};

}  // namespace qe
