/*
 * Checks when SpriteTextures rasterises a picture and when it returns one it has, by its counts of
 * loads and hits, and checks the arithmetic behind the raster sizes. A draw needs a size in pixels
 * made of the sprite's world size, its scale and the screen's pixels per unit. Scales are rounded
 * up to coarse steps, so sprites of nearly the same scale share a texture. To learn which size a
 * draw used, the tests ask Get for the expected one and see that nothing new is loaded.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera.h"
#include "engine/video/raster_size.h"
#include "offscreen_fixture.h"

namespace qe {
namespace {

using SpriteTexturesTest = OffscreenTest;

// If the query fails, as it does for a null texture, the size stays {0, 0}.
SDL_Point TextureSize(SDL_Texture* texture) {
  SDL_Point size{0, 0};
  SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
  return size;
}

TEST_F(SpriteTexturesTest, SvgIsRasterisedOncePerPixelSize) {
  SpriteTextures& textures = video_->Textures();
  const SpriteRef sprite = FixtureSprite("square.svg");
  SDL_Texture* first = textures.Get(*sprite, {20, 20});
  ASSERT_TRUE(first);
  EXPECT_EQ(TextureSize(first).x, 20);
  // The same pointer, not just an equal picture: the second Get counts as a hit and leaves the
  // loads at 1.
  EXPECT_EQ(textures.Get(*sprite, {20, 20}), first);
  EXPECT_EQ(textures.Loads(), 1);
  EXPECT_EQ(textures.Hits(), 1);

  SDL_Texture* larger = textures.Get(*sprite, {40, 40});
  ASSERT_TRUE(larger);
  EXPECT_EQ(TextureSize(larger).x, 40);
  EXPECT_EQ(textures.Loads(), 2);
}

TEST_F(SpriteTexturesTest, DrawingAgainHitsTheCacheAndANewScreenSizeRasterisesAgain) {
  SpriteRenderer* sprite = AddSprite("s", FixtureSprite("square.svg"), Color::White());
  video_->Draw();
  video_->Draw();
  EXPECT_EQ(video_->Textures().Loads(), 1);
  EXPECT_EQ(video_->Textures().Hits(), 2);  // the first frame drawn again with it, then the second

  // Twice the height: 40 pixels per world unit, so the unit square is rasterised at 40 pixels.
  ASSERT_TRUE(video_->ResizeOffscreen(400, 400));
  video_->Draw();
  // One and not two, although the square has now been rasterised at both 20 and 40 pixels: the
  // counts start afresh with the new screen size.
  EXPECT_EQ(video_->Textures().Loads(), 1);
  EXPECT_EQ(TextureSize(video_->Textures().Get(*sprite->sprite, {40, 40})).x, 40);
  EXPECT_EQ(video_->Textures().Hits(), 2);  // the drawn frame asked for exactly this size
}

TEST_F(SpriteTexturesTest, ScaledSpritesAreRasterisedAtTheNextQuarterOctave) {
  SpriteRenderer* sprite = AddSprite("s", FixtureSprite("square.svg"), Color::White());
  // At 20 pixels per unit these need 34, 36, 38 and 40 pixels. The step below 2 is about 1.68,
  // just under 1.7, so all four are rounded up to 2.
  for (float scale : {1.7f, 1.8f, 1.9f, 2.0f}) {
    sprite->GetTransform().SetLocalScale({scale, scale, 1});
    video_->Draw();
  }
  EXPECT_EQ(video_->Textures().Loads(), 1);  // all drawn from the 40-pixel rasterisation
  EXPECT_TRUE(video_->Textures().Get(*sprite->sprite, {40, 40}));
  EXPECT_EQ(video_->Textures().Loads(), 1);
  // Half scale needs 10 pixels. The 40-pixel picture is not reused for it, so this is a second
  // load.
  sprite->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
  video_->Draw();
  EXPECT_EQ(video_->Textures().Loads(), 2);
  EXPECT_TRUE(video_->Textures().Get(*sprite->sprite, {10, 10}));
  EXPECT_EQ(video_->Textures().Loads(), 2);
}

TEST_F(SpriteTexturesTest, TexturesUnusedForAWhileAreDropped) {
  SpriteTextures& textures = video_->Textures();
  const SpriteRef sprite = FixtureSprite("square.svg");
  textures.Get(*sprite, {20, 20});
  // A texture may go unused for kKeepFrames frames and still be kept; it is the frame after those
  // that drops it.
  for (int i = 0; i < SpriteTextures::kKeepFrames; ++i) textures.NextFrame();
  EXPECT_EQ(textures.Size(), 1u);
  textures.NextFrame();
  EXPECT_EQ(textures.Size(), 0u);
}

TEST_F(SpriteTexturesTest, SpritesWithoutAFileHaveNoTexture) {
  // Null is the regular answer for a sprite made in code, so whoever calls Get has to expect it.
  EXPECT_EQ(video_->Textures().Get(*MakeSprite("code", {1, 1}), {20, 20}), nullptr);
}

TEST(RasterSizeTest, RoundsUpButNotForFloatNoise) {
  EXPECT_EQ(RasterSize({100, 50}, 0.2f).x, 20);
  EXPECT_EQ(RasterSize({100, 50}, 0.2f).y, 10);
  EXPECT_EQ(RasterSize({100, 50}, 0.205f).x, 21);
  EXPECT_EQ(RasterSize({0.1f, 100}, 0.1f).x, 1);  // never empty
}

TEST(RasterSizeTest, AHugeSpriteIsRasterisedWithinTheLimitsKeepingItsShape) {
  const SDL_Point wide = RasterSize({100000, 25000}, 1);  // too wide: the side decides
  EXPECT_EQ(wide.x, kMaxRasterSide);
  EXPECT_EQ(wide.y, kMaxRasterSide / 4);
  const SDL_Point square = RasterSize({2400, 2400}, 4);  // 9600 on a side: too many pixels in all
  EXPECT_EQ(square.x, square.y);
  EXPECT_LE(static_cast<double>(square.x) * square.y, kMaxRasterPixels);
  // One pixel more on each side would come to at least 99% of the limit, so the size isn't cut
  // further than needed.
  EXPECT_GT(static_cast<double>(square.x + 1) * (square.y + 1), kMaxRasterPixels * 0.99);
  // The limits must therefore leave room for 7680 * 4320 = 33,177,600 pixels.
  EXPECT_EQ(RasterSize({7680, 4320}, 1).x, 7680);  // an 8K screen's worth is kept whole
}

// Steps are powers of 2 to a quarter, rounded up: 1.01 goes to about 1.19, 1.6 to 1.68 and 0.8 to
// 0.84. Below 0.125 the step stays there, which also gives 0, having no logarithm, a usable step.
TEST(RasterSizeTest, ScaleStepsAreQuarterOctaves) {
  EXPECT_FLOAT_EQ(ScaleStep(1), 1);
  EXPECT_FLOAT_EQ(ScaleStep(2), 2);
  EXPECT_FLOAT_EQ(ScaleStep(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(ScaleStep(1.01f), std::exp2(0.25f));
  EXPECT_FLOAT_EQ(ScaleStep(1.6f), std::exp2(0.75f));
  EXPECT_FLOAT_EQ(ScaleStep(0.8f), std::exp2(-0.25f));
  EXPECT_FLOAT_EQ(ScaleStep(0.01f), 0.125f);
  EXPECT_FLOAT_EQ(ScaleStep(0), 0.125f);
}

}  // namespace
}  // namespace qe
