// The game's picture and real input: a window (or an offscreen picture when headless) that shows the
// engine's scenes, turns SDL's mouse, touch, key and window events into engine input, and saves
// screenshots. The engine's screen size follows the drawable size in pixels.
//
//   auto video = VideoFrontEnd::Open(engine, options);  // a Result: check it before use
//   while (video->PumpEvents()) {   // false once the window is closed
//     engine.RunFrame();
//     video->DrawFrame();
//   }
//   video->SaveScreenshot("last.png");
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/result.h"
#include "engine/video/incremental_screen.h"
#include "engine/video/picture_cache.h"
#include "engine/video/render_target.h"
#include "engine/video/sdl_input.h"
#include "engine/video/sdl_libraries.h"
#include "engine/video/sprite_textures.h"
#include "engine/video/text_painter.h"
#include "engine/video/video_options.h"

namespace qe {

class Engine;

class VideoFrontEnd {
 public:
  // Opens the window or the offscreen picture, or says why that fails. The front end must not
  // outlive the engine.
  static Result<std::unique_ptr<VideoFrontEnd>> Open(Engine& engine, const VideoOptions& options);
  ~VideoFrontEnd();
  VideoFrontEnd(const VideoFrontEnd&) = delete;
  VideoFrontEnd& operator=(const VideoFrontEnd&) = delete;

  // Handles every waiting SDL event (none offscreen). Returns false once quitting was asked for.
  bool PumpEvents();
  // Handles one event as PumpEvents does.
  void HandleEvent(const SDL_Event& event);
  bool QuitRequested() const { return quit_; }

  // Draws the scenes as they are now (world, then canvases) and shows the frame. On the software
  // renderer only what changed since the last frame is drawn and shown, and a frame like the last
  // one costs no drawing at all; the accelerated renderer draws and shows every frame whole.
  void DrawFrame();
  // Draws the scenes as they are now without showing them (the pixels can then be read), as
  // DrawFrame draws them.
  void Draw();
  // Draws the whole picture again, however little changed.
  void DrawWhole();
  // The rectangles the last Draw or DrawWhole drew: none when the frame was the one before again,
  // the whole picture when it was drawn whole.
  const std::vector<SDL_Rect>& LastDrawn() const { return lastDrawn_; }
  // Writes the scenes as they are now (the last drawn frame, unless they changed since) as a PNG.
  bool SaveScreenshot(const std::filesystem::path& file);

  // Offscreen only: draws at another size from now on (what a window resize does for windows).
  bool ResizeOffscreen(int width, int height);

  RenderTarget& Target() { return *target_; }
  SpriteTextures& Textures() { return *textures_; }
  TextPainter& Texts() { return *texts_; }

 private:
  VideoFrontEnd(Engine& engine, bool withVideo) : engine_(engine), libraries_(withVideo) {}
  void SyncScreenSize();
  void MakePainters();
  void StartFrame();
  // The scenes' drawing calls as they are now.
  std::vector<DrawCall> RecordScenes();
  // Draws the calls over the last frame (all of them with `whole`) and notes what is to be shown.
  void Show(std::vector<DrawCall> calls, bool whole);
  void Paint(bool whole);
  // The first frame a window shows: the scene up to its largest picture (its background), which
  // alone is made for it, so the window shows something as early as it can; the next frame makes
  // and shows the rest.
  void PaintFirstPicture();

  Engine& engine_;
  SdlLibraries libraries_;
  std::unique_ptr<RenderTarget> target_;
  std::unique_ptr<SpriteTextures> textures_;
  std::unique_ptr<TextPainter> texts_;
  IncrementalScreen screen_;
  std::vector<SDL_Rect> lastDrawn_;
  static constexpr std::size_t kMostUnshownRects = 64;
  std::vector<SDL_Rect> unshown_;  // drawn since the last present
  bool redrawWhole_ = false;       // the window system lost or replaced what the window showed
  bool shownAny_ = false;
  std::optional<PictureCache> firstPictures_;  // a window's, kept between runs
  SdlEventTranslator input_;
  bool quit_ = false;
};

}  // namespace qe
