// What the child sees: a coloured part drawn in its paint from the table, an uncoloured one white.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "coloring_fixture.h"
#include "engine/video/video_front_end.h"

namespace QuilloryApp::ColoringGame::testing {
namespace {

TEST_F(ColoringTest, AColouredPartIsDrawnInItsTablePaint) {
  qe::VideoOptions options;
  options.width = 1920;
  options.height = 1080;
  options.headless = true;
  auto video = qe::VideoFrontEnd::Open(engine, options);
  ASSERT_TRUE(video) << video.Message();
  Open();
  // SeaBlue is selected at the start and part-b wants SeaRed.
  TapPart(Part("part-b"));  // wrong: stays white
  TapPart(Part("part-a"));
  // The paint fades in over up to 0.3 s; drawing earlier could catch a mixed colour.
  RunUntil(Now(), 0.35);
  (*video)->Draw();
  const qe::SurfacePtr pixels = (*video)->Target().ReadPixels();
  ASSERT_TRUE(pixels);

  // Reads the pixel under the part's colour child, which lies inside the part. Rows are stepped in
  // bytes by the pitch, which may exceed the visible width, and the pixel is then read as 32 bits,
  // so the surface must have four bytes per pixel.
  auto pixelAt = [&](qe::GameObject& part) {
    const qe::Vec2 at = ScreenOf(part.GetTransform().GetChild(0)->Position());
    const auto* row = static_cast<const Uint8*>(pixels->pixels) + static_cast<int>(at.y) * pixels->pitch;
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[static_cast<int>(at.x)], pixels->format, &r, &g, &b);
    return qe::Color{r / 255.0f, g / 255.0f, b / 255.0f};
  };
  // Allows two steps of 255 per channel for rounding.
  QuilloryApp::testing::ExpectNear(pixelAt(Part("part-a")), ImageColorList::GetColor(Colors::SeaBlue), 2.0f / 255);
  QuilloryApp::testing::ExpectNear(pixelAt(Part("part-b")), qe::Color::White(), 2.0f / 255);
}

}  // namespace
}  // namespace QuilloryApp::ColoringGame::testing
