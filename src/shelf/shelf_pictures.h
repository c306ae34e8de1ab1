// The cached pictures of the shelf's views: a file of the cache folder "shelf" as a sprite showing
// the whole picture, centred, 100 pixels to a world unit.
#pragma once

#include <string_view>

#include "engine/render/sprite.h"

namespace StageUtils::Shelf {

// Null when the name isn't a plain picture name or the cache has no readable picture of it.
qe::SpriteRef LoadCachedSprite(std::string_view name);

}  // namespace StageUtils::Shelf
