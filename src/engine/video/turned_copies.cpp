/*
 * Speeds up turned and mirrored copies on SDL's software renderer with two caches. Draw looks for
 * a finished turned picture first, makes one when the same copy was already asked for in the frame
 * before, and otherwise turns a kept stretched part or leaves the work to SDL. Cached pictures
 * hold untinted pixels, so the texture's current tint and blending are carried over at each draw.
 * Keys hold texture addresses: Forget has to be called for a texture before its address can be
 * reused, and NextFrame once per frame to age the entries.
 */
#include "engine/video/turned_copies.h"

#include <cmath>
#include <utility>

#include "engine/core/math.h"
#include "engine/video/draw_calls.h"
#include "engine/video/renderer_settings.h"

namespace qe {
namespace {

// Transparent pixels left around the turned rectangle's bounding box, so that SDL's own rounding of
// where the turned picture goes never cuts it off.
constexpr int kMargin = 2;

bool IsSoftwareRenderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// How far the bounding box of a `width` × `height` rectangle turned by `angle` degrees about its centre
// reaches beyond the rectangle on each side, rounded up, with the margin.
SDL_Point Overhang(int width, int height, double angle) {
  // A side can be negative: 100 × 20 turned by 45 degrees has a box of about 84.9 × 84.9, giving
  // ceil(-7.6) + 2 = -5 across and ceil(32.4) + 2 = 35 down, so the picture is 90 × 90.
  const double radians = angle * kDegToRad;
  const double c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
  const double boxWidth = width * c + height * s, boxHeight = width * s + height * c;
  return {static_cast<int>(std::ceil((boxWidth - width) / 2)) + kMargin,
          static_cast<int>(std::ceil((boxHeight - height) / 2)) + kMargin};
}

// Has to match the 4 bytes per pixel added when a picture is stored, or the running totals drift.
std::size_t BytesOf(SDL_Texture* picture) {
  int width = 0, height = 0;
  SDL_QueryTexture(picture, nullptr, nullptr, &width, &height);
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

// Drops the pictures of the map that are `unwanted`, counting their bytes off.
template <typename Pictures, typename Unwanted>
void Drop(Pictures& pictures, std::size_t& bytes, const Unwanted& unwanted) {
  std::erase_if(pictures, [&](const auto& entry) {
    if (!unwanted(entry)) return false;
    // Counted before the entry is erased, while its picture can still be queried.
    bytes -= BytesOf(entry.second.picture.get());
    return true;
  });
}

}  // namespace

TurnedCopies::TurnedCopies(SDL_Renderer* renderer) : renderer_(renderer), enabled_(IsSoftwareRenderer(renderer)) {}

void TurnedCopies::Draw(SDL_Texture* texture, const SDL_Rect* source, const SDL_Rect& dest, double angle,
                        SDL_RendererFlip flip) {
  int width = 0, height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  const SDL_Rect part = source ? *source : SDL_Rect{0, 0, width, height};
  // The position is left out, so a picture that moves without turning keeps its entry. The angle
  // is compared exactly, so one that turns a little each frame misses here and relies on
  // StretchedPart.
  const Key key{texture, part.x, part.y, part.w, part.h, dest.w, dest.h, angle, static_cast<int>(flip)};
  Copy* copy = nullptr;
  if (enabled_) {
    if (auto it = copies_.find(key); it != copies_.end()) {
      copy = &it->second;
      ++hits_;
    } else if (auto earlier = seen_.find(key); earlier != seen_.end() && earlier->second < frame_) {
      // The same copy was drawn in the last frame, so a picture is worth making. If Make fails,
      // the copy must be recorded anew before it is tried again.
      seen_.erase(earlier);
      copy = Make(key, texture, source, dest, angle, flip);
    } else {
      seen_.insert_or_assign(key, frame_);
    }
  }
  if (!copy) {
    // SDL stretches a part that is not the whole texture at its own size before turning it.
    const bool stretches =
        part.x != 0 || part.y != 0 || part.w != width || part.h != height || part.w != dest.w || part.h != dest.h;
    SDL_Texture* stretched = enabled_ && stretches ? StretchedPart(texture, part, {dest.w, dest.h}) : nullptr;
    if (!stretched) {
      CopyTextureTurned(renderer_, texture, source, dest, angle, flip);
      return;
    }
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_SetTextureColorMod(stretched, r, g, b);
    SDL_SetTextureAlphaMod(stretched, a);
    SDL_SetTextureBlendMode(stretched, blend);
    // The stretched picture already has the size of `dest`, so SDL has nothing left to scale.
    CopyTextureTurned(renderer_, stretched, nullptr, dest, angle, flip);
    return;
  }
  copy->lastUsed = frame_;
  int pictureWidth = 0, pictureHeight = 0;
  SDL_QueryTexture(copy->picture.get(), nullptr, nullptr, &pictureWidth, &pictureHeight);
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureColorMod(texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(texture, &a);
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(texture, &blend);
  SDL_SetTextureColorMod(copy->picture.get(), r, g, b);
  SDL_SetTextureAlphaMod(copy->picture.get(), a);
  // Outside the turned rectangle the picture is transparent: it always blends.
  SDL_SetTextureBlendMode(copy->picture.get(), blend == SDL_BLENDMODE_NONE ? SDL_BLENDMODE_BLEND : blend);
  // For a 100 × 20 `dest` at (200, 300) turned by 45 degrees, the 90 × 90 picture goes to (205,
  // 265), and both have their centre at (250, 310).
  const SDL_FRect placed{static_cast<float>(dest.x + copy->offset.x), static_cast<float>(dest.y + copy->offset.y),
                         static_cast<float>(pictureWidth), static_cast<float>(pictureHeight)};
  CopyTexture(renderer_, copy->picture.get(), nullptr, placed);
}

TurnedCopies::Copy* TurnedCopies::Make(const Key& key, SDL_Texture* texture, const SDL_Rect* source,
                                       const SDL_Rect& dest, double angle, SDL_RendererFlip flip) {
  const SDL_Point overhang = Overhang(dest.w, dest.h, angle);
  const int width = dest.w + 2 * overhang.x, height = dest.h + 2 * overhang.y;
  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  // Over the budget nothing is evicted here; such copies take the slower path until NextFrame or
  // Forget frees room.
  if (bytes_ + bytes > kMaxBytes) return nullptr;
  TexturePtr picture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
  if (!picture) return nullptr;
  {
    // SDL's own turned copy, made once: with no blending it puts the turned pixels there as they are.
    TargetSwitch onPicture(renderer_, picture.get());
    if (!onPicture.Switched()) return nullptr;
    // A new target texture has undefined content, so it is cleared to transparent first.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    TextureSettings settings(texture);
    settings.CopyAsItIs();
    const SDL_Rect inPicture{overhang.x, overhang.y, dest.w, dest.h};
    SDL_RenderCopyEx(renderer_, texture, source, &inPicture, angle, nullptr, flip);
  }
  Copy copy{std::move(picture), {-overhang.x, -overhang.y}, frame_};
  bytes_ += bytes;
  // Draw has just missed this key, so the emplace does insert and the bytes are counted once.
  return &copies_.emplace(key, std::move(copy)).first->second;
}

SDL_Texture* TurnedCopies::StretchedPart(SDL_Texture* texture, const SDL_Rect& part, SDL_Point size) {
  // Angle and flip are not part of the key: one stretched picture serves a part at any angle, as
  // long as its size stays the same.
  const PartKey key{texture, part.x, part.y, part.w, part.h, size.x, size.y};
  if (auto kept = stretched_.find(key); kept != stretched_.end()) {
    kept->second.lastUsed = frame_;
    return kept->second.picture.get();
  }
  const std::size_t bytes = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4;
  const auto earlier = seenParts_.find(key);
  if (earlier == seenParts_.end() || earlier->second >= frame_ || stretchedBytes_ + bytes > kMaxStretchedBytes) {
    // Also reached when over budget; the renewed stamp keeps the part a candidate for the next
    // frame.
    seenParts_.insert_or_assign(key, frame_);
    return nullptr;
  }
  seenParts_.erase(earlier);
  // The picture SDL's turned copy starts from: the part stretched, without blending or tint, to a
  // 32-bit ARGB picture of the copy's size.
  TexturePtr picture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
  if (!picture) return nullptr;
  {
    TargetSwitch onPicture(renderer_, picture.get());
    if (!onPicture.Switched()) return nullptr;
    TextureSettings settings(texture);
    settings.CopyAsItIs();
    if (SDL_RenderCopy(renderer_, texture, &part, nullptr) != 0) return nullptr;
  }
  SDL_ScaleMode scaling = SDL_ScaleModeNearest;
  SDL_GetTextureScaleMode(texture, &scaling);
  SDL_SetTextureScaleMode(picture.get(), scaling);
  stretchedBytes_ += bytes;
  return stretched_.emplace(key, Stretched{std::move(picture), frame_}).first->second.picture.get();
}

void TurnedCopies::Forget(SDL_Texture* texture) {
  const auto ofTexture = [&](const auto& entry) { return std::get<0>(entry.first) == texture; };
  Drop(copies_, bytes_, ofTexture);
  Drop(stretched_, stretchedBytes_, ofTexture);
  std::erase_if(seen_, ofTexture);
  std::erase_if(seenParts_, ofTexture);
}

void TurnedCopies::NextFrame() {
  ++frame_;
  const auto unused = [&](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepFrames; };
  Drop(copies_, bytes_, unused);
  Drop(stretched_, stretchedBytes_, unused);
  // After the increment last frame's sightings have age 1 and stay; older ones go, so two
  // sightings count when they fall in neighbouring frames.
  const auto notLastFrame = [&](const auto& entry) { return frame_ - entry.second > 1; };
  std::erase_if(seen_, notLastFrame);
  std::erase_if(seenParts_, notLastFrame);
}

}  // namespace qe
