// Rasterised SVG pictures kept on disk between runs, so that a window's first picture (a scene's
// background, the only one its first frame waits for) is read back instead of rasterised again
// at the next start: reading a screen-sized picture takes a few milliseconds, rasterising it tens.
//
// A picture is found by its document's text, its pixel size and the SVG rasteriser's version, so a
// changed file or another SDL_image is never served an old picture. Files are written whole
// (through a temporary file renamed into place); one that does not read back as a whole picture
// is ignored. Beyond kMaxFiles pictures the oldest go.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/video/sdl_handles.h"

namespace qe {

class PictureCache {
 public:
  // A 1920 × 1080 picture takes about 8 MB: the first pictures of the start-up scene and of a scene
  // opened directly, at a window size or two, without the folder growing past some 30 MB.
  static constexpr std::size_t kMaxFiles = 4;

  explicit PictureCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The picture kept for the document at that size, read straight into a texture of the renderer
  // (in the picture's own format, blending), or null. `opaque`: whether every pixel of it is opaque.
  TexturePtr Load(SDL_Renderer* renderer, const std::string& document, SDL_Point pixelSize, bool& opaque) const;
  // Keeps the picture of the document at that size (a 32-bit surface), noting whether it is opaque;
  // false when it could not be written (the game goes on without it).
  bool Store(const std::string& document, SDL_Point pixelSize, const SDL_Surface& picture, bool opaque) const;

  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path FileFor(const std::string& document, SDL_Point pixelSize) const;
  void DropOldest() const;

  std::filesystem::path folder_;
};

}  // namespace qe
