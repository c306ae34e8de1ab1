// Large pictures are rasterised in strips side by side: the joined picture must be the one a single
// rasterisation makes, and a document whose size can't be read is rasterised whole.
#include "engine/video/svg_rasteriser.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace qe {
namespace {

// Shapes that cross every strip boundary: a wide ellipse, a slanted band with a round outline, and a
// column of dots.
constexpr const char* kWidePicture =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="2400" height="1000" viewBox="0 0 2400 1000">
  <rect width="2400" height="1000" fill="#cfe6ef"/>
  <ellipse cx="1200" cy="900" rx="1300" ry="300" fill="#a9cf9f"/>
  <path d="M100 100 L2300 700 L2200 850 L50 250 Z" fill="#e9ae6b" stroke="#3b2d4f" stroke-width="6" stroke-linejoin="round"/>
  <circle cx="801" cy="400" r="80" fill="#ff2b42"/>
  <circle cx="1600" cy="300" r="120" fill="#3d87ff" stroke="#3b2d4f" stroke-width="6"/>
</svg>)";

// The reference picture: SDL_image rasterises the whole document in one go. The stream only points
// into the document's bytes, so the document must outlive it.
SurfacePtr Whole(const std::string& document, SDL_Point size) {
  SDL_RWops* stream = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
  SurfacePtr picture(IMG_LoadSizedSVG_RW(stream, size.x, size.y));
  // The loader leaves the stream open, so it is closed here whether or not loading succeeded.
  SDL_RWclose(stream);
  return picture;
}

// Makes a new surface and leaves the source as it was; the cast is needed only because SDL's
// function takes a non-const pointer.
SurfacePtr AsArgb(const SDL_Surface* surface) {
  return SurfacePtr(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(surface), SDL_PIXELFORMAT_ARGB8888, 0));
}

// The largest difference of any channel of any pixel.
int LargestDifference(const SDL_Surface* a, const SDL_Surface* b) {
  // Bringing both to one format first makes equal byte positions mean equal channels. The loops
  // use the first picture's size for both, so callers must check that the sizes match.
  const SurfacePtr x = AsArgb(a), y = AsArgb(b);
  int largest = 0;
  for (int row = 0; row < x->h; ++row) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(x->pixels) + row * x->pitch;
    const auto* q = reinterpret_cast<const std::uint8_t*>(y->pixels) + row * y->pitch;
    // The bytes are promoted to int before subtracting, so 3 - 5 gives -2 and counts as 2 instead
    // of wrapping.
    for (int i = 0; i < x->w * 4; ++i) largest = std::max(largest, std::abs(p[i] - q[i]));
  }
  return largest;
}

TEST(SvgRasteriserTest, AWidePictureMadeInStripsIsTheSingleRasterisation) {
  const std::string document = kWidePicture;
  // All three sizes keep the document's shape of 2400 to 1000, for example 2592 / 1080 = 2.4, so
  // both ways of rasterising scale it evenly.
  for (const SDL_Point size : {SDL_Point{2592, 1080}, SDL_Point{1200, 500}, SDL_Point{3000, 1250}}) {
    const auto pictures = RasteriseSvgs({{&document, size}});
    ASSERT_TRUE(pictures[0]) << pictures[0].Message();
    const SDL_Surface* picture = pictures[0]->get();
    const SurfacePtr whole = Whole(document, size);
    // Fatal on a mismatch, since the comparison below would read past the smaller picture.
    ASSERT_EQ(picture->w, whole->w) << size.x;
    ASSERT_EQ(picture->h, whole->h) << size.x;
    // Two steps out of 255 are allowed, as edge smoothing may round differently in a strip.
    EXPECT_LE(LargestDifference(picture, whole.get()), 2) << size.x;
  }
}

TEST(SvgRasteriserTest, AStrippedPictureHasTheRequestedSizeAlsoWhenItsShapeDiffersABit) {
  const std::string document = kWidePicture;
  // These shapes are 2.402 and about 2.395 against the document's 2.4; the result must have the
  // requested size, not the nearest size of the original shape.
  const auto pictures = RasteriseSvgs({{&document, {1201, 500}}, {&document, {1200, 501}}});
  ASSERT_TRUE(pictures[0] && pictures[1]);
  EXPECT_EQ((*pictures[0])->w, 1201);
  EXPECT_EQ((*pictures[0])->h, 500);
  EXPECT_EQ((*pictures[1])->w, 1200);
  EXPECT_EQ((*pictures[1])->h, 501);
}

TEST(SvgRasteriserTest, ManyRequestsComeBackInOrderAndABrokenOneReportsWhy) {
  const std::string small =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="20"><rect width="10" height="20"/></svg>)";
  const std::string wide = kWidePicture;
  const std::string broken = "this is not a picture";
  // The broken document stands in the middle, so its failure must neither shift nor stop the
  // requests around it.
  const auto pictures = RasteriseSvgs({{&small, {30, 60}}, {&broken, {100, 100}}, {&wide, {1200, 500}}});
  ASSERT_EQ(pictures.size(), 3u);
  ASSERT_TRUE(pictures[0]);
  EXPECT_EQ((*pictures[0])->w, 30);
  EXPECT_EQ((*pictures[0])->h, 60);
  EXPECT_FALSE(pictures[1]);
  EXPECT_FALSE(pictures[1].Message().empty());
  ASSERT_TRUE(pictures[2]);
  EXPECT_EQ((*pictures[2])->w, 1200);
}

TEST(SvgRasteriserTest, AStripNarrowsTheRootAndADocumentOfUnknownSizeIsNotCut) {
  // At 2400 / 1200 = 2 units per pixel, columns 300 to 600 become a viewBox starting at 600 and
  // 600 wide, over the full height of 1000.
  const std::string strip = SvgStrip(kWidePicture, {1200, 500}, 300, 600);
  EXPECT_NE(strip.find(R"(viewBox="600.000000 0.000000 600.000000 1000.000000")"), std::string::npos) << strip;
  // The old viewBox has to be replaced, as an XML element may not carry the same attribute twice.
  EXPECT_EQ(strip.find("viewBox=\"0 0 2400 1000\""), std::string::npos);
  // A size in centimetres is not read, and the empty result tells the caller that no strip can be
  // made.
  EXPECT_EQ(SvgStrip(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10cm" height="5cm"/>)", {1200, 600}, 0, 600),
            "");
  // Without a viewBox the size is the root's; single quotes count, and "stroke-width" is not "width".
  const std::string sized =
      SvgStrip(R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="3" width='240px' height = '100'><g/></svg>)",
               {1200, 500}, 600, 1200);
  // Here a pixel is 240 / 1200 = 0.2 units, so columns 600 to 1200 start at 120 and span 120.
  EXPECT_NE(sized.find(R"(viewBox="120.000000 0.000000 120.000000 100.000000")"), std::string::npos) << sized;
  EXPECT_NE(sized.find(R"(stroke-width="3")"), std::string::npos) << sized;
  EXPECT_EQ(sized.find("240px"), std::string::npos) << sized;
  EXPECT_EQ(SvgStrip("no picture here", {1200, 600}, 0, 600), "");
}

}  // namespace
}  // namespace qe
