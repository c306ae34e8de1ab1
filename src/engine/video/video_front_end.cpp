/*
 * Runs the picture side of the engine: SDL events go in as engine input, scenes come out as
 * recorded draw calls. Each frame is recorded first and painted afterwards, so textures found
 * missing while recording can be made in one batch and the scenes recorded again. The painted
 * rectangles gather in a list until DrawFrame presents them. Painters hold textures of the
 * target's renderer, so they are made after the target and released before it changes or goes.
 */
#include "engine/video/video_front_end.h"

#include <SDL_image.h>

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/storage/data_folder.h"
#include "engine/video/draw_calls.h"
#include "engine/video/scene_drawing.h"

namespace qe {

Result<std::unique_ptr<VideoFrontEnd>> VideoFrontEnd::Open(Engine& engine, const VideoOptions& options) {
  std::unique_ptr<VideoFrontEnd> video(new VideoFrontEnd(engine, !options.headless));
  if (const Status& started = video->libraries_.GetStatus(); !started) return Failure{started.Message()};
  auto target = RenderTarget::Open(options);
  if (!target) return Failure{target.Message()};
  video->target_ = std::move(*target);
  if (!options.headless) {
    // An unset option falls back to the data folder, while a path that is set but empty survives
    // `value_or` and leaves `firstPictures_` without a cache.
    const std::filesystem::path folder = options.pictureCache.value_or(DataFolder() / "pictures");
    if (!folder.empty()) video->firstPictures_.emplace(folder);
  }
  video->MakePainters();
  video->SyncScreenSize();
  return video;
}

VideoFrontEnd::~VideoFrontEnd() {
  // Textures go before the renderer that made them.
  texts_.reset();
  textures_.reset();
  target_.reset();
}

void VideoFrontEnd::MakePainters() {
  texts_ = std::make_unique<TextPainter>(target_->GetRenderer());
  textures_ = std::make_unique<SpriteTextures>(target_->GetRenderer());
  // The painters' textures are new, so the next frame must not be compared with calls recorded
  // against the old ones.
  screen_.Forget();
}

namespace {

// Window events after which the window's pixels on the screen are to be made again.
bool LosesShownPicture(const SDL_Event& event) {
  if (event.type != SDL_WINDOWEVENT) return false;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
      return true;
    default:
      return false;
  }
}

}  // namespace

void VideoFrontEnd::SyncScreenSize() {
  const SDL_Point size = target_->PixelSize();
  engine_.Screen().width = size.x;
  engine_.Screen().height = size.y;
}

bool VideoFrontEnd::PumpEvents() {
  if (target_->Window()) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
  }
  return !quit_;
}

void VideoFrontEnd::HandleEvent(const SDL_Event& event) {
  // Noted before translation, because an event that means nothing to the engine leaves this method
  // early. The flag stays set until the next Show uses it up.
  if (LosesShownPicture(event)) redrawWhole_ = true;
  SyncScreenSize();
  const SDL_Point pixels = target_->PixelSize();
  float pixelsPerPoint = 1;
  if (SDL_Window* window = target_->Window()) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // Window sizes come in points, drawing in pixels: a 1280 point window with a 2560 pixel
    // picture gives 2. A width of 0 keeps the factor 1 and avoids dividing by zero.
    if (width > 0) pixelsPerPoint = static_cast<float>(pixels.x) / static_cast<float>(width);
  }
  const auto translated =
      input_.Translate(event, pixelsPerPoint, {static_cast<float>(pixels.x), static_cast<float>(pixels.y)});
  if (!translated) return;
  // Quitting only sets a flag that nothing here clears again; the event still reaches the engine
  // like the others.
  if (translated->kind == FrontEndEvent::Kind::Quit) quit_ = true;
  Deliver(*translated, engine_);
}

void VideoFrontEnd::StartFrame() {
  SyncScreenSize();
  textures_->NextFrame();
  texts_->NextFrame();
}

std::vector<DrawCall> VideoFrontEnd::RecordScenes() {
  std::vector<DrawCall> calls;
  FrameRecording recording(target_->GetRenderer(), calls);
  DrawScenes(engine_, target_->GetRenderer(), *textures_, *texts_);
  return calls;
}

void VideoFrontEnd::Show(std::vector<DrawCall> calls, bool whole) {
  // Frames on the accelerated renderer start from nothing known.
  whole = whole || redrawWhole_ || target_->GetKind() == RendererKind::Accelerated;
  redrawWhole_ = false;
  const SDL_Point size = target_->PixelSize();
  lastDrawn_ = screen_.Paint(target_->GetRenderer(), target_->Pixels(), std::move(calls), size, whole);
  if (!target_->Window()) return;  // an offscreen picture is never shown
  // Added to rather than replaced, since Draw may run several times before a present and each
  // run's changes are still owed to the window. With 65 or more rectangles the list shrinks to one
  // covering the picture.
  unshown_.insert(unshown_.end(), lastDrawn_.begin(), lastDrawn_.end());
  // Frames drawn and not shown: past a few rectangles, showing all of it costs less.
  if (unshown_.size() > kMostUnshownRects) unshown_ = {SDL_Rect{0, 0, size.x, size.y}};
}

// The first recording also finds out which textures the scenes need. When EndBatch reports that it
// made some, that recording is out of date and is replaced, so the frame is painted once, from
// complete calls.
void VideoFrontEnd::Paint(bool whole) {
  StartFrame();
  textures_->BeginBatch();
  std::vector<DrawCall> calls = RecordScenes();
  // What the frame lacked is made at the end of its batch, and the frame drawn again with it.
  if (textures_->EndBatch()) calls = RecordScenes();
  Show(std::move(calls), whole);
}

void VideoFrontEnd::PaintFirstPicture() {
  StartFrame();
  textures_->BeginBatch();
  RecordScenes();
  SDL_Texture* background = textures_->EndBatchWithLargestOnly(firstPictures_ ? &*firstPictures_ : nullptr);
  // The second recording runs in a batch of its own, so what is still missing is gathered and then
  // dropped instead of being made now.
  textures_->BeginBatch();
  std::vector<DrawCall> calls = RecordScenes();
  textures_->DropBatch();
  // Up to the picture's last copy: what lies over it waits for the rest of its frame.
  const auto last =
      std::find_if(calls.rbegin(), calls.rend(), [&](const DrawCall& call) { return call.texture == background; });
  // `last` is a reverse iterator, so its base is the element just after the call found. With five
  // calls and the background at index 2, indices 3 and 4 go and three calls remain. Without a
  // background, or when no call uses it, all calls are kept.
  if (background && last != calls.rend()) calls.erase(last.base(), calls.end());
  Show(std::move(calls), true);
}

void VideoFrontEnd::Draw() { Paint(false); }

void VideoFrontEnd::DrawWhole() { Paint(true); }

void VideoFrontEnd::DrawFrame() {
  if (target_->Window() && !shownAny_)
    PaintFirstPicture();
  else
    Draw();
  shownAny_ = true;
  // Empty when the frame equalled the one before, and offscreen too, because Show returns before
  // adding anything there.
  if (unshown_.empty()) return;
  target_->Present(unshown_);
  unshown_.clear();
}

bool VideoFrontEnd::SaveScreenshot(const std::filesystem::path& file) {
  DrawWhole();
  const SurfacePtr pixels = target_->ReadPixels();
  if (!pixels || IMG_SavePNG(pixels.get(), file.string().c_str()) != 0) {
    Log("Screenshot " + file.string() + " was not written: " + SDL_GetError());
    return false;
  }
  return true;
}

bool VideoFrontEnd::ResizeOffscreen(int width, int height) {
  // Textures must not outlive a renderer the resize may replace. The painters are made again even
  // when the resize fails, so they are never left null; references taken earlier from Textures()
  // or Texts() are invalid afterwards.
  texts_.reset();
  textures_.reset();
  const bool resized = target_->ResizeOffscreen(width, height);
  MakePainters();
  SyncScreenSize();
  return resized;
}

}  // namespace qe
