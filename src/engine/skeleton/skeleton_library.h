// Skeleton assets by name (see skeleton_asset_path.h for how names map to files). A file is read
// the first time its name is asked for; the same name then always yields the same data. Images are
// resolved through the engine's sprite library unless another resolver is set.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/system.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_reader.h"

namespace qe {

class SkeletonLibrary final : public EngineSystem {
 public:
  explicit SkeletonLibrary(Engine& engine) : engine_(engine) {}

  // Looks for skeletons below `<assetsFolder>/skeletons`, after the folders added before.
  void AddAssetFolder(const std::filesystem::path& assetsFolder);
  void SetImageResolver(ImageResolver images) { images_ = std::move(images); }
  // Data made in code, under its own name; it takes the place of any file of that name.
  SkeletonDataRef Add(SkeletonDataRef data);

  bool Has(std::string_view name) const;
  // The data of that name, or null: silently for a name without a file, with one log line (the
  // loader's message) for a file that is refused.
  SkeletonDataRef Get(std::string_view name);
  // Asset name → skeleton data (null for unknown names), for scene documents. Valid while the
  // library lives.
  std::function<SkeletonDataRef(std::string_view)> Resolver();

 private:
  std::filesystem::path FileOf(std::string_view name) const;  // empty when there is none

  Engine& engine_;
  ImageResolver images_;
  std::vector<std::filesystem::path> folders_;
  std::map<std::string, SkeletonDataRef, std::less<>> loaded_;  // null entries: refused files
};

}  // namespace qe
