// Skeleton assets by name (see skeleton_asset_path.h for how names map to files below
// `<assets>/skeletons`). Images are resolved through the engine's sprite library unless another
// resolver is set. Lookup, caching and logging are those of every asset library (core/asset_library.h).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/asset_library.h"
#include "engine/scene/system.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_reader.h"

namespace qe {

class SkeletonLibrary final : public AssetLibrary<SkeletonData>, public EngineSystem {
 public:
  explicit SkeletonLibrary(Engine& engine) : AssetLibrary("Skeleton", "skeletons"), engine_(engine) {}

  void SetImageResolver(ImageResolver images) { images_ = std::move(images); }

 private:
  std::optional<std::filesystem::path> FileOf(std::string_view name) const override;
  Result<SkeletonDataRef> Load(const std::string& name, const std::filesystem::path& file) override;
  std::string NameOf(const SkeletonData& data) const override { return data.name; }

  Engine& engine_;
  ImageResolver images_;
};

}  // namespace qe
