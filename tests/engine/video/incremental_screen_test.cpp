// Frames drawn over the last one only where they differ give the very pixels of the frame drawn
// whole, draw nothing when nothing changed, and draw little when little changed.
#include "engine/video/incremental_screen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "engine/video/draw_calls.h"
#include "engine/video/retired_textures.h"
#include "engine/video/sdl_handles.h"

namespace qe {
namespace {

constexpr SDL_Point kScreen{160, 100};

// A frame: the screen's drawing calls on a renderer, given a picture to copy.
using Frame = std::function<void(SDL_Renderer*, SDL_Texture*)>;

// A surface with a software renderer on it, a picture to copy and the screen under test. Tests use
// them in pairs, one painted over its last frame and one painted whole, and compare the surfaces.
struct Target {
  Target() {
    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, kScreen.x, kScreen.y, 32, SDL_PIXELFORMAT_ARGB8888));
    renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
    SurfacePtr art(SDL_CreateRGBSurfaceWithFormat(0, 23, 17, 32, SDL_PIXELFORMAT_ARGB8888));
    // Colour and alpha vary from pixel to pixel, so a copy drawn one pixel off shows in the
    // comparison. The values stay within a byte: at x = 22 red is 242 and alpha 236.
    for (int y = 0; y < art->h; ++y)
      for (int x = 0; x < art->w; ++x)
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(art->pixels) + y * art->pitch)[x] =
            SDL_MapRGBA(art->format, static_cast<Uint8>(x * 11), static_cast<Uint8>(y * 15),
                        static_cast<Uint8>(200 - x * 3), static_cast<Uint8>(60 + x * 8));
    picture.reset(SDL_CreateTextureFromSurface(renderer.get(), art.get()));
  }
  // Draws the frame through the screen; what it drew again.
  std::vector<SDL_Rect> Paint(const Frame& frame, bool whole = false) {
    std::vector<DrawCall> calls;
    {
      // The recording refers to the list of calls, so its block closes before the list is moved
      // into Paint.
      FrameRecording recording(renderer.get(), calls);
      frame(renderer.get(), picture.get());
    }
    std::vector<SDL_Rect> drawn = screen.Paint(renderer.get(), surface.get(), std::move(calls), kScreen, whole);
    // SDL may hold drawing commands back in a batch; the flush puts them into the surface before a
    // test reads its pixels.
    SDL_RenderFlush(renderer.get());
    return drawn;
  }
  // Rows are compared one at a time, 160 × 4 bytes each, because the pitch may be longer than the
  // visible row.
  bool SamePixels(const Target& other) const {
    for (int y = 0; y < kScreen.y; ++y)
      if (std::memcmp(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch,
                      static_cast<const Uint8*>(other.surface->pixels) + y * other.surface->pitch, kScreen.x * 4) != 0)
        return false;
    return true;
  }

  // Members are destroyed from the last to the first: the texture has to go before the renderer it
  // belongs to, and the renderer before the surface it draws into.
  SurfacePtr surface;
  RendererPtr renderer;
  TexturePtr picture;
  IncrementalScreen screen;
};

// Overlapping rectangles count twice, so the sum is the number of pixels covered only when they
// are disjoint.
long long Area(const std::vector<SDL_Rect>& rects) {
  long long area = 0;
  for (const SDL_Rect& r : rects) area += static_cast<long long>(r.w) * r.h;
  return area;
}

// Blend mode, colour and alpha are kept by the texture between copies, so each copy sets them all;
// otherwise a tint would leak into the next one.
void Copy(SDL_Renderer* renderer, SDL_Texture* picture, SDL_FRect dest, Uint8 alpha = 255, Uint8 green = 255) {
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(picture, 255, green, 255);
  SDL_SetTextureAlphaMod(picture, alpha);
  CopyTexture(renderer, picture, nullptr, dest);
}

// A scene of a background, a band, a few copies (one stretched over much of the screen), a turned one.
Frame Scene(float boxX = 20, SDL_Color band = {200, 40, 90, 160}, Uint8 tint = 255, bool swap = false,
            bool extra = false, SDL_Color background = {30, 90, 160, 255}) {
  // Captures by value, since the frame is called after Scene has returned.
  return [=](SDL_Renderer* r, SDL_Texture* picture) {
    ClearScreen(r, background);
    FillRect(r, {5.5f, 60.25f, 150, 12}, band, SDL_BLENDMODE_BLEND);
    Copy(r, picture, {30.3f, 8, 97.6f, 43.2f}, 200);  // stretched
    // The boxes overlap at x 30..43, y 26..37 by default, so there the order of the copies
    // matters. After the swap the copy at full alpha lies at 30,26 and the one at 180 at 20,20.
    SDL_FRect first{boxX, 20, 23, 17}, second{boxX + 10, 26, 23, 17};
    if (swap) std::swap(first, second);
    Copy(r, picture, first, 255, tint);
    Copy(r, picture, second, 180);
    if (extra) Copy(r, picture, {120, 70, 23, 17});
    // Only the alpha is set here; blend mode and colour are those the last Copy left on the
    // picture.
    SDL_SetTextureAlphaMod(picture, 230);
    CopyTextureTurned(r, picture, nullptr, {100, 40, 23, 17}, 31.5, SDL_FLIP_NONE);
  };
}

TEST(IncrementalScreenTest, EachFrameIsTheFrameDrawnWhole) {
  enum class Drawn { Nothing, Part, Whole };
  const struct {
    const char* name;
    Frame after;
    Drawn drawn;
  } cases[] = {
      {"nothing changed", Scene(), Drawn::Nothing},
      {"a copy moved under the stretched one", Scene(40), Drawn::Part},
      {"a copy moved by a fraction of a pixel", Scene(20.4f), Drawn::Part},
      {"the band's colour", Scene(20, {10, 200, 90, 100}), Drawn::Part},
      {"a copy's tint", Scene(20, {200, 40, 90, 160}, 90), Drawn::Part},
      {"two overlapping copies swapped in the order", Scene(20, {200, 40, 90, 160}, 255, true), Drawn::Part},
      {"a copy came", Scene(20, {200, 40, 90, 160}, 255, false, true), Drawn::Part},
      {"the background", Scene(20, {200, 40, 90, 160}, 255, false, false, {0, 0, 0, 255}), Drawn::Whole},
  };
  // A fresh pair for each case. The whole target never sees the earlier frame, so anything left
  // over from it in the other one breaks the match.
  for (const auto& c : cases) {
    Target incremental, whole;
    incremental.Paint(Scene());
    const std::vector<SDL_Rect> drawn = incremental.Paint(c.after);
    whole.Paint(c.after, true);
    EXPECT_TRUE(incremental.SamePixels(whole)) << c.name;
    const long long area = Area(drawn), screen = static_cast<long long>(kScreen.x) * kScreen.y;
    // Equal pixels alone would also come from drawing everything each time; the area shows whether
    // work was spared.
    switch (c.drawn) {
      case Drawn::Nothing:
        EXPECT_EQ(area, 0) << c.name;
        break;
      case Drawn::Part:
        EXPECT_TRUE(area > 0 && area < screen) << c.name << ": " << area;
        break;
      case Drawn::Whole:
        EXPECT_EQ(area, screen) << c.name;
        break;
    }
  }
}

TEST(IncrementalScreenTest, ACopyGoingTakesItsPixelsWithIt) {
  Target incremental, whole;
  // The extra copy covers x 120..143, y 70..87, across the lower edge of the band, so both the
  // background and the band have to come back where it was.
  incremental.Paint(Scene(20, {200, 40, 90, 160}, 255, false, true));
  incremental.Paint(Scene());
  whole.Paint(Scene(), true);
  EXPECT_TRUE(incremental.SamePixels(whole));
}

TEST(IncrementalScreenTest, APictureMadeAgainAtTheSameAddressIsDrawnAgain) {
  Target incremental, whole;
  incremental.Paint(Scene());
  // What destroying the texture and making a new one at the freed address amounts to.
  RetiredTextures::Note(incremental.picture.get());
  const std::vector<Uint32> black(23 * 17, 0xff000000u);
  // Each target has a picture of its own, so both are painted black, or the comparison would be
  // between different scenes.
  SDL_UpdateTexture(incremental.picture.get(), nullptr, black.data(), 23 * 4);
  SDL_UpdateTexture(whole.picture.get(), nullptr, black.data(), 23 * 4);
  EXPECT_GT(Area(incremental.Paint(Scene())), 0);
  whole.Paint(Scene(), true);
  EXPECT_TRUE(incremental.SamePixels(whole));
}

TEST(IncrementalScreenTest, AfterForgettingTheWholeFrameIsDrawn) {
  Target target;
  target.Paint(Scene());
  // The same scene painted twice draws nothing the second time; only the forgetting makes it cover
  // all 160 × 100 pixels.
  target.screen.Forget();
  EXPECT_EQ(Area(target.Paint(Scene())), static_cast<long long>(kScreen.x) * kScreen.y);
}

}  // namespace
}  // namespace qe
