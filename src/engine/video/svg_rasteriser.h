// Rasterises SVG documents into surfaces, many side by side on worker threads. A large picture is cut
// into vertical strips that are rasterised at the same time and joined again: SDL_image rasterises a
// whole document on one thread, and a screen-wide background would otherwise take as long as all the
// other pictures of a scene together.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/video/sdl_handles.h"

namespace qe {

struct SvgRequest {
  const std::string* document;  // the SVG text, alive until the call returns
  SDL_Point pixelSize;
};

// One surface per request, in order, or SDL_image's message where it could not read the document.
std::vector<Result<SurfacePtr>> RasteriseSvgs(const std::vector<SvgRequest>& requests);

// The document with its root's viewBox, width and height narrowed to the columns [fromColumn,
// toColumn) of a `pixelSize` rasterisation, so that rasterising it `toColumn - fromColumn` pixels wide
// gives exactly those columns. Empty when the root's size can't be read (no viewBox, and a width or
// height that is not a plain number).
std::string SvgStrip(const std::string& document, SDL_Point pixelSize, int fromColumn, int toColumn);

}  // namespace qe
