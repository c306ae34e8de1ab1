#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "offscreen_fixture.h"

namespace qe {
namespace {

// A renderer made of quads, as skeletons and particle bursts are.
class QuadMade : public Renderer {
 public:
  std::vector<SpriteQuad> quads;
  Rect Bounds() const override { return BoundsOfQuads(quads, {}); }
  void CollectQuads(std::vector<SpriteQuad>& out) const override { out.insert(out.end(), quads.begin(), quads.end()); }
};

using SpriteQuadDrawingTest = OffscreenTest;

TEST_F(SpriteQuadDrawingTest, QuadsOfARendererAreDrawnWhereTheirMapPutsThem) {
  auto* made = engine_.CreateObject("made")->AddComponent<QuadMade>();
  // A plain blue rectangle from (-2, -1) to (0, 1), and the red square's picture from (1, 1) to (3, 3).
  made->quads.push_back({nullptr, {2, 0, 0, 2, -2, -1}, Color{0, 0, 1}});
  made->quads.push_back({FixtureSprite("square.svg"), {2, 0, 0, 2, 1, 1}, Color{1, 0, 0}});
  const auto pixels = Drawn();
  // One world unit is 20 pixels, the origin at (100, 100), y down on the screen.
  EXPECT_EQ(PixelAt(pixels.get(), 70, 100), kBlue);
  EXPECT_EQ(PixelAt(pixels.get(), 110, 100), kBlack);
  EXPECT_EQ(PixelAt(pixels.get(), 140, 60), kRed);
  EXPECT_EQ(PixelAt(pixels.get(), 140, 100), kBlack);
}

TEST_F(SpriteQuadDrawingTest, ASourceRectangleDrawsOnlyThatPartOfThePicture) {
  auto* made = engine_.CreateObject("made")->AddComponent<QuadMade>();
  // The left half of "halves" stretched over two units.
  made->quads.push_back({FixtureSprite("halves.svg"), {2, 0, 0, 2, -1, -1}, Color::White(), {0, 0, 0.5f, 1}});
  const auto pixels = Drawn();
  EXPECT_EQ(PixelAt(pixels.get(), 85, 100), kRed);  // the red half fills the whole quad
  EXPECT_EQ(PixelAt(pixels.get(), 115, 100), kRed);
}

}  // namespace
}  // namespace qe
