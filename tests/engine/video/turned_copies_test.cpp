// Turned copies kept for the software renderer give the pixels SDL's own turned copy gives, are
// dropped when unused or when their texture goes, and stay within their memory cap.
#include "engine/video/turned_copies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/video/sdl_handles.h"

namespace qe {
namespace {

constexpr int kSide = 240;

// A software renderer drawing into a kSide × kSide picture.
class TurnedCopiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen_.reset(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888));
    renderer_.reset(SDL_CreateSoftwareRenderer(screen_.get()));
    ASSERT_TRUE(renderer_);
  }

  // A 64 × 48 picture of changing colours whose alpha runs from transparent (left) to opaque (right).
  TexturePtr Picture(Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, format));
    for (int y = 0; y < picture->h; ++y)
      for (int x = 0; x < picture->w; ++x)
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch)[x] =
            SDL_MapRGBA(picture->format, static_cast<Uint8>(x * 4), static_cast<Uint8>(y * 5),
                        static_cast<Uint8>(255 - x * 2), static_cast<Uint8>(std::min(255, x * 5)));
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_.get(), picture.get()));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture.get(), 200, 255, 120);
    SDL_SetTextureAlphaMod(texture.get(), 210);
    return texture;
  }

  // Clears the picture to a colour that shows what blends over it.
  void Clear() {
    SDL_SetRenderDrawColor(renderer_.get(), 30, 90, 160, 255);
    SDL_RenderClear(renderer_.get());
  }

  // The largest difference of any channel of any pixel between the picture and `other`.
  int LargestDifference(SDL_Surface* other) {
    SDL_RenderFlush(renderer_.get());
    int largest = 0;
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        const auto pixel = [&](SDL_Surface* s) {
          return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
        };
        const Uint32 a = pixel(screen_.get()), b = pixel(other);
        for (int shift = 0; shift < 32; shift += 8)
          largest =
              std::max(largest, std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)));
      }
    return largest;
  }

  SurfacePtr Snapshot() {
    SDL_RenderFlush(renderer_.get());
    return SurfacePtr(SDL_DuplicateSurface(screen_.get()));
  }

  SurfacePtr screen_;
  RendererPtr renderer_;
};

struct TurnCase {
  const char* name;
  SDL_Rect dest;
  double angle;
  SDL_RendererFlip flip;
  bool part;  // only a part of the picture
};

class TurnedCopiesMatch : public TurnedCopiesTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnedCopiesMatch, AKeptCopyGivesSdlsOwnTurnedPixels) {
  const TurnCase& turn = GetParam();
  TexturePtr texture = Picture();
  const SDL_Rect part{8, 4, 40, 30};
  const SDL_Rect* source = turn.part ? &part : nullptr;

  Clear();
  SDL_RenderCopyEx(renderer_.get(), texture.get(), source, &turn.dest, turn.angle, nullptr, turn.flip);
  const SurfacePtr expected = Snapshot();

  TurnedCopies copies(renderer_.get());
  copies.Draw(texture.get(), source, turn.dest, turn.angle, turn.flip);  // first seen: drawn directly
  EXPECT_EQ(copies.Size(), 0u);
  copies.NextFrame();
  Clear();
  copies.Draw(texture.get(), source, turn.dest, turn.angle, turn.flip);  // again: turned once and kept
  EXPECT_EQ(copies.Size(), 1u);
  EXPECT_LE(LargestDifference(expected.get()), 1);
  copies.NextFrame();
  Clear();
  copies.Draw(texture.get(), source, turn.dest, turn.angle, turn.flip);
  EXPECT_EQ(copies.Hits(), 1);
  EXPECT_LE(LargestDifference(expected.get()), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TurnedCopiesMatch,
    ::testing::Values(TurnCase{"tilted_side_card", {60, 70, 64, 48}, 40, SDL_FLIP_NONE, false},
                      TurnCase{"odd_angle_scaled_up", {50, 40, 131, 77}, -17.3, SDL_FLIP_NONE, false},
                      TurnCase{"scaled_down_part", {90, 100, 31, 23}, 123.25, SDL_FLIP_NONE, true},
                      TurnCase{"mirrored_upright", {20, 30, 64, 48}, 0, SDL_FLIP_HORIZONTAL, false},
                      TurnCase{"mirrored_and_turned", {100, 90, 64, 48}, 250, SDL_FLIP_VERTICAL, false},
                      TurnCase{"off_the_edge", {-30, 200, 80, 60}, 33, SDL_FLIP_NONE, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct TurningCase {
  const char* name;
  Uint32 format;
  SDL_Rect dest;
  bool part;
  SDL_RendererFlip flip;
};

class TurningPartsMatch : public TurnedCopiesTest, public ::testing::WithParamInterface<TurningCase> {};

// A part at a new angle in every frame is not kept turned; from its second frame it is turned from
// the part stretched once, and gives SDL's own pixels to the bit.
TEST_P(TurningPartsMatch, APartTurningOnIsTurnedFromItsStretchedPartWithSdlsPixels) {
  const TurningCase& turning = GetParam();
  TexturePtr texture = Picture(turning.format);
  const SDL_Rect part{8, 4, 40, 30};
  const SDL_Rect* source = turning.part ? &part : nullptr;
  TurnedCopies copies(renderer_.get());
  for (int frame = 0; frame < 3; ++frame) {
    const double angle = 20 + 7.3 * frame;
    Clear();
    SDL_RenderCopyEx(renderer_.get(), texture.get(), source, &turning.dest, angle, nullptr, turning.flip);
    const SurfacePtr expected = Snapshot();
    Clear();
    copies.Draw(texture.get(), source, turning.dest, angle, turning.flip);
    EXPECT_EQ(LargestDifference(expected.get()), 0) << "frame " << frame;
    EXPECT_EQ(copies.StretchedParts(), frame == 0 ? 0u : 1u) << "frame " << frame;
    copies.NextFrame();
  }
  EXPECT_EQ(copies.Size(), 0u);
  copies.Forget(texture.get());
  EXPECT_EQ(copies.StretchedParts(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TurningPartsMatch,
    ::testing::Values(
        TurningCase{"whole_shrunk", SDL_PIXELFORMAT_ARGB8888, {60, 70, 55, 41}, false, SDL_FLIP_NONE},
        TurningCase{"part_at_its_size", SDL_PIXELFORMAT_ARGB8888, {60, 70, 40, 30}, true, SDL_FLIP_NONE},
        TurningCase{"part_grown_mirrored", SDL_PIXELFORMAT_ABGR8888, {50, 40, 97, 61}, true, SDL_FLIP_HORIZONTAL},
        TurningCase{"other_channel_order_grown", SDL_PIXELFORMAT_ABGR8888, {70, 60, 80, 66}, false, SDL_FLIP_VERTICAL}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TurnedCopiesTest, CopiesUnusedForAWhileOrOfAForgottenTextureAreDropped) {
  TexturePtr kept = Picture(), other = Picture();
  TurnedCopies copies(renderer_.get());
  for (int frame = 0; frame < 2; ++frame) {
    copies.Draw(kept.get(), nullptr, {10, 10, 64, 48}, 40, SDL_FLIP_NONE);
    copies.Draw(other.get(), nullptr, {10, 10, 64, 48}, 40, SDL_FLIP_NONE);
    copies.Draw(other.get(), nullptr, {10, 10, 64, 48}, -40, SDL_FLIP_NONE);
    copies.NextFrame();
  }
  ASSERT_EQ(copies.Size(), 3u);
  copies.Forget(other.get());
  EXPECT_EQ(copies.Size(), 1u);

  // Last drawn a frame ago: kept for kKeepFrames frames since.
  for (std::int64_t frame = 1; frame < TurnedCopies::kKeepFrames; ++frame) copies.NextFrame();
  EXPECT_EQ(copies.Size(), 1u);
  copies.NextFrame();
  EXPECT_EQ(copies.Size(), 0u);
  EXPECT_EQ(copies.Bytes(), 0u);
}

TEST_F(TurnedCopiesTest, BeyondTheMemoryCapCopiesAreDrawnDirectly) {
  TexturePtr texture = Picture();
  TurnedCopies copies(renderer_.get());
  // Each turned picture about 1500 × 1500 pixels: 9 MB, so only one fits under the cap.
  const SDL_Rect huge{-700, -700, 1400, 1400};
  for (int frame = 0; frame < 2; ++frame) {
    copies.Draw(texture.get(), nullptr, huge, 3, SDL_FLIP_NONE);
    copies.Draw(texture.get(), nullptr, huge, 4, SDL_FLIP_NONE);
    copies.NextFrame();
  }
  EXPECT_EQ(copies.Size(), 1u);
  EXPECT_GT(copies.Bytes(), TurnedCopies::kMaxBytes / 2);
  EXPECT_LE(copies.Bytes(), TurnedCopies::kMaxBytes);

  // The copy left out is still drawn as SDL draws it.
  Clear();
  SDL_RenderCopyEx(renderer_.get(), texture.get(), nullptr, &huge, 4, nullptr, SDL_FLIP_NONE);
  const SurfacePtr expected = Snapshot();
  Clear();
  copies.Draw(texture.get(), nullptr, huge, 4, SDL_FLIP_NONE);
  EXPECT_EQ(LargestDifference(expected.get()), 0);
}

}  // namespace
}  // namespace qe
