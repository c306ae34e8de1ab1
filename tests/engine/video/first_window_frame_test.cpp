// A window's first frame shows the scene up to its largest picture (its background), the only one
// made for it, so that something is on the screen as early as it can be; the next frame shows
// everything.
#include <gtest/gtest.h>

#include "dummy_window.h"
#include "engine/render/camera.h"
#include "engine/test_sorting_layers.h"
#include "offscreen_fixture.h"

namespace qe {
namespace {

TEST(FirstWindowFrameTest, TheBackgroundComesAFrameBeforeTheRest) {
  RegisterTestSortingLayers();
  Engine engine;
  auto opened = OpenDummyWindow(engine, 200, 200);
  ASSERT_TRUE(opened) << opened.Message();
  VideoFrontEnd& video = **opened;
  Camera::Main(engine).backgroundColor = {0, 0, 0};
  auto add = [&](const char* file, Vec2 size, Color color, int order) {
    auto* renderer = engine.CreateObject(file)->AddComponent<SpriteRenderer>();
    renderer->sprite = FixtureSprite(file, size);
    renderer->color = color;
    renderer->sortingOrder = order;
  };
  add("square.svg", {10, 10}, {0, 0, 1}, 0);   // the background: blue over the whole picture
  add("halves.svg", {2, 1}, {1, 1, 1}, 1);     // red and blue halves in the middle
  add("top_band.svg", {2, 2}, {1, 1, 1}, -1);  // under the background, hidden by it
  const int loadsBefore = video.Textures().Loads();

  video.DrawFrame();
  SurfacePtr first = video.Target().ReadPixels();
  ASSERT_TRUE(first);
  EXPECT_EQ(PixelAt(first.get(), 90, 100), kBlue) << "the picture over the background came in the first frame";
  EXPECT_EQ(video.Textures().Loads() - loadsBefore, 1);

  video.DrawFrame();
  SurfacePtr second = video.Target().ReadPixels();
  ASSERT_TRUE(second);
  EXPECT_EQ(PixelAt(second.get(), 90, 100), kRed);
  EXPECT_EQ(PixelAt(second.get(), 110, 100), kBlue);
  EXPECT_EQ(PixelAt(second.get(), 20, 20), kBlue);
}

}  // namespace
}  // namespace qe
