// Textures of sprites for one renderer. SVG art is rasterised at the pixel size it is drawn at, so it
// stays crisp at any window size, and kept per (file, pixel size); PNG and JPEG pictures are loaded
// once at their own size. A texture not used for a while (a size the window no longer has) is
// dropped. A file that cannot be read draws nothing and is reported once.
//
// During a batch (a frame's drawing) the SVG pictures not made yet are only noted; EndBatch then
// rasterises all of them at once on worker threads, and the frame is drawn again.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "engine/render/sprite.h"
#include "engine/video/sdl_handles.h"
#include "engine/video/turned_copies.h"

namespace qe {

class PictureCache;

class SpriteTextures {
 public:
  // Frames a texture is kept without being drawn.
  static constexpr std::int64_t kKeepFrames = 120;

  explicit SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer), turned_(renderer) {}

  // The sprite's texture for drawing it `pixelSize` large (SVG files are rasterised at that size,
  // other pictures come at their own); null for sprites without a file or with an unreadable one.
  SDL_Texture* Get(const Sprite& sprite, SDL_Point pixelSize);
  // From BeginBatch to EndBatch, Get answers an SVG picture not made yet with null and notes it.
  void BeginBatch();
  // Makes the pictures noted in the batch, side by side; true when there were any (what was drawn
  // without them is to be drawn again).
  bool EndBatch();
  // Ends the batch making only the largest picture noted (a scene's background) and forgetting the
  // others; the texture made, or null. With `kept`, the picture is read from there when it was kept
  // by an earlier run, and kept there when it is rasterised.
  SDL_Texture* EndBatchWithLargestOnly(const PictureCache* kept = nullptr);
  // Ends the batch making nothing: what was noted is forgotten.
  void DropBatch();
  // A white 1×1 texture, tinted to draw plain colour.
  SDL_Texture* WhitePixel();

  // The turned copies of these textures (and of no other), dropped with them.
  TurnedCopies& Turned() { return turned_; }

  // Starts a frame: drops the textures not asked for during the last kKeepFrames frames.
  void NextFrame();

  // Counters: SVG rasterisations and picture loads done, and requests answered from the cache.
  int Loads() const { return loads_; }
  int Hits() const { return hits_; }
  std::size_t Size() const { return textures_.size(); }

 private:
  using Key = std::tuple<std::string, int, int>;  // file, pixel width and height (0, 0 for pictures)
  struct Entry {
    TexturePtr texture;
    std::int64_t lastUsed = 0;
  };
  SurfacePtr Load(const std::string& path, SDL_Point pixelSize);
  SDL_Texture* Keep(const Key& key, const std::string& path, SurfacePtr surface);
  SDL_Texture* Adopt(const Key& key, TexturePtr texture, bool opaque);
  const std::string* SvgDocument(const std::string& path);
  void ReportOnce(const std::string& path, const char* why);

  SDL_Renderer* renderer_;
  TurnedCopies turned_;
  std::map<Key, Entry> textures_;
  std::map<std::string, std::optional<std::string>> svgDocuments_;  // null: unreadable
  std::set<std::string> failed_;
  bool batching_ = false;
  std::set<Key> noted_;
  TexturePtr whitePixel_;
  std::int64_t frame_ = 0;
  int loads_ = 0;
  int hits_ = 0;
};

// Whether the file is SVG art (by its extension, in any case).
bool IsSvgFile(const std::string& path);

}  // namespace qe
