// A stretched copy drawn from its kept picture gives, clipped to any rectangle, exactly the pixels
// of SDL's own stretched copy drawn whole; only copies seen in the frame before are kept, copies SDL
// draws another way are left to it, and pictures go with their texture or when unused.
#include "engine/video/stretched_copies.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/video/draw_calls.h"
#include "engine/video/sdl_handles.h"

namespace qe {
namespace {

constexpr int kWidth = 200, kHeight = 150;

// The pitch counts bytes and may include padding, so the row offset is added to a byte pointer
// before the cast to 32-bit pixels. It holds only for four-byte formats and for y inside the
// surface.
Uint32* Row(SDL_Surface* surface, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
}

// A software renderer on a picture of the given format, filled with an opaque pattern.
struct Screen {
  explicit Screen(Uint32 format) {
    // The surface has to exist first, since the software renderer draws straight into its pixels.
    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, format));
    // The casts wrap at 256, so x = 100 gives red 300 - 256 = 44. Two screens of one format start
    // out identical, so a later difference can only come from what was drawn on them.
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        Row(surface.get(), y)[x] = SDL_MapRGBA(surface->format, static_cast<Uint8>(x * 3), static_cast<Uint8>(y * 7),
                                               static_cast<Uint8>(x ^ y), 255);
    renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
  }
  // Both screens must have the same format, because raw bytes are compared. Only kWidth * 4 bytes
  // of a row count, which leaves out padding at its end.
  bool SamePixels(const Screen& other) {
    // SDL may queue render commands; without the flush the surfaces could still lack the copies
    // under test.
    SDL_RenderFlush(renderer.get());
    SDL_RenderFlush(other.renderer.get());
    for (int y = 0; y < kHeight; ++y)
      if (std::memcmp(Row(surface.get(), y), Row(other.surface.get(), y), kWidth * 4) != 0) return false;
    return true;
  }
  // Declared before the renderer so that it is destroyed after it: the renderer draws into this
  // surface but does not own it.
  SurfacePtr surface;
  RendererPtr renderer;
};

// A 37 × 29 picture in `format` whose alpha takes every kind of value: transparent, opaque, between.
TexturePtr Picture(SDL_Renderer* renderer, Uint32 format) {
  SurfacePtr art(SDL_CreateRGBSurfaceWithFormat(0, 37, 29, 32, format));
  // The fixed seed makes each call with the same format produce the same picture. The comparison
  // needs that, since a texture belongs to one renderer and each screen therefore gets its own.
  Uint32 noise = 12345;
  for (int y = 0; y < art->h; ++y)
    for (int x = 0; x < art->w; ++x) {
      // Unsigned arithmetic wraps at 32 bits by definition, so the sequence is the same on every
      // platform.
      noise = noise * 1103515245u + 12345u;
      // Columns 0 to 5 are transparent and 31 to 36 opaque; those between take the top byte of the
      // noise.
      const Uint8 alpha = x < 6 ? 0 : x > 30 ? 255 : static_cast<Uint8>(noise >> 24);
      Row(art.get(), y)[x] = SDL_MapRGBA(art->format, static_cast<Uint8>(noise >> 8), static_cast<Uint8>(noise >> 16),
                                         static_cast<Uint8>(x * 7 + y), alpha);
    }
  // The texture receives its own copy of the pixels, so the surface can be freed on return.
  return TexturePtr(SDL_CreateTextureFromSurface(renderer, art.get()));
}

// Builds a draw call by recording a copy instead of drawing it, which is why null can stand in for
// the renderer. The tint and blend mode are set on the texture first and stay on it afterwards,
// until the next call for that texture replaces them.
DrawCall Stretched(SDL_Texture* texture, const SDL_Rect* part, SDL_FRect dest, SDL_Color tint) {
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  std::vector<DrawCall> calls;
  {
    // The inner scope destroys the recording before the recorded calls are read below.
    FrameRecording recording(nullptr, calls);
    CopyTexture(nullptr, texture, part, dest);
  }
  return calls.front();
}

struct StretchCase {
  const char* name;
  Uint32 pictureFormat, screenFormat;
  bool part;  // a part of the picture, not all of it
  // Mostly fractional, so that the way SDL brings a destination to whole pixels is compared too.
  SDL_FRect dest;
  SDL_Color tint;
};

class StretchedCopiesMatch : public ::testing::TestWithParam<StretchCase> {};

// One screen gets SDL's whole copy, the other the kept picture drawn piece by piece; equal pixels
// at the end show that clipping does not shift the sampling or change the blending.
TEST_P(StretchedCopiesMatch, AKeptPictureClippedAnywhereGivesSdlsWholeCopy) {
  const StretchCase& c = GetParam();
  Screen bySdl(c.screenFormat), kept(c.screenFormat);
  const TexturePtr sdlPicture = Picture(bySdl.renderer.get(), c.pictureFormat);
  const TexturePtr keptPicture = Picture(kept.renderer.get(), c.pictureFormat);
  // Covers picture columns 3 to 32, so even a part includes transparent, mixed and opaque columns.
  const SDL_Rect part{3, 2, 30, 25};
  const DrawCall sdlCall = Stretched(sdlPicture.get(), c.part ? &part : nullptr, c.dest, c.tint);
  const DrawCall keptCall = Stretched(keptPicture.get(), c.part ? &part : nullptr, c.dest, c.tint);
  // Guards the case itself: a destination that needed no scaling would not exercise the stretched
  // path.
  ASSERT_TRUE(IsScaledCopy(sdlCall));
  Execute(sdlCall, bySdl.renderer.get());

  StretchedCopies copies;
  // The first Prepare only notes the call and yields no picture. NextFrame then makes that
  // sighting the frame before, which the second Prepare needs to return one.
  EXPECT_EQ(copies.Prepare(keptCall, kept.renderer.get(), *kept.surface), nullptr) << "seen for the first time";
  copies.NextFrame();
  const SDL_Surface* picture = copies.Prepare(keptCall, kept.renderer.get(), *kept.surface);
  // Fatal on failure, because the picture is dereferenced in the loop below.
  ASSERT_NE(picture, nullptr);
  // In pieces that cut the copy across and along at odd places, and one that misses it.
  for (const SDL_Rect& clip : {SDL_Rect{0, 0, kWidth, 41}, SDL_Rect{0, 41, 77, kHeight}, SDL_Rect{77, 41, 300, 13},
                               SDL_Rect{77, 54, kWidth, kHeight}, SDL_Rect{190, 140, 5, 5}})
    StretchedCopies::Draw(keptCall, *picture, kept.renderer.get(), *kept.surface, clip);
  // The first four pieces tile the screen without overlap: rows 0 to 40, then columns 0 to 76
  // below them, then columns from 77 in rows 41 to 53 and from row 54. Overlap would blend
  // translucent pixels twice. Some pieces reach past the screen, such as 77 + 300 = 377 columns.
  EXPECT_TRUE(kept.SamePixels(bySdl));
}

INSTANTIATE_TEST_SUITE_P(Cases, StretchedCopiesMatch,
                         ::testing::Values(StretchCase{"grown",
                                                       SDL_PIXELFORMAT_ARGB8888,
                                                       SDL_PIXELFORMAT_ARGB8888,
                                                       false,
                                                       {20.6f, 10.2f, 91.3f, 70.8f},
                                                       {255, 255, 255, 255}},
                                           StretchCase{"shrunk_part_tinted",
                                                       SDL_PIXELFORMAT_ARGB8888,
                                                       SDL_PIXELFORMAT_ARGB8888,
                                                       true,
                                                       {50, 60, 21.5f, 17.9f},
                                                       {200, 90, 255, 255}},
                                           StretchCase{"faded",
                                                       SDL_PIXELFORMAT_ARGB8888,
                                                       SDL_PIXELFORMAT_ARGB8888,
                                                       false,
                                                       {0.4f, 0, 38.9f, 29.5f},
                                                       {255, 255, 255, 120}},
                                           StretchCase{"other_channel_order",
                                                       SDL_PIXELFORMAT_ABGR8888,
                                                       SDL_PIXELFORMAT_ARGB8888,
                                                       true,
                                                       {70, 30, 60.2f, 101},
                                                       {255, 140, 40, 230}},
                                           StretchCase{"window_without_alpha",
                                                       SDL_PIXELFORMAT_ARGB8888,
                                                       SDL_PIXELFORMAT_RGB888,
                                                       false,
                                                       {100.7f, 49.1f, 98.4f, 100.6f},
                                                       {255, 255, 255, 255}},
                                           StretchCase{"window_without_alpha_tinted",
                                                       SDL_PIXELFORMAT_ABGR8888,
                                                       SDL_PIXELFORMAT_RGB888,
                                                       true,
                                                       {10, 10, 44, 33},
                                                       {90, 255, 200, 200}}),
                         [](const ::testing::TestParamInfo<StretchCase>& info) {
                           // GoogleTest puts this into the test's name, so the names must be
                           // unique and hold only letters, digits and underscores.
                           return std::string(info.param.name);
                         });

class StretchedCopiesTest : public ::testing::Test {
 protected:
  // The order of these members matters: the picture is made with this screen's renderer, and it
  // must be destroyed before that renderer is.
  Screen screen_{SDL_PIXELFORMAT_ARGB8888};
  TexturePtr picture_ = Picture(screen_.renderer.get(), SDL_PIXELFORMAT_ARGB8888);
  StretchedCopies copies_;

  // Whether the call is drawn from a kept picture when it was drawn in the frame before too.
  bool KeptOnSecondFrame(const DrawCall& call) {
    // The first result is ignored on purpose. On return the second frame is still current, so
    // further Prepare calls in a test belong to the same frame as the last one here.
    copies_.Prepare(call, screen_.renderer.get(), *screen_.surface);
    copies_.NextFrame();
    return copies_.Prepare(call, screen_.renderer.get(), *screen_.surface) != nullptr;
  }
};

TEST_F(StretchedCopiesTest, CopiesSdlDrawsAnotherWayAreLeftToIt) {
  const SDL_Color white{255, 255, 255, 255};
  EXPECT_FALSE(KeptOnSecondFrame(Stretched(picture_.get(), nullptr, {-3, 10, 50, 40}, white))) << "over the edge";
  // 180 + 50 = 230 passes the right edge at 200, as -3 passes the left one above.
  EXPECT_FALSE(KeptOnSecondFrame(Stretched(picture_.get(), nullptr, {180, 10, 50, 40}, white))) << "over the edge";
  // Stretched always sets blending, so the mode is changed in the recorded call instead.
  DrawCall unblended = Stretched(picture_.get(), nullptr, {10, 10, 50, 40}, white);
  unblended.blend = SDL_BLENDMODE_NONE;
  EXPECT_FALSE(KeptOnSecondFrame(unblended));
  // Refusing a picture is not enough: none of the three calls may leave an entry behind either.
  EXPECT_EQ(copies_.Size(), 0u);
}

TEST_F(StretchedCopiesTest, AKeptPictureServesTheSameSizeAnywhereAndGoesWhenUnusedOrWithItsTexture) {
  const SDL_Color white{255, 255, 255, 255};
  ASSERT_TRUE(KeptOnSecondFrame(Stretched(picture_.get(), nullptr, {10, 10, 50, 40}, white)));
  // Fractions are cut, not rounded: width 50.7 counts as 50 and finds the kept picture, whereas 51
  // is a new size in the next check. The position plays no part in the match.
  EXPECT_NE(copies_.Prepare(Stretched(picture_.get(), nullptr, {120.5f, 90, 50.7f, 40}, white), screen_.renderer.get(),
                            *screen_.surface),
            nullptr)
      << "moved, the same size on whole pixels";
  EXPECT_EQ(copies_.Prepare(Stretched(picture_.get(), nullptr, {10, 10, 51, 40}, white), screen_.renderer.get(),
                            *screen_.surface),
            nullptr)
      << "another size";
  // Runs kKeepFrames + 1 times, as the bound is included, so the picture has outlived its
  // allowance by the end.
  for (std::int64_t frame = 0; frame <= StretchedCopies::kKeepFrames; ++frame) copies_.NextFrame();
  EXPECT_EQ(copies_.Size(), 0u) << "unused for kKeepFrames frames";

  ASSERT_TRUE(KeptOnSecondFrame(Stretched(picture_.get(), nullptr, {10, 10, 50, 40}, white)));
  // The texture goes while its picture is kept; the entry is expected to disappear at the next
  // NextFrame, not at the moment of destruction.
  picture_.reset();
  copies_.NextFrame();
  EXPECT_EQ(copies_.Size(), 0u) << "its texture was destroyed";
}

}  // namespace
}  // namespace qe
