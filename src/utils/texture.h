// A picture file read from the device, as Actions::LoadPNG returns it: its name, where it is and its
// size in pixels. The renderer draws it through a sprite made from it.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace StageUtils {

struct Texture {
  std::string name;  // the file name up to its first "."
  std::string path;  // the file
  int width = 0;     // pixels
  int height = 0;

  // A sprite showing the whole picture, `pixelsPerUnit` pixels to a world unit.
  qe::SpriteRef ToSprite(qe::Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = qe::kPixelsPerUnit) const {
    const qe::Vec2 size{static_cast<float>(width) / pixelsPerUnit, static_cast<float>(height) / pixelsPerUnit};
    return std::make_shared<const qe::Sprite>(qe::Sprite{name, path, size, pivot});
  }
};

}  // namespace StageUtils
