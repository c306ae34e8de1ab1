// A picture to draw: an SVG or PNG asset, its size in world units and its pivot.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/math.h"

namespace qe {

// Art is authored at 100 SVG user units (or PNG pixels) per world unit; interface canvases count one
// canvas unit per such pixel (Image::SetNativeSize).
inline constexpr float kPixelsPerUnit = 100.0f;

struct Sprite {
  std::string name;        // asset name ("item-1")
  std::string path;        // file it comes from (empty for sprites made in code)
  Vec2 size{1, 1};         // world units at scale 1 (100 SVG user units per world unit)
  Vec2 pivot{0.5f, 0.5f};  // 0..1 across the picture, from its lower-left corner
  bool solid = false;      // a plain white rectangle, drawn as a fill of its tint (no picture)

  // The size in art pixels (SVG user units).
  Vec2 PixelSize() const { return size * kPixelsPerUnit; }
};

using SpriteRef = std::shared_ptr<const Sprite>;

// A sprite made in code (no file behind it).
inline SpriteRef MakeSprite(std::string name, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
  return std::make_shared<const Sprite>(Sprite{std::move(name), {}, size, pivot});
}

// The plain white rectangle every sprite library has, one world unit square: tint and scale it for
// flat-colour layers (a darkening cover, a flash), which are then filled rather than copied.
inline constexpr const char* kSolidWhite = "solid-white";
inline SpriteRef MakeSolidSprite(std::string name, Vec2 size) {
  return std::make_shared<const Sprite>(Sprite{std::move(name), {}, size, {0.5f, 0.5f}, true});
}

}  // namespace qe
