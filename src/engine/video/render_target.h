// Where frames are drawn: a resizable window, or an offscreen software picture that needs no display.
#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/core/result.h"
#include "engine/video/renderer_choice.h"
#include "engine/video/sdl_handles.h"
#include "engine/video/video_options.h"

namespace qe {

class RenderTarget {
 public:
  // Opens what the options ask for, or says what SDL refused.
  static Result<std::unique_ptr<RenderTarget>> Open(const VideoOptions& options);

  SDL_Renderer* GetRenderer() const { return renderer_.get(); }
  SDL_Window* Window() const { return window_.get(); }  // null offscreen
  bool Headless() const { return !window_; }
  // What draws the window (offscreen targets always use SDL's software renderer).
  RendererKind GetKind() const { return kind_; }

  // The surface the software renderer draws into (the offscreen picture, or the window's plain
  // framebuffer); null for the accelerated renderer.
  SDL_Surface* Pixels() const;
  // The drawable size in pixels (the window's may differ from its size in points on dense screens).
  SDL_Point PixelSize() const;
  // Offscreen only: a picture of another size. This replaces the renderer, so every texture made for
  // the old one is gone. Windows change size through the window system; this returns false for them.
  bool ResizeOffscreen(int width, int height);

  void Present();
  // Shows only the rectangles on a window's plain framebuffer (the rest of it is on the screen
  // already); elsewhere shows the whole frame.
  void Present(const std::vector<SDL_Rect>& rects);
  // The pixels drawn since the last present, as a 32-bit ARGB surface; null when they cannot be read.
  SurfacePtr ReadPixels() const;

 private:
  RenderTarget() = default;
  Status MakeOffscreen(int width, int height);

  WindowPtr window_;
  SurfacePtr surface_;  // offscreen picture
  RendererPtr renderer_;
  RendererKind kind_ = RendererKind::Framebuffer;
};

}  // namespace qe
