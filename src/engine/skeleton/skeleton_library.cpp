#include "engine/skeleton/skeleton_library.h"

#include "engine/core/log.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/engine.h"
#include "engine/skeleton/skeleton_asset_path.h"

namespace qe {

void SkeletonLibrary::AddAssetFolder(const std::filesystem::path& assetsFolder) {
  folders_.push_back(assetsFolder / "skeletons");
}

SkeletonDataRef SkeletonLibrary::Add(SkeletonDataRef data) {
  if (data) loaded_.insert_or_assign(data->name, data);
  return data;
}

std::filesystem::path SkeletonLibrary::FileOf(std::string_view name) const {
  const auto relative = SkeletonAssetPath(name);
  if (!relative) return {};
  for (const auto& folder : folders_) {
    std::error_code error;
    if (std::filesystem::is_regular_file(folder / *relative, error)) return folder / *relative;
  }
  return {};
}

bool SkeletonLibrary::Has(std::string_view name) const { return loaded_.contains(name) || !FileOf(name).empty(); }

SkeletonDataRef SkeletonLibrary::Get(std::string_view name) {
  if (const auto it = loaded_.find(name); it != loaded_.end()) return it->second;
  const std::filesystem::path file = FileOf(name);
  if (file.empty()) return nullptr;
  std::string error;
  const ImageResolver images = images_ ? images_ : engine_.System<SpriteLibrary>().Resolver();
  SkeletonDataRef data = LoadSkeletonFile(file, std::string(name), images, error);
  if (!data) Log("Skeleton '" + std::string(name) + "' couldn't be loaded: " + error);
  loaded_.emplace(std::string(name), data);
  return data;
}

std::function<SkeletonDataRef(std::string_view)> SkeletonLibrary::Resolver() {
  return [this](std::string_view name) { return Get(name); };
}

}  // namespace qe
