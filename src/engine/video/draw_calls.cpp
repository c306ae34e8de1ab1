/*
 * Turns each drawing request into a self-contained `DrawCall` and passes it to `Note`, which
 * stores it in a live recording for that renderer or executes it at once. The recordings form a
 * stack through the file-wide `recording` pointer and each one's `outer_`. Beside that stand the
 * questions asked of stored calls: whether two are equal, which pixels one may touch, and which it
 * surely covers. The touched area is rounded outwards and the covered area inwards, so an error in
 * either only costs extra drawing.
 */
#include "engine/video/draw_calls.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace qe {
namespace {

// The innermost live recording, or null when there is none; the outer ones are reached through
// `outer_`.
FrameRecording* recording = nullptr;

// Pixels SDL may add around a turned picture by its own rounding.
constexpr int kTurnedMargin = 2;

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool SameRect(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool SameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The whole pixels around a rectangle of float pixels, one more on each side for SDL's truncation.
SDL_Rect Around(const SDL_FRect& dest) {
  // A destination at x 10.4 and 20 wide gives left 9 and right 32. Sizes below one pixel count as
  // one, so a very thin rectangle still gets a box.
  const int left = static_cast<int>(std::floor(dest.x)) - 1, top = static_cast<int>(std::floor(dest.y)) - 1;
  const int right = static_cast<int>(std::ceil(dest.x + std::max(dest.w, 1.0f))) + 1;
  const int bottom = static_cast<int>(std::ceil(dest.y + std::max(dest.h, 1.0f))) + 1;
  return {left, top, right - left, bottom - top};
}

// The size in texture pixels of the part copied. `source` is unset for a whole-texture copy, so
// the texture itself is asked.
SDL_Point SourceSize(const DrawCall& call) {
  if (!call.wholeTexture) return {call.source.w, call.source.h};
  SDL_Point size{0, 0};
  SDL_QueryTexture(call.texture, nullptr, nullptr, &size.x, &size.y);
  return size;
}

// Reads the texture's modulation and blending at the moment of the request. The same texture may
// be set differently before a recorded call is executed, so the call has to carry its own values.
// It holds the bare texture pointer, so the texture must outlive the call's execution.
DrawCall CopyOf(SDL_Texture* texture, const SDL_Rect* source) {
  DrawCall call;
  call.texture = texture;
  call.wholeTexture = source == nullptr;
  if (source) call.source = *source;
  SDL_GetTextureColorMod(texture, &call.color.r, &call.color.g, &call.color.b);
  SDL_GetTextureAlphaMod(texture, &call.color.a);
  SDL_GetTextureBlendMode(texture, &call.blend);
  return call;
}

// Puts the noted settings back on the texture before the copy; they stay set on it afterwards.
void Apply(const DrawCall& call) {
  SDL_SetTextureColorMod(call.texture, call.color.r, call.color.g, call.color.b);
  SDL_SetTextureAlphaMod(call.texture, call.color.a);
  SDL_SetTextureBlendMode(call.texture, call.blend);
}

}  // namespace

// Compares only the fields that the kind uses: `source` when part of a texture is copied, the
// turned fields for turned copies, no rectangle for a clear. Textures are compared by pointer, so
// a change in a texture's content is not noticed here.
bool DrawCall::operator==(const DrawCall& other) const {
  if (kind != other.kind || texture != other.texture || wholeTexture != other.wholeTexture ||
      !SameColor(color, other.color) || blend != other.blend)
    return false;
  if (!wholeTexture && !SameRect(source, other.source)) return false;
  if (kind == Kind::CopyTurned)
    return SameRect(turnedDest, other.turnedDest) && angle == other.angle && flip == other.flip;
  return kind == Kind::Clear || SameRect(dest, other.dest);
}

SDL_Rect TouchedPixels(const DrawCall& call) {
  switch (call.kind) {
    case DrawCall::Kind::Clear:
      // A clear has no rectangle of its own; this box is meant to be larger than a screen and is
      // cut down by whoever uses it.
      return {0, 0, 1 << 20, 1 << 20};
    case DrawCall::Kind::Fill:
    case DrawCall::Kind::Copy:
      return Around(call.dest);
    case DrawCall::Kind::CopyTurned: {
      const SDL_Rect& d = call.turnedDest;
      const double radians = call.angle * kDegToRad;
      const double c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
      // Half the upright bounding box of the turned rectangle. One of 100 by 20 turned by 90
      // degrees has c = 0 and s = 1, so the halves are 10 and 50: a box 20 wide and 100 high about
      // the same centre.
      const double halfWidth = (d.w * c + d.h * s) / 2, halfHeight = (d.w * s + d.h * c) / 2;
      const double centreX = d.x + d.w / 2.0, centreY = d.y + d.h / 2.0;
      const int left = static_cast<int>(std::floor(centreX - halfWidth)) - kTurnedMargin;
      const int top = static_cast<int>(std::floor(centreY - halfHeight)) - kTurnedMargin;
      const int right = static_cast<int>(std::ceil(centreX + halfWidth)) + kTurnedMargin;
      const int bottom = static_cast<int>(std::ceil(centreY + halfHeight)) + kTurnedMargin;
      return {left, top, right - left, bottom - top};
    }
  }
  return {};
}

bool IsScaledCopy(const DrawCall& call) {
  if (call.kind != DrawCall::Kind::Copy) return false;
  // A destination 64.9 wide for a 64 pixel source truncates to 64 and so counts as unscaled.
  const SDL_Point size = SourceSize(call);
  // SDL truncates the destination to whole pixels and then copies or scales.
  return static_cast<int>(call.dest.w) != size.x || static_cast<int>(call.dest.h) != size.y;
}

bool CoversUnblended(const DrawCall& call, const SDL_Rect& area) {
  if (call.kind == DrawCall::Kind::Clear) return true;
  // A turned copy may leave the corners of its box bare, and a blended call lets what lies below
  // show through, so neither can hide earlier calls.
  if (call.kind == DrawCall::Kind::CopyTurned || call.blend != SDL_BLENDMODE_NONE) return false;
  // Within what SDL covers however it rounds the destination to whole pixels.
  const SDL_FRect& d = call.dest;
  // One pixel is given up on each side: a destination from 10 to 50 answers only for areas within
  // 11 to 49.
  const int left = static_cast<int>(std::ceil(d.x)) + 1, top = static_cast<int>(std::ceil(d.y)) + 1;
  const int right = static_cast<int>(std::floor(d.x + d.w)) - 1, bottom = static_cast<int>(std::floor(d.y + d.h)) - 1;
  return area.x >= left && area.y >= top && area.x + area.w <= right && area.y + area.h <= bottom;
}

void Execute(const DrawCall& call, SDL_Renderer* renderer) {
  const SDL_Rect* source = call.wholeTexture ? nullptr : &call.source;
  switch (call.kind) {
    case DrawCall::Kind::Clear: {
      SDL_SetRenderDrawColor(renderer, call.color.r, call.color.g, call.color.b, call.color.a);
      SDL_Rect clip;
      SDL_RenderGetClipRect(renderer, &clip);
      // SDL reports an empty rectangle when no clipping is set, so this case clears the whole
      // target.
      if (SDL_RectEmpty(&clip)) {
        SDL_RenderClear(renderer);
      } else {
        // A clear ignores the clip rectangle; an unblended fill is the same within it.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer, &clip);
      }
      return;
    }
    case DrawCall::Kind::Fill:
      SDL_SetRenderDrawBlendMode(renderer, call.blend);
      SDL_SetRenderDrawColor(renderer, call.color.r, call.color.g, call.color.b, call.color.a);
      SDL_RenderFillRectF(renderer, &call.dest);
      return;
    case DrawCall::Kind::Copy:
      Apply(call);
      SDL_RenderCopyF(renderer, call.texture, source, &call.dest);
      return;
    case DrawCall::Kind::CopyTurned:
      Apply(call);
      SDL_RenderCopyEx(renderer, call.texture, source, &call.turnedDest, call.angle, nullptr, call.flip);
      return;
  }
}

// Searches from the innermost recording outwards for one on this renderer. The first match takes
// the call and the search ends, so nested recordings don't both get it. Drawing on a renderer that
// nobody records goes straight through, even while another is being recorded.
void Note(SDL_Renderer* renderer, DrawCall call) {
  for (FrameRecording* r = recording; r; r = r->outer_)
    if (r->renderer_ == renderer) {
      r->calls_.push_back(call);
      return;
    }
  Execute(call, renderer);
}

void ClearScreen(SDL_Renderer* renderer, SDL_Color color) {
  DrawCall call;
  call.kind = DrawCall::Kind::Clear;
  call.color = color;
  // `Execute` doesn't read this for a clear, but equality does, so each clear gets the same value.
  call.blend = SDL_BLENDMODE_NONE;
  Note(renderer, call);
}

void FillRect(SDL_Renderer* renderer, const SDL_FRect& dest, SDL_Color color, SDL_BlendMode blend) {
  DrawCall call;
  call.kind = DrawCall::Kind::Fill;
  call.dest = dest;
  call.color = color;
  call.blend = blend;
  Note(renderer, call);
}

// The texture's settings are captured here, so callers must set modulation and blending before
// this call, not after it.
void CopyTexture(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& dest) {
  DrawCall call = CopyOf(texture, source);
  call.kind = DrawCall::Kind::Copy;
  call.dest = dest;
  Note(renderer, call);
}

void CopyTextureTurned(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source, const SDL_Rect& dest,
                       double angle, SDL_RendererFlip flip) {
  DrawCall call = CopyOf(texture, source);
  call.kind = DrawCall::Kind::CopyTurned;
  call.turnedDest = dest;
  call.angle = angle;
  call.flip = flip;
  Note(renderer, call);
}

// Puts itself on top of the stack. `calls` is held by reference and appended to, not emptied
// first, so the vector must outlive the recording.
FrameRecording::FrameRecording(SDL_Renderer* renderer, std::vector<DrawCall>& calls)
    : renderer_(renderer), calls_(calls), outer_(recording) {
  recording = this;
}

// Restores the recording that was current at construction, so recordings must end in the reverse
// order of their start, as scoped objects do.
FrameRecording::~FrameRecording() { recording = outer_; }

}  // namespace qe
