#include "engine/video/stretched_copies.h"

#include <utility>

#include "engine/video/renderer_settings.h"
#include "engine/video/stretched_blend.h"

namespace qe {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
// A source place is written in 12 bits a side, so parts up to this many pixels a side are kept.
constexpr int kMaxPartSide = 1 << 12;

// Where SDL's software renderer puts a copy: its destination cut to whole pixels.
SDL_Rect PlacedPixels(const SDL_FRect& dest) {
  return {static_cast<int>(dest.x), static_cast<int>(dest.y), static_cast<int>(dest.w), static_cast<int>(dest.h)};
}

// The part of the texture SDL copies: the call's source cut to the texture.
bool CopiedPart(const DrawCall& call, SDL_Rect& part) {
  SDL_Rect whole{0, 0, 0, 0};
  SDL_QueryTexture(call.texture, nullptr, nullptr, &whole.w, &whole.h);
  if (call.wholeTexture) {
    part = whole;
    return !SDL_RectEmpty(&whole);
  }
  return SDL_IntersectRect(&call.source, &whole, &part);
}

Uint32* Row(const SDL_Surface& surface, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
}

SurfacePtr NewSurface(int width, int height) {
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat));
}

// The texture's part as it is, read back through a texture the renderer can draw into.
SurfacePtr PixelsOf(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& part) {
  TexturePtr copy(SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_TARGET, part.w, part.h));
  SurfacePtr pixels = NewSurface(part.w, part.h);
  if (!copy || !pixels) return nullptr;
  TargetSwitch onCopy(renderer, copy.get());
  if (!onCopy.Switched()) return nullptr;
  TextureSettings settings(texture);
  settings.CopyAsItIs();
  if (SDL_RenderCopy(renderer, texture, &part, nullptr) != 0 ||
      SDL_RenderReadPixels(renderer, nullptr, kFormat, pixels->pixels, pixels->pitch) != 0)
    return nullptr;
  return pixels;
}

// For each pixel of a copy of a `part`-sized picture stretched to `size`, the place of the source
// pixel SDL's blended stretched copy takes: a picture of places (each pixel names itself, opaque, so
// blending keeps it as it is) stretched the same way.
SurfacePtr SourcePlaces(SDL_Point part, SDL_Point size) {
  SurfacePtr places = NewSurface(part.x, part.y), stretched = NewSurface(size.x, size.y);
  if (!places || !stretched) return nullptr;
  for (int y = 0; y < part.y; ++y)
    for (int x = 0; x < part.x; ++x) Row(*places, y)[x] = 0xFF000000u | static_cast<Uint32>(y) << 12 | x;
  SDL_SetSurfaceBlendMode(places.get(), SDL_BLENDMODE_BLEND);
  SDL_Rect whole{0, 0, size.x, size.y};
  if (SDL_BlitScaled(places.get(), nullptr, stretched.get(), &whole) != 0) return nullptr;
  return stretched;
}

// The part stretched to `size` with the source pixels SDL's stretched copy takes, as they are.
SurfacePtr Stretched(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& part, SDL_Point size) {
  const SurfacePtr source = PixelsOf(renderer, texture, part);
  const SurfacePtr places = source ? SourcePlaces({part.w, part.h}, size) : nullptr;
  SurfacePtr picture = places ? NewSurface(size.x, size.y) : nullptr;
  if (!picture) return nullptr;
  for (int y = 0; y < size.y; ++y)
    for (int x = 0; x < size.x; ++x) {
      const Uint32 place = Row(*places, y)[x];
      Row(*picture, y)[x] = Row(*source, static_cast<int>((place >> 12) & 0xFFF))[place & 0xFFF];
    }
  return picture;
}

}  // namespace

const SDL_Surface* StretchedCopies::Prepare(const DrawCall& call, SDL_Renderer* renderer, const SDL_Surface& target) {
  SDL_Rect part;
  if (call.kind != DrawCall::Kind::Copy || call.blend != SDL_BLENDMODE_BLEND || !CopiedPart(call, part)) return nullptr;
  const SDL_Rect placed = PlacedPixels(call.dest);
  // Over the target's edge SDL stretches the copy whole into a picture of its own first: it is
  // clipped by the edge alike in every frame, and left to SDL.
  if (placed.w <= 0 || placed.h <= 0 || placed.x < 0 || placed.y < 0 || placed.x + placed.w > target.w ||
      placed.y + placed.h > target.h || (placed.w == part.w && placed.h == part.h) || part.w > kMaxPartSide ||
      part.h > kMaxPartSide)
    return nullptr;
  const Key key{call.texture, part.x, part.y, part.w, part.h, placed.w, placed.h};
  if (auto kept = pictures_.find(key); kept != pictures_.end()) {
    kept->second.lastUsed = frame_;
    return kept->second.pixels.get();
  }
  const auto earlier = seen_.find(key);
  const std::size_t bytes = static_cast<std::size_t>(placed.w) * static_cast<std::size_t>(placed.h) * 4;
  if (earlier == seen_.end() || earlier->second >= frame_ || bytes_ + bytes > kMaxBytes) {
    seen_.insert_or_assign(key, frame_);
    return nullptr;
  }
  seen_.erase(earlier);
  SurfacePtr pixels = Stretched(renderer, call.texture, part, {placed.w, placed.h});
  if (!pixels) return nullptr;
  bytes_ += bytes;
  return pictures_.emplace(key, Picture{std::move(pixels), frame_}).first->second.pixels.get();
}

void StretchedCopies::Draw(const DrawCall& call, const SDL_Surface& picture, SDL_Renderer* renderer,
                           SDL_Surface& target, const SDL_Rect& clip) {
  SDL_RenderFlush(renderer);
  const SDL_Rect placed = PlacedPixels(call.dest);
  BlendStretched(picture, call.color, target, {placed.x, placed.y}, clip);
}

void StretchedCopies::NextFrame() {
  ++frame_;
  std::erase_if(pictures_, [&](const auto& entry) {
    if (frame_ - entry.second.lastUsed <= kKeepFrames && !retired_.Contains(std::get<0>(entry.first))) return false;
    bytes_ -= static_cast<std::size_t>(entry.second.pixels->w) * static_cast<std::size_t>(entry.second.pixels->h) * 4;
    return true;
  });
  std::erase_if(seen_, [&](const auto& entry) {
    return frame_ - entry.second > 1 || retired_.Contains(std::get<0>(entry.first));
  });
  retired_.Forget();
}

void StretchedCopies::Clear() {
  pictures_.clear();
  seen_.clear();
  retired_.Forget();
  bytes_ = 0;
}

}  // namespace qe
