// On the software renderer a frame is drawn only where it differs from the last one: pixels put on
// the picture by hand stay until something is drawn over them, and what is drawn is what a whole
// frame shows.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "engine/render/camera.h"
#include "offscreen_fixture.h"

namespace qe {
namespace {

class IncrementalDrawingTest : public OffscreenTest {
 protected:
  // A mark put on the picture by hand, at the top-left corner, away from what the scene draws.
  void Mark() {
    SDL_Renderer* renderer = video_->Target().GetRenderer();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    const SDL_Rect corner{0, 0, 4, 4};
    SDL_RenderFillRect(renderer, &corner);
  }
  bool Marked(SDL_Surface* pixels) { return PixelAt(pixels, 1, 1) == kWhite; }

  // The scene drawn whole by a front end of its own.
  SurfacePtr DrawnWhole() {
    VideoOptions options;
    options.headless = true;
    options.width = 200;
    options.height = 200;
    auto other = VideoFrontEnd::Open(engine_, options);
    EXPECT_TRUE(other);
    (*other)->DrawWhole();
    return (*other)->Target().ReadPixels();
  }

  static bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    for (int y = 0; y < a->h; ++y)
      for (int x = 0; x < a->w; ++x)
        if (x >= 4 || y >= 4)
          if (PixelAt(a, x, y) != PixelAt(b, x, y)) return false;
    return true;
  }
};

TEST_F(IncrementalDrawingTest, AStillSceneIsNotDrawnAgainAndAChangeOnlyWhereItIs) {
  SpriteRenderer* square = AddSprite("square", FixtureSprite("square.svg"), {1, 0, 0});
  AddSprite("band", FixtureSprite("top_band.svg", {3, 3}), {0, 0, 1, 0.5f}, "Default", 1);
  Drawn();
  Mark();
  EXPECT_TRUE(Marked(Drawn().get())) << "a still frame drew over the mark";

  square->GetTransform().SetPosition({1.5f, -1, 0});
  square->color = {0, 1, 0};
  const SurfacePtr moved = Drawn();
  EXPECT_TRUE(Marked(moved.get())) << "a change far from the mark drew over it";
  EXPECT_TRUE(SamePixels(moved.get(), DrawnWhole().get()));

  square->GetGameObject().SetActive(false);
  const SurfacePtr hidden = Drawn();
  EXPECT_TRUE(SamePixels(hidden.get(), DrawnWhole().get()));

  video_->DrawWhole();
  EXPECT_FALSE(Marked(video_->Target().ReadPixels().get())) << "a whole frame left the mark";
}

TEST_F(IncrementalDrawingTest, ScreenshotsAreOfTheWholeFrame) {
  AddSprite("square", FixtureSprite("square.svg"), {1, 0, 0});
  Drawn();
  Mark();
  const std::string file = ::testing::TempDir() + "incremental-drawing-screenshot.png";
  ASSERT_TRUE(video_->SaveScreenshot(file));
  const SurfacePtr saved(IMG_Load(file.c_str()));
  ASSERT_TRUE(saved);
  const SurfacePtr readable(SDL_ConvertSurfaceFormat(saved.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  EXPECT_FALSE(Marked(readable.get()));
}

long long DrawnPixels(const VideoFrontEnd& video) {
  long long pixels = 0;
  for (const SDL_Rect& r : video.LastDrawn()) pixels += static_cast<long long>(r.w) * r.h;
  return pixels;
}

TEST_F(IncrementalDrawingTest, AWindowThatLostItsPictureIsDrawnWhole) {
  AddSprite("square", FixtureSprite("square.svg"), {1, 0, 0});
  Drawn();
  Drawn();
  EXPECT_EQ(DrawnPixels(*video_), 0) << "a still frame drew something";
  for (const Uint8 lost : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_RESTORED}) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = lost;
    video_->HandleEvent(event);
    Drawn();
    EXPECT_EQ(DrawnPixels(*video_), 200 * 200) << "after window event " << static_cast<int>(lost);
    Drawn();
    EXPECT_EQ(DrawnPixels(*video_), 0) << "the frame after window event " << static_cast<int>(lost);
  }
}

TEST_F(IncrementalDrawingTest, TheBackgroundColourRedrawsEverything) {
  AddSprite("square", FixtureSprite("square.svg"), {1, 0, 0});
  Drawn();
  Mark();
  Camera::Main(engine_).backgroundColor = {0, 1, 0};
  const SurfacePtr pixels = Drawn();
  EXPECT_EQ(PixelAt(pixels.get(), 1, 1), kGreen);
}

}  // namespace
}  // namespace qe
