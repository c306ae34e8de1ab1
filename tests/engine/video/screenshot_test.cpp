/*
 * Saves drawn frames as PNG files, from the offscreen picture and from a window on the dummy
 * driver, and loads them back to check size and colours. The choice of renderer is tested without
 * drawing: files placed in a temporary folder decide whether HardwareGpuPresent finds a render
 * device. The window test also posts a quit event to see PumpEvents report the end.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <utility>

#include "dummy_window.h"
#include "engine/video/renderer_choice.h"
#include "offscreen_fixture.h"

namespace qe {
namespace {

using ScreenshotTest = OffscreenTest;

TEST_F(ScreenshotTest, WritesTheDrawnFrameAsAPngOfTheScreenSize) {
  // The view stays 10 units high, so 90 pixels make 9 per unit: the red square covers about 9
  // pixels around (80, 45), and (5, 5) is background.
  ASSERT_TRUE(video_->ResizeOffscreen(160, 90));
  AddSprite("red", FixtureSprite("square.svg"), Color{1, 0, 0});
  video_->DrawFrame();
  const std::string file = ::testing::TempDir() + "video_screenshot.png";
  // A file left by an earlier run would otherwise be read back as if this one had written it.
  std::filesystem::remove(file);
  ASSERT_TRUE(video_->SaveScreenshot(file));
  SurfacePtr read(IMG_Load(file.c_str()));
  ASSERT_TRUE(read) << IMG_GetError();
  EXPECT_EQ(read->w, 160);
  EXPECT_EQ(read->h, 90);
  // IMG_Load picks a format to suit the file, which may have 3 bytes per pixel, while PixelAt
  // reads 32-bit pixels.
  SurfacePtr pixels(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  EXPECT_EQ(PixelAt(pixels.get(), 80, 45), kRed);
  EXPECT_EQ(PixelAt(pixels.get(), 5, 5), kBlack);
}

TEST_F(ScreenshotTest, AnUnwritableFileIsReportedNotFatal) {
  EXPECT_FALSE(video_->SaveScreenshot(::testing::TempDir() + "no-such-folder/shot.png"));
}

TEST(RendererChoiceTest, AcceleratedOnlyWithARenderDevice) {
  const std::filesystem::path dri = std::filesystem::path(::testing::TempDir()) / "video_dri";
  // A `renderD128` left by an earlier run would make the first two checks fail.
  std::filesystem::remove_all(dri);
  std::filesystem::create_directories(dri);
  EXPECT_FALSE(HardwareGpuPresent(dri));
  std::FILE* card = std::fopen((dri / "card0").c_str(), "w");  // a display controller alone renders nothing
  ASSERT_TRUE(card);
  std::fclose(card);
  EXPECT_FALSE(HardwareGpuPresent(dri));
  // `card0` is still there, so the change from false to true is owed to the render node alone.
  std::FILE* node = std::fopen((dri / "renderD128").c_str(), "w");
  ASSERT_TRUE(node);
  std::fclose(node);
  EXPECT_TRUE(HardwareGpuPresent(dri));
  EXPECT_FALSE(HardwareGpuPresent(dri / "missing"));
  EXPECT_EQ(ChooseRenderer(true), RendererKind::Accelerated);
  EXPECT_EQ(ChooseRenderer(false), RendererKind::Framebuffer);
}

// SDL's "dummy" video driver gives a real window path with no display.
TEST(WindowTest, WindowOnTheDummyDriverKeepsTheScreenSizeAndTakesScreenshots) {
  Engine engine;
  auto opened = OpenDummyWindow(engine);
  ASSERT_TRUE(opened) << opened.Message();
  // Declared after the engine, so it is destroyed before it.
  const std::unique_ptr<VideoFrontEnd> video = std::move(*opened);
  ASSERT_TRUE(video->Target().Window());
  EXPECT_EQ(engine.Screen().width, 320);
  EXPECT_EQ(engine.Screen().height, 240);
  EXPECT_TRUE(video->PumpEvents());
  video->DrawFrame();
  const std::string file = ::testing::TempDir() + "video_window_screenshot.png";
  ASSERT_TRUE(video->SaveScreenshot(file));
  SurfacePtr read(IMG_Load(file.c_str()));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->w, 320);

  // The queue is shared by the process, so the event pushed here is met by the next PumpEvents,
  // whose false tells the caller to stop.
  SDL_Event close{};
  close.type = SDL_QUIT;
  SDL_PushEvent(&close);
  EXPECT_FALSE(video->PumpEvents());
}

}  // namespace
}  // namespace qe
