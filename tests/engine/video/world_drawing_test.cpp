/*
 * Draws scenes of at most two sprites with a headless front end and checks single pixels of the
 * picture read back. A test changes sprites, transforms or the camera first and then calls Drawn,
 * since a change shows only in a picture taken after it. Probes sit a few pixels inside or outside
 * a computed edge, so exact colours can be compared; blended colours go through Near instead.
 * Drawing order and mirroring run one test body over a table of cases. GoogleTest builds a new
 * fixture for each test and case, so no scene carries over.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "offscreen_fixture.h"

namespace qe {
namespace {

using WorldDrawingTest = OffscreenTest;

// Tints in the engine's 0 to 1 channels; kRed and kBlue are the 0 to 255 values read back from the
// picture.
const Color kRedColor{1, 0, 0}, kBlueColor{0, 0, 1};

// The engine's screen size must change with the resize itself, before any frame is drawn. The
// picture read back afterwards has to have the new width too.
TEST_F(WorldDrawingTest, EngineScreenFollowsTheOffscreenPicture) {
  EXPECT_EQ(engine_.Screen().width, 200);
  EXPECT_EQ(engine_.Screen().height, 200);
  ASSERT_TRUE(video_->ResizeOffscreen(320, 180));
  EXPECT_EQ(engine_.Screen().width, 320);
  EXPECT_EQ(engine_.Screen().height, 180);
  EXPECT_EQ(Drawn()->w, 320);
}

TEST_F(WorldDrawingTest, ClearsToTheCameraBackground) {
  Camera::Main(engine_).backgroundColor = {0, 1, 0};
  EXPECT_EQ(PixelAt(Drawn().get(), 5, 5), kGreen);
}

TEST_F(WorldDrawingTest, TintedSpriteCoversItsWorldRectangle) {
  AddSprite("red", FixtureSprite("square.svg"), kRedColor);
  const auto pixels = Drawn();
  // One world unit is 20 pixels: the square spans pixels 90..109 around the origin at (100, 100).
  EXPECT_EQ(PixelAt(pixels.get(), 100, 100), kRed);
  // These two probes lie one pixel inside the square's corners and the next two lie three pixels
  // beyond its sides, so a wrong scale or an offset of a few pixels fails.
  EXPECT_EQ(PixelAt(pixels.get(), 91, 91), kRed);
  EXPECT_EQ(PixelAt(pixels.get(), 108, 108), kRed);
  EXPECT_EQ(PixelAt(pixels.get(), 87, 100), kBlack);
  EXPECT_EQ(PixelAt(pixels.get(), 112, 100), kBlack);
}

TEST_F(WorldDrawingTest, TheSolidSpriteFillsItsScaledRectangleWithItsTintAndNeedsNoPicture) {
  SpriteRenderer* cover = AddSprite("cover", MakeSolidSprite(kSolidWhite, {1, 1}), {1, 0, 0, 0.5f});
  // The cover spans pixels 60..139 across and 80..119 down, so (62, 82) is just inside a corner,
  // while x = 57 and y = 77 are just outside.
  cover->GetTransform().SetLocalScale({4, 2, 1});  // 80 × 40 pixels around the centre
  Camera::Main(engine_).backgroundColor = {0, 0, 1};
  const auto pixels = Drawn();
  EXPECT_TRUE(Near(PixelAt(pixels.get(), 100, 100), {128, 0, 127}));  // half red over blue
  EXPECT_TRUE(Near(PixelAt(pixels.get(), 62, 82), {128, 0, 127}));
  EXPECT_EQ(PixelAt(pixels.get(), 57, 100), kBlue);
  EXPECT_EQ(PixelAt(pixels.get(), 100, 77), kBlue);
  // The cover is the one sprite in the scene, so a count of zero shows that it was drawn without
  // loading a picture.
  EXPECT_EQ(video_->Textures().Loads(), 0);

  cover->GetTransform().SetLocalRotation(45);  // turned, it is a stretched white pixel instead
  // Opaque again, so the centre can be compared exactly instead of as a blend.
  cover->color = kRedColor;
  EXPECT_EQ(PixelAt(Drawn().get(), 100, 100), kRed);
}

struct OrderCase {
  const char* what;
  const char* redLayer;
  int redOrder;
  const char* blueLayer;
  int blueOrder;
  Rgb centre;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of its type; without
// it a failing case would be printed as raw bytes.
void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.what; }

class DrawingOrderTest : public OffscreenTest, public ::testing::WithParamInterface<OrderCase> {};

// Both squares cover the same pixels around the origin, so the centre shows whichever was drawn
// last.
TEST_P(DrawingOrderTest, LaterInTheDrawingListShowsOnTop) {
  const OrderCase& c = GetParam();
  AddSprite("red", FixtureSprite("square.svg"), kRedColor, c.redLayer, c.redOrder);  // first in the hierarchy
  AddSprite("blue", FixtureSprite("square.svg"), kBlueColor, c.blueLayer, c.blueOrder);
  EXPECT_EQ(PixelAt(Drawn().get(), 100, 100), c.centre) << c.what;
}

// The cases rank layer first, then order, then hierarchy: red at order -5 in "Front" still covers
// blue at order 9 in "Default", and with everything equal the later-created blue wins.
INSTANTIATE_TEST_SUITE_P(Cases, DrawingOrderTest,
                         ::testing::Values(OrderCase{"layer", "Back", 0, "Default", 0, kBlue},
                                           OrderCase{"layer beats order", "Front", -5, "Default", 9, kRed},
                                           OrderCase{"order in layer", "Default", 2, "Default", 1, kRed},
                                           OrderCase{"hierarchy breaks ties", "Default", 0, "Default", 0, kBlue}));

TEST_F(WorldDrawingTest, HalfAlphaBlendsOverWhatIsBelow) {
  AddSprite("red", FixtureSprite("square.svg"), kRedColor, "Back");
  AddSprite("blue", FixtureSprite("square.svg"), kBlueColor.WithAlpha(0.5f));
  const Rgb centre = PixelAt(Drawn().get(), 100, 100);
  // Half of 255 is 127.5 for both red and blue, so the tolerance takes up the rounding.
  EXPECT_TRUE(Near(centre, {128, 0, 128})) << centre;
}

TEST_F(WorldDrawingTest, RotatedSpriteCoversTheTurnedRectangle) {
  // A bar 4 units wide and 1 high, turned a quarter: it now stands 4 units tall and 1 wide.
  SpriteRenderer* bar = AddSprite("bar", FixtureSprite("square.svg", {4, 1}), kRedColor);
  // The bar moves from pixels 60..139 across to 60..139 down. The four probes are 35 pixels from
  // the centre, so if the turn were ignored each of them would fail.
  bar->GetTransform().SetRotation(90);
  const auto pixels = Drawn();
  EXPECT_EQ(PixelAt(pixels.get(), 100, 65), kRed);   // 1.75 units above the centre
  EXPECT_EQ(PixelAt(pixels.get(), 100, 135), kRed);  // 1.75 units below
  EXPECT_EQ(PixelAt(pixels.get(), 65, 100), kBlack);
  EXPECT_EQ(PixelAt(pixels.get(), 135, 100), kBlack);
}

TEST_F(WorldDrawingTest, PositionScaleAndPivotPlaceTheSprite) {
  // Pivot at the lower-left corner, at (1, 1), twice as large: covers world (1..3, 1..3).
  SpriteRenderer* sprite = AddSprite("s", FixtureSprite("square.svg", {1, 1}, {0, 0}), kRedColor);
  // Scaling works about the pivot, so the corner stays at (1, 1) and the square grows up and right
  // to pixels 120..159 across and 40..79 down. World (1.1, 1.1) is pixel (100 + 22, 100 - 22).
  sprite->GetTransform().SetPosition({1, 1, 0});
  sprite->GetTransform().SetLocalScale({2, 2, 1});
  const auto pixels = Drawn();
  EXPECT_EQ(PixelAt(pixels.get(), 122, 78), kRed);  // world (1.1, 1.1)
  EXPECT_EQ(PixelAt(pixels.get(), 158, 42), kRed);  // world (2.9, 2.9)
  EXPECT_EQ(PixelAt(pixels.get(), 118, 82), kBlack);
  EXPECT_EQ(PixelAt(pixels.get(), 162, 38), kBlack);
}

// Expected colours are those seen on the screen after all mirroring, not those of the picture's
// own halves.
struct FlipCase {
  bool flipX, flipY;
  bool negativeScale;
  Rgb left, right;
};

void PrintTo(const FlipCase& c, std::ostream* out) {
  *out << (c.flipX ? "flipX " : "") << (c.flipY ? "flipY " : "") << (c.negativeScale ? "scale -1" : "");
}

class FlipTest : public OffscreenTest, public ::testing::WithParamInterface<FlipCase> {};

TEST_P(FlipTest, MirroredPicturesSwapTheirHalves) {
  const FlipCase& c = GetParam();
  // Left half red, right half blue; 2 by 1 units, drawn white so the art's colours show.
  SpriteRenderer* sprite = AddSprite("halves", FixtureSprite("halves.svg", {2, 1}), Color::White());
  sprite->flipX = c.flipX;
  sprite->flipY = c.flipY;
  // A negative scale mirrors through the transform and flipX through the renderer, so the two
  // together cancel out and red is back on the left.
  if (c.negativeScale) sprite->GetTransform().SetLocalScale({-1, 1, 1});
  const auto pixels = Drawn();
  // The picture covers pixels 80..119 and its halves meet at 100, so the probes fall well inside
  // each half.
  EXPECT_EQ(PixelAt(pixels.get(), 85, 100), c.left);
  EXPECT_EQ(PixelAt(pixels.get(), 115, 100), c.right);
}

INSTANTIATE_TEST_SUITE_P(Cases, FlipTest,
                         ::testing::Values(FlipCase{false, false, false, kRed, kBlue},
                                           FlipCase{true, false, false, kBlue, kRed},
                                           FlipCase{true, true, false, kBlue, kRed},
                                           FlipCase{false, false, true, kBlue, kRed},
                                           FlipCase{true, false, true, kRed, kBlue}));

// A half turn moves the green band to the bottom just as flipY does, so both together bring it
// back to the top.
struct VerticalCase {
  bool flipY;
  float rotation;
  Rgb top, bottom;
};

void PrintTo(const VerticalCase& c, std::ostream* out) {
  *out << (c.flipY ? "flipY " : "") << c.rotation << " degrees";
}

class VerticalFlipTest : public OffscreenTest, public ::testing::WithParamInterface<VerticalCase> {};

TEST_P(VerticalFlipTest, TopBandLandsWhereTheTransformPutsIt) {
  const VerticalCase& c = GetParam();
  // Green in the top half of the picture, clear below.
  SpriteRenderer* sprite = AddSprite("band", FixtureSprite("top_band.svg", {2, 2}), Color::White());
  sprite->flipY = c.flipY;
  sprite->GetTransform().SetRotation(c.rotation);
  const auto pixels = Drawn();
  // The picture spans pixels 80..119 down; the probes are ten pixels above and below its middle,
  // and the clear half shows the black background.
  EXPECT_EQ(PixelAt(pixels.get(), 100, 90), c.top);
  EXPECT_EQ(PixelAt(pixels.get(), 100, 110), c.bottom);
}

INSTANTIATE_TEST_SUITE_P(Cases, VerticalFlipTest,
                         ::testing::Values(VerticalCase{false, 0, kGreen, kBlack},
                                           VerticalCase{true, 0, kBlack, kGreen},
                                           VerticalCase{false, 180, kBlack, kGreen},
                                           VerticalCase{true, 180, kGreen, kBlack}));

TEST_F(WorldDrawingTest, FlipMirrorsAboutThePivot) {
  // Pivot on the left edge: unflipped the sprite lies right of the origin, flipped left of it.
  SpriteRenderer* sprite = AddSprite("s", FixtureSprite("square.svg", {1, 1}, {0, 0.5f}), kRedColor);
  EXPECT_EQ(PixelAt(Drawn().get(), 110, 100), kRed);
  sprite->flipX = true;
  const auto flipped = Drawn();
  EXPECT_EQ(PixelAt(flipped.get(), 90, 100), kRed);
  // Unflipped, the sprite covers pixels 100..119. Mirroring about its own middle would leave it
  // there, so black here proves the pivot is the axis; it also proves that the second frame
  // cleared the old place.
  EXPECT_EQ(PixelAt(flipped.get(), 110, 100), kBlack);
}

TEST_F(WorldDrawingTest, CameraPositionAndSizeFrameTheWorld) {
  Camera& camera = Camera::Main(engine_);
  camera.GetTransform().SetPosition({2, 0, 0});
  // Size is half the visible height: 5 units over 200 pixels. The square then spans pixels
  // 80..119, and the probe at 82 would be black at the usual 20 pixels per unit.
  camera.orthographicSize = 2.5f;  // 40 pixels per unit
  AddSprite("red", FixtureSprite("square.svg"), kRedColor)->GetTransform().SetPosition({2, 0, 0});
  const auto pixels = Drawn();
  EXPECT_EQ(PixelAt(pixels.get(), 100, 100), kRed);
  EXPECT_EQ(PixelAt(pixels.get(), 82, 100), kRed);
  EXPECT_EQ(PixelAt(pixels.get(), 78, 100), kBlack);
}

TEST_F(WorldDrawingTest, MissingFileDrawsNothingAndIsReportedOnce) {
  // Must exist before the first draw, which is when the missing file is reported.
  LogCapture log;
  AddSprite("ghost", FixtureSprite("no-such-file.svg"), kRedColor);
  EXPECT_EQ(PixelAt(Drawn().get(), 100, 100), kBlack);
  Drawn();
  int reports = 0;
  // Adds one for each line that names the file, however often the name occurs in it.
  for (const std::string& line : log.Lines()) reports += line.find("no-such-file.svg") != std::string::npos;
  EXPECT_EQ(reports, 1);
}

TEST_F(WorldDrawingTest, PngPicturesAreLoadedAtTheirOwnSize) {
  const std::string file = ::testing::TempDir() + "video_green.png";
  SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(picture.get(), nullptr, SDL_MapRGB(picture->format, 0, 255, 0));
  ASSERT_EQ(IMG_SavePNG(picture.get(), file.c_str()), 0);
  // Built by hand because FixtureSprite would look for the file in the fixtures folder. The 10 ×
  // 10 picture is stretched four times to fill 40 × 40 pixels.
  auto sprite = std::make_shared<const Sprite>(Sprite{"green", file, {2, 2}, {0.5f, 0.5f}});
  AddSprite("green", sprite, Color::White());
  const auto pixels = Drawn();
  EXPECT_EQ(PixelAt(pixels.get(), 100, 100), kGreen);
  EXPECT_EQ(PixelAt(pixels.get(), 82, 82), kGreen);  // stretched to 2 units: pixels 80..119
  EXPECT_EQ(PixelAt(pixels.get(), 78, 100), kBlack);
}

// One sprite is hidden by disabling its renderer, the other by deactivating its object. Both would
// cover the centre, so either one being drawn would colour it.
TEST_F(WorldDrawingTest, HiddenRenderersAreNotDrawn) {
  AddSprite("disabled", FixtureSprite("square.svg"), kRedColor)->SetEnabled(false);
  AddSprite("inactive", FixtureSprite("square.svg"), kBlueColor)->GetGameObject().SetActive(false);
  EXPECT_EQ(PixelAt(Drawn().get(), 100, 100), kBlack);
}

}  // namespace
}  // namespace qe
