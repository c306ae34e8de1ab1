// A picture to draw: an SVG or PNG asset, its size in world units and its pivot.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

namespace qe {

struct Sprite {
  std::string name;        // asset name ("item-1")
  std::string path;        // file it comes from (empty for sprites made in code)
  Vec2 size{1, 1};         // world units at scale 1 (100 SVG user units per world unit)
  Vec2 pivot{0.5f, 0.5f};  // 0..1 across the picture, from its lower-left corner
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace qe
