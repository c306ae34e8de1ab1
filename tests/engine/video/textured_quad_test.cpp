// An upright copy within a pixel of its texture's size is made at exactly that size on whole pixels,
// so the software renderer copies instead of scaling; anything else keeps its placement.
#include "engine/video/textured_quad.h"

#include <gtest/gtest.h>

namespace qe {
namespace {

struct SnapCase {
  const char* name;
  SDL_FRect dest;
  double angle;
  SDL_Point pixels;
  SDL_FRect expected;
};

class SnapTest : public ::testing::TestWithParam<SnapCase> {};

TEST_P(SnapTest, SnapsOnlyUprightCopiesWithinAPixel) {
  QuadPlacement placement;
  placement.dest = GetParam().dest;
  placement.angle = GetParam().angle;
  SnapToTexturePixels(placement, GetParam().pixels);
  EXPECT_FLOAT_EQ(placement.dest.x, GetParam().expected.x);
  EXPECT_FLOAT_EQ(placement.dest.y, GetParam().expected.y);
  EXPECT_FLOAT_EQ(placement.dest.w, GetParam().expected.w);
  EXPECT_FLOAT_EQ(placement.dest.h, GetParam().expected.h);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SnapTest,
    ::testing::Values(
        // A picture rounded up to 368 × 433 and placed 367.4 × 432.6: the texture's size, same centre.
        SnapCase{"a_hair_smaller", {100.3f, 50.2f, 367.4f, 432.6f}, 0, {368, 433}, {100.f, 50.f, 368.f, 433.f}},
        SnapCase{"a_whole_pixel_smaller", {0.f, 10.f, 367.2f, 432.f}, 0, {368, 433}, {0.f, 10.f, 368.f, 433.f}},
        SnapCase{"already_exact", {10.f, 20.f, 64.f, 32.f}, 0, {64, 32}, {10.f, 20.f, 64.f, 32.f}},
        SnapCase{"turned", {100.3f, 50.2f, 367.4f, 432.6f}, 15, {368, 433}, {100.3f, 50.2f, 367.4f, 432.6f}},
        SnapCase{"really_scaled", {0.f, 0.f, 300.f, 433.f}, 0, {368, 433}, {0.f, 0.f, 300.f, 433.f}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qe
