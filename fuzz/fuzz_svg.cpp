// SVG pictures as the sprite library and the renderer take them: the declared size, the check for a
// cut document, and the raster at the size the game would ask for, bounded as the game bounds it
// (drawn small, so a run tries many documents).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/render/sprite_library.h"
#include "engine/render/svg_size.h"
#include "engine/video/raster_size.h"
#include "engine/video/svg_rasteriser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string document(reinterpret_cast<const char*>(data), size);
  const auto pixels = qe::SvgSize(document);
  if (!pixels || !qe::EndsWithSvgClosingTag(document)) return 0;
  if (pixels->x > qe::SpriteLibrary::kMaxPictureSide || pixels->y > qe::SpriteLibrary::kMaxPictureSide) return 0;
  const float fitIn64 = 64 / std::max({pixels->x, pixels->y, 1.0f});
  (void)qe::RasteriseSvgs({{&document, qe::RasterSize(*pixels, fitIn64)}});
  return 0;
}
