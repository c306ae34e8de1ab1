/*
 * Turns sprites into renderer textures and keeps them by file and size. Get answers from the
 * cache, loads at once, or, between BeginBatch and a call that ends the batch, only notes a
 * missing SVG size for that call to rasterise. Cached textures all go in through Adopt, so opacity
 * marks and turned copies stay in step with the cache. NextFrame advances the frame count by which
 * entries age.
 */
#include "engine/video/sprite_textures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "engine/core/log.h"
#include "engine/video/opaque_pictures.h"
#include "engine/video/picture_cache.h"
#include "engine/video/svg_rasteriser.h"

namespace qe {

bool IsSvgFile(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".svg";
}

SDL_Texture* SpriteTextures::Get(const Sprite& sprite, SDL_Point pixelSize) {
  if (sprite.path.empty() || failed_.contains(sprite.path)) return nullptr;
  const bool svg = IsSvgFile(sprite.path);
  if (svg && (pixelSize.x <= 0 || pixelSize.y <= 0)) return nullptr;
  // Pictures other than SVG use 0, 0, so one texture serves every drawn size, while an SVG asked
  // for at 64×64 and at 65×64 gets two entries.
  const Key key{sprite.path, svg ? pixelSize.x : 0, svg ? pixelSize.y : 0};
  if (auto it = textures_.find(key); it != textures_.end()) {
    ++hits_;
    it->second.lastUsed = frame_;
    return it->second.texture.get();
  }
  if (batching_ && svg) {
    noted_.insert(key);
    return nullptr;
  }
  return Keep(key, sprite.path, Load(sprite.path, pixelSize));
}

SDL_Texture* SpriteTextures::Keep(const Key& key, const std::string& path, SurfacePtr surface) {
  if (!surface) return nullptr;
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) {
    ReportOnce(path, SDL_GetError());
    return nullptr;
  }
  return Adopt(key, std::move(texture), EveryPixelOpaque(surface.get()));
}

SDL_Texture* SpriteTextures::Adopt(const Key& key, TexturePtr texture, bool opaque) {
  ++loads_;
  SDL_Texture* drawn = texture.get();
  if (opaque) MarkOpaque(drawn);
  // The old texture's turned copies go first, while its pointer still names it; insert_or_assign
  // then releases it.
  if (auto replaced = textures_.find(key); replaced != textures_.end()) turned_.Forget(replaced->second.texture.get());
  textures_.insert_or_assign(key, Entry{std::move(texture), frame_});
  return drawn;
}

void SpriteTextures::BeginBatch() { batching_ = true; }

SDL_Texture* SpriteTextures::EndBatchWithLargestOnly(const PictureCache* kept) {
  // Widened before multiplying: 50000 × 50000 is 2.5 billion, past a 32-bit int.
  const auto pixels = [](const Key& key) { return static_cast<long long>(std::get<1>(key)) * std::get<2>(key); };
  const auto largest =
      std::max_element(noted_.begin(), noted_.end(), [&](const Key& a, const Key& b) { return pixels(a) < pixels(b); });
  const std::string* document = largest == noted_.end() ? nullptr : SvgDocument(std::get<0>(*largest));
  if (!document) {
    DropBatch();
    return nullptr;
  }
  // Kept apart: the batch forgets what was noted when it ends.
  const auto [path, width, height] = *largest;
  const Key chosen{path, width, height};
  const SDL_Point size{width, height};
  // The document pointer outlives this call, since it points into svgDocuments_ and not into
  // noted_.
  DropBatch();
  bool opaque = false;
  if (TexturePtr read = kept ? kept->Load(renderer_, *document, size, opaque) : nullptr)
    return Adopt(chosen, std::move(read), opaque);
  Result<SurfacePtr> picture = std::move(RasteriseSvgs({{document, size}})[0]);
  if (!picture) {
    ReportOnce(path, picture.Message().c_str());
    return nullptr;
  }
  // Stored before Keep, which takes the surface away.
  if (kept) kept->Store(*document, size, **picture, EveryPixelOpaque(picture->get()));
  return Keep(chosen, path, std::move(*picture));
}

void SpriteTextures::DropBatch() {
  batching_ = false;
  noted_.clear();
}

bool SpriteTextures::EndBatch() {
  batching_ = false;
  if (noted_.empty()) return false;
  std::vector<Key> keys;
  std::vector<SvgRequest> requests;
  for (const Key& key : noted_)
    if (const std::string* document = SvgDocument(std::get<0>(key))) {
      keys.push_back(key);
      requests.push_back({document, {std::get<1>(key), std::get<2>(key)}});
    }
  noted_.clear();
  std::vector<Result<SurfacePtr>> pictures = RasteriseSvgs(requests);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (!pictures[i]) ReportOnce(std::get<0>(keys[i]), pictures[i].Message().c_str());
    // A failed picture goes in as null, which Keep ignores, leaving the key uncached.
    Keep(keys[i], std::get<0>(keys[i]), pictures[i] ? std::move(*pictures[i]) : nullptr);
  }
  // True even when every picture failed: ReportOnce has put those files in failed_, so Get returns
  // null for them in the redraw without noting them again.
  return true;
}

SurfacePtr SpriteTextures::Load(const std::string& path, SDL_Point pixelSize) {
  if (!IsSvgFile(path)) {
    SurfacePtr picture(IMG_Load(path.c_str()));
    if (!picture) ReportOnce(path, IMG_GetError());
    return picture;
  }
  const std::string* document = SvgDocument(path);
  if (!document) return nullptr;
  Result<SurfacePtr> picture = std::move(RasteriseSvgs({{document, pixelSize}})[0]);
  if (!picture) {
    ReportOnce(path, picture.Message().c_str());
    return nullptr;
  }
  return std::move(*picture);
}

// The pointer stays good as long as this object does: entries are never erased, and map nodes do
// not move when others are added.
const std::string* SpriteTextures::SvgDocument(const std::string& path) {
  auto it = svgDocuments_.find(path);
  if (it == svgDocuments_.end()) {
    std::ifstream in(path, std::ios::binary);
    std::optional<std::string> document;
    if (in) document.emplace(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // An unreadable file is stored too, as an empty optional, so opening it is tried just once.
    it = svgDocuments_.emplace(path, std::move(document)).first;
    if (!it->second) ReportOnce(path, "the file cannot be read");
  }
  return it->second ? &*it->second : nullptr;
}

void SpriteTextures::ReportOnce(const std::string& path, const char* why) {
  // The set holds files, not sizes: one failure stops Get for that file at every size, cached ones
  // included.
  if (failed_.insert(path).second) Log("Sprite file " + path + " is not drawn: " + why);
}

SDL_Texture* SpriteTextures::WhitePixel() {
  if (!whitePixel_) {
    SurfacePtr pixel(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!pixel) return nullptr;
    SDL_FillRect(pixel.get(), nullptr, 0xFFFFFFFFu);
    whitePixel_.reset(SDL_CreateTextureFromSurface(renderer_, pixel.get()));
  }
  return whitePixel_.get();
}

void SpriteTextures::NextFrame() {
  ++frame_;
  turned_.NextFrame();
  std::erase_if(textures_, [&](const auto& entry) {
    // An entry last used in frame 10 stays through frame 130 (120 frames later) and goes in frame
    // 131.
    if (frame_ - entry.second.lastUsed <= kKeepFrames) return false;
    turned_.Forget(entry.second.texture.get());
    return true;
  });
}

}  // namespace qe
