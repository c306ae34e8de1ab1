/*
 * Opens a window or an offscreen surface and puts an SDL renderer on it, falling back from the GPU
 * to the software renderer when the first cannot be made. The kind_ recorded on the way decides
 * later whether Pixels has a surface to give and whether Present may show single rectangles. An
 * offscreen target has surface_ and no window_, a window target the reverse, and the other methods
 * tell them apart by that.
 */
#include "engine/video/render_target.h"

#include <algorithm>
#include <string>

namespace qe {
namespace {

constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

Failure SdlFailure(const char* what) { return Failure{std::string(what) + ": " + SDL_GetError()}; }

}  // namespace

Result<std::unique_ptr<RenderTarget>> RenderTarget::Open(const VideoOptions& options) {
  std::unique_ptr<RenderTarget> target(new RenderTarget);
  const int width = std::max(1, options.width), height = std::max(1, options.height);
  if (options.headless) {
    const Status made = target->MakeOffscreen(width, height);
    if (!made) return Failure{made.Message()};
    return target;
  }

  target->kind_ = ChooseRenderer(HardwareGpuPresent());
  // Read when the window's framebuffer is made: keep it a plain framebuffer, not a GL texture.
  if (target->kind_ == RendererKind::Framebuffer) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  target->window_.reset(
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags));
  if (!target->window_) return SdlFailure("window");
  if (target->kind_ == RendererKind::Accelerated) {
    // The GPU smooths the small stretches left between rasterised and drawn sizes for free.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    target->renderer_.reset(
        SDL_CreateRenderer(target->window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // The kind must follow the renderer really made, since Pixels and Present rely on it.
    if (!target->renderer_) target->kind_ = RendererKind::Framebuffer;
  }
  if (!target->renderer_) {
    // Set here as well, because the earlier hint was skipped if the accelerated renderer was tried
    // first. It has to come before the software renderer asks for the window's surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    target->renderer_.reset(SDL_CreateRenderer(target->window_.get(), -1, SDL_RENDERER_SOFTWARE));
  }
  if (!target->renderer_) return SdlFailure("renderer");
  return target;
}

Status RenderTarget::MakeOffscreen(int width, int height) {
  // The old renderer draws into the old surface, so it goes before that surface is replaced.
  renderer_.reset();
  surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kPixelFormat));
  if (!surface_) return SdlFailure("offscreen picture");
  renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (!renderer_) return SdlFailure("offscreen renderer");
  kind_ = RendererKind::Framebuffer;
  return Done{};
}

SDL_Point RenderTarget::PixelSize() const {
  SDL_Point size{0, 0};
  if (surface_) return {surface_->w, surface_->h};
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return size;
}

SDL_Surface* RenderTarget::Pixels() const {
  if (surface_) return surface_.get();
  if (kind_ != RendererKind::Framebuffer) return nullptr;
  // Asked for on each call and not kept: SDL owns this surface, and a resize of the window
  // invalidates it.
  return SDL_GetWindowSurface(window_.get());
}

bool RenderTarget::ResizeOffscreen(int width, int height) {
  if (window_) return false;
  // Sides below 1 are raised to 1, as in Open.
  return MakeOffscreen(std::max(1, width), std::max(1, height)).IsOk();
}

void RenderTarget::Present() { SDL_RenderPresent(renderer_.get()); }

void RenderTarget::Present(const std::vector<SDL_Rect>& rects) {
  // An empty list also ends in a full present, so a caller that wants nothing shown must not call
  // this.
  if (!window_ || kind_ != RendererKind::Framebuffer || rects.empty()) {
    Present();
    return;
  }
  // The software renderer draws into the window's surface: finish the drawing, then hand the
  // rectangles to the window system.
  SDL_RenderFlush(renderer_.get());
  if (SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), static_cast<int>(rects.size())) != 0) Present();
}

SurfacePtr RenderTarget::ReadPixels() const {
  const SDL_Point size = PixelSize();
  SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, kPixelFormat));
  if (!pixels) return nullptr;
  // The format asked for matches the surface just made, and SDL converts the pixels if the
  // renderer's own differ.
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, kPixelFormat, pixels->pixels, pixels->pitch) != 0) return nullptr;
  return pixels;
}

}  // namespace qe
