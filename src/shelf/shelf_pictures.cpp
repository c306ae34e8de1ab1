/*
 * Turns a picture name into a sprite by way of the cache folder; the name is checked before it
 * becomes a path, and a failed step gives null.
 */
#include "shelf/shelf_pictures.h"

#include "shelf/shelf_cache.h"
#include "shelf/shelf_names.h"
#include "utils/actions.h"

namespace StageUtils::Shelf {

qe::SpriteRef LoadCachedSprite(std::string_view name) {
  if (!IsPlainImageName(name)) return nullptr;
  const auto file = ShelfCache::OfDataFolder().FileFor(name);
  if (!file) return nullptr;
  const std::optional<Texture> texture = Actions::LoadPNG(file->string());
  return texture ? texture->ToSprite({0.5f, 0.5f}, qe::kPixelsPerUnit) : nullptr;
}

}  // namespace StageUtils::Shelf
