// Pictures without a transparent pixel are noted when rasterised and copied unblended under an
// opaque tint; anything else still blends.
#include "engine/video/opaque_pictures.h"

#include <gtest/gtest.h>

#include "offscreen_fixture.h"

namespace qe {
namespace {

// One picture to judge: the surface is filled with alpha 255, then its last pixel alone gets
// `alphaOfOnePixel`, so `opaque` hangs on that pixel.
struct SurfaceCase {
  const char* name;
  Uint32 format;
  Uint8 alphaOfOnePixel;
  bool opaque;
};

class EveryPixelOpaqueTest : public ::testing::TestWithParam<SurfaceCase> {};

TEST_P(EveryPixelOpaqueTest, TellsPicturesWithoutTransparency) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, GetParam().format));
  SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 10, 20, 30, 255));
  // On a 7 by 5 surface {6, 4} is the bottom right pixel, so a scan that stops a row or a column
  // early would miss it.
  const SDL_Rect lastPixel{6, 4, 1, 1};
  SDL_FillRect(surface.get(), &lastPixel, SDL_MapRGBA(surface->format, 10, 20, 30, GetParam().alphaOfOnePixel));
  EXPECT_EQ(EveryPixelOpaque(surface.get()), GetParam().opaque);
}

// An alpha of 254 already counts as transparent. RGB888 has no alpha bits, so the 0 given for it
// is dropped by SDL_MapRGBA and the picture is opaque all the same.
INSTANTIATE_TEST_SUITE_P(Cases, EveryPixelOpaqueTest,
                         ::testing::Values(SurfaceCase{"opaque", SDL_PIXELFORMAT_ARGB8888, 255, true},
                                           SurfaceCase{"one_pixel_a_hair_transparent", SDL_PIXELFORMAT_ARGB8888, 254,
                                                       false},
                                           SurfaceCase{"alpha_first_in_memory", SDL_PIXELFORMAT_RGBA8888, 0, false},
                                           SurfaceCase{"no_alpha_at_all", SDL_PIXELFORMAT_RGB888, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

using OpaqueCopyTest = OffscreenTest;

TEST_F(OpaqueCopyTest, RasterisedPicturesAreMarkedOnlyWhenNoPixelIsTransparent) {
  EXPECT_TRUE(IsMarkedOpaque(video_->Textures().Get(*FixtureSprite("square.svg"), {20, 20})));
  EXPECT_FALSE(IsMarkedOpaque(video_->Textures().Get(*FixtureSprite("top_band.svg"), {20, 20})));
}

// A tint for the upper of two squares, the centre pixel it should give, and the blend mode its
// texture should be left with.
struct TintCase {
  const char* name;
  Color tint;
  Rgb expected;  // over red
  SDL_BlendMode copiedWith;
};

class OpaqueTintTest : public OpaqueCopyTest, public ::testing::WithParamInterface<TintCase> {};

// The upper square is 2 units, so 40 pixels wide, and both squares are centred on pixel (100,
// 100), which therefore shows the tint over red.
TEST_P(OpaqueTintTest, AnOpaquePictureIsCopiedUnblendedOnlyUnderAnOpaqueTint) {
  AddSprite("below", FixtureSprite("square.svg"), Color{1, 0, 0, 1}, "Default", 0);
  SpriteRenderer* above = AddSprite("above", FixtureSprite("square.svg", {2, 2}), GetParam().tint, "Default", 1);
  const Rgb centre = PixelAt(Drawn().get(), 100, 100);
  // Half blue over red comes to 127.5 in both channels, which may round either way, so the colour
  // is compared with a tolerance.
  EXPECT_TRUE(Near(centre, GetParam().expected)) << centre;
  SDL_BlendMode blend = SDL_BLENDMODE_INVALID;
  // Drawing leaves its blend mode on the cached texture. The size must be the {40, 40} the draw
  // used, since another size is another texture; the lower square has its own at {20, 20}.
  SDL_GetTextureBlendMode(video_->Textures().Get(*above->sprite, {40, 40}), &blend);
  EXPECT_EQ(blend, GetParam().copiedWith);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpaqueTintTest,
    ::testing::Values(TintCase{"white", Color{1, 1, 1, 1}, kWhite, SDL_BLENDMODE_NONE},
                      TintCase{"opaque_colour", Color{0, 0, 1, 1}, kBlue, SDL_BLENDMODE_NONE},
                      TintCase{"half_transparent", Color{0, 0, 1, 0.5f}, {128, 0, 128}, SDL_BLENDMODE_BLEND}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qe
