/*
 * Finds a skeleton's file by name and reads it. FileOf tries the folders in order and the first
 * one holding the file wins; Load uses the resolver that was set, or else the sprite library's.
 */
#include "engine/skeleton/skeleton_library.h"

#include "engine/render/sprite_library.h"
#include "engine/scene/engine.h"
#include "engine/skeleton/skeleton_asset_path.h"

namespace qe {

std::optional<std::filesystem::path> SkeletonLibrary::FileOf(std::string_view name) const {
  const auto relative = SkeletonAssetPath(name);
  if (!relative) return std::nullopt;
  for (const auto& folder : Folders()) {
    // Taking an error code keeps the check from throwing; a folder that can't be examined is
    // passed over.
    std::error_code error;
    if (std::filesystem::is_regular_file(folder / *relative, error)) return folder / *relative;
  }
  return std::nullopt;
}

Result<SkeletonDataRef> SkeletonLibrary::Load(const std::string& name, const std::filesystem::path& file) {
  const ImageResolver images = images_ ? images_ : engine_.System<SpriteLibrary>().Resolver();
  return LoadSkeletonFile(file, name, images);
}

}  // namespace qe
