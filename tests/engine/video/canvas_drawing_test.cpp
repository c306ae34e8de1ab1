/*
 * Draws small scenes of canvases and sprites to an offscreen picture and judges them by single
 * pixels. A test builds its scene with AddCanvas and AddImage, sets the fields it is about, then
 * calls Drawn, and what it changes later shows only in the next Drawn. The picture is 200 pixels
 * square and black where nothing is drawn. Its rows count from the top while canvas y grows
 * upwards, so heights are turned over before sampling. Samples stand a little off the expected
 * edges, so that the rounding of an edge does not decide a test.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "offscreen_fixture.h"

namespace qe {
namespace {

class CanvasDrawingTest : public OffscreenTest {
 protected:
  GameObject* AddCanvas(const std::string& name, int order = 0) {
    GameObject* object = engine_.CreateObject(name);
    object->AddComponent<Canvas>()->sortingOrder = order;
    return object;
  }

  // An image filling its canvas (or the given rectangle, in canvas units from the lower left).
  Image* AddImage(GameObject* parent, Color color, SpriteRef sprite = nullptr) {
    GameObject* object = engine_.CreateObject("image", &parent->GetTransform());
    // Stretching ties the element to its parent's rectangle. A test that wants a smaller image has
    // to set the anchors before its size and position mean anything on their own.
    object->AddComponent<RectTransform>()->Stretch();
    auto* image = object->AddComponent<Image>();
    image->color = color;
    image->sprite = std::move(sprite);
    return image;
  }
};

TEST_F(CanvasDrawingTest, HalfFilledImageCoversTheLeftHalf) {
  Image* image = AddImage(AddCanvas("canvas"), {0, 1, 0});
  // Half of 200 columns puts the edge at column 100; the samples at 98 and 102 stand on either
  // side of it.
  image->fillAmount = 0.5f;
  const auto pixels = Drawn();
  EXPECT_EQ(PixelAt(pixels.get(), 10, 100), kGreen);
  EXPECT_EQ(PixelAt(pixels.get(), 98, 100), kGreen);
  EXPECT_EQ(PixelAt(pixels.get(), 102, 100), kBlack);
  EXPECT_EQ(PixelAt(pixels.get(), 190, 100), kBlack);
}

TEST_F(CanvasDrawingTest, HalfFilledSpriteShowsTheLeftHalfOfItsPicture) {
  // Left half red, right half blue: a fill of a half leaves only red, at its place.
  Image* image = AddImage(AddCanvas("canvas"), Color::White(), FixtureSprite("halves.svg", {2, 1}));
  // The fill must cut the picture, not squeeze it. Squeezed into the left half, red would end at
  // column 50 and the sample there would be blue.
  image->fillAmount = 0.5f;
  const auto pixels = Drawn();
  EXPECT_EQ(PixelAt(pixels.get(), 50, 100), kRed);
  EXPECT_EQ(PixelAt(pixels.get(), 150, 100), kBlack);
  // The full fill shows that the blue half is there to be seen, so the black before came from the
  // fill and not from a missing picture.
  image->fillAmount = 1;
  EXPECT_EQ(PixelAt(Drawn().get(), 150, 100), kBlue);
}

TEST_F(CanvasDrawingTest, EmptyFillDrawsNothing) {
  AddImage(AddCanvas("canvas"), {0, 1, 0})->fillAmount = 0;
  EXPECT_EQ(PixelAt(Drawn().get(), 100, 100), kBlack);
}

TEST_F(CanvasDrawingTest, ImageSitsAtItsScreenRectangle) {
  Image* image = AddImage(AddCanvas("canvas"), {1, 0, 0});
  auto* rt = image->GetGameObject().GetComponent<RectTransform>();
  // With both anchors in the lower left corner, sizeDelta is the plain size of the element and the
  // position is measured from that corner.
  rt->anchorMin = rt->anchorMax = {0, 0};
  rt->pivot = {0, 0};
  rt->anchoredPosition = {20, 40};
  rt->sizeDelta = {50, 30};  // canvas x 20..70, y 40..70: screen rows 130..159
  const auto pixels = Drawn();
  EXPECT_EQ(PixelAt(pixels.get(), 22, 158), kRed);
  EXPECT_EQ(PixelAt(pixels.get(), 68, 131), kRed);
  EXPECT_EQ(PixelAt(pixels.get(), 18, 150), kBlack);
  EXPECT_EQ(PixelAt(pixels.get(), 40, 127), kBlack);
  EXPECT_EQ(PixelAt(pixels.get(), 40, 162), kBlack);
}

TEST_F(CanvasDrawingTest, PreserveAspectKeepsThePictureShape) {
  // A 2:1 picture in a square element: 200 wide, 100 high, centred vertically.
  Image* image = AddImage(AddCanvas("canvas"), Color::White(), FixtureSprite("halves.svg", {2, 1}));
  // The picture takes rows 50 to 149, which leaves bands of 50 rows above and below; rows 40 and
  // 160 lie in those bands.
  image->preserveAspect = true;
  const auto pixels = Drawn();
  EXPECT_EQ(PixelAt(pixels.get(), 10, 100), kRed);
  EXPECT_EQ(PixelAt(pixels.get(), 190, 100), kBlue);
  EXPECT_EQ(PixelAt(pixels.get(), 10, 40), kBlack);
  EXPECT_EQ(PixelAt(pixels.get(), 10, 160), kBlack);
}

TEST_F(CanvasDrawingTest, CanvasGroupAlphaMultipliesTheImageAlpha) {
  GameObject* canvas = AddCanvas("canvas");
  canvas->AddComponent<CanvasGroup>()->alpha = 0.5f;
  // The alphas multiply to 0.5 × 0.5 = 0.25, and white at a quarter over black gives about 64 of
  // 255. Near leaves room for rounding in the blend.
  AddImage(canvas, Color{1, 1, 1, 0.5f});
  const Rgb centre = PixelAt(Drawn().get(), 100, 100);
  EXPECT_TRUE(Near(centre, {64, 64, 64})) << centre;
}

TEST_F(CanvasDrawingTest, CanvasesDrawOverTheWorldInSortingOrder) {
  AddSprite("world", FixtureSprite("square.svg", {10, 10}), Color{1, 0, 0}, "Front", 100);
  // The canvas with the higher order is made first, so drawing in order of creation would end in
  // green. The sprite's order of 100 is above both canvases' and still must not bring it over
  // them.
  AddImage(AddCanvas("front", 2), {0, 0, 1});
  AddImage(AddCanvas("back", 1), {0, 1, 0});
  EXPECT_EQ(PixelAt(Drawn().get(), 100, 100), kBlue);
}

// One place for the sprite in the drawing order, and the colour expected where it and the canvas
// overlap: green when the canvas is on top, red when the sprite is.
struct CameraSpaceCase {
  const char* spriteLayer;
  int spriteOrder;
  Rgb centre;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing case would be named by its raw bytes.
void PrintTo(const CameraSpaceCase& c, std::ostream* out) { *out << c.spriteLayer << " " << c.spriteOrder; }

class CameraSpaceCanvasTest : public CanvasDrawingTest, public ::testing::WithParamInterface<CameraSpaceCase> {};

TEST_P(CameraSpaceCanvasTest, DrawsAmongTheSpritesByLayerAndOrder) {
  // A camera-space canvas on "Middle", order 3, and a sprite elsewhere in the drawing order.
  GameObject* canvasObject = AddCanvas("camera canvas", 3);
  auto* canvas = canvasObject->GetComponent<Canvas>();
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->sortingLayerName = "Middle";
  AddImage(canvasObject, {0, 1, 0});
  AddSprite("sprite", FixtureSprite("square.svg"), Color{1, 0, 0}, GetParam().spriteLayer, GetParam().spriteOrder);
  EXPECT_EQ(PixelAt(Drawn().get(), 100, 100), GetParam().centre);
}

// The layer is compared before the order: 50 on "Default" stays under the canvas, and -9 on
// "Upper" goes over it. Only within "Middle" do the orders 2, 3 and 4 decide against the canvas's
// 3.
INSTANTIATE_TEST_SUITE_P(Cases, CameraSpaceCanvasTest,
                         ::testing::Values(CameraSpaceCase{"Default", 50, kGreen}, CameraSpaceCase{"Middle", 2, kGreen},
                                           CameraSpaceCase{"Middle", 3, kGreen},  // canvases go last among equals
                                           CameraSpaceCase{"Middle", 4, kRed}, CameraSpaceCase{"Upper", -9, kRed}));

TEST_F(CanvasDrawingTest, OverlayCanvasesCoverCameraSpaceOnes) {
  // Order and layer both speak for the camera-space canvas, 10 on "Front" against -5, so only the
  // render mode can put the overlay on top.
  GameObject* overlay = AddCanvas("overlay", -5);
  AddImage(overlay, {0, 0, 1});
  GameObject* cameraSpace = AddCanvas("camera canvas", 10);
  cameraSpace->GetComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceCamera;
  cameraSpace->GetComponent<Canvas>()->sortingLayerName = "Front";
  AddImage(cameraSpace, {0, 1, 0});
  EXPECT_EQ(PixelAt(Drawn().get(), 100, 100), kBlue);
}

TEST_F(CanvasDrawingTest, LaterSiblingsDrawOnTop) {
  GameObject* canvas = AddCanvas("canvas");
  AddImage(canvas, {0, 1, 0});
  AddImage(canvas, {0, 0, 1});
  EXPECT_EQ(PixelAt(Drawn().get(), 100, 100), kBlue);
}

TEST_F(CanvasDrawingTest, ScalerAndRotationCarryTheElementToTheScreen) {
  GameObject* canvas = AddCanvas("canvas");
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  scaler->scaleFactor = 2;  // the canvas is 100 units across 200 pixels
  Image* image = AddImage(canvas, {1, 0, 0});
  auto* rt = image->GetGameObject().GetComponent<RectTransform>();
  // Anchored at the centre, the turned element spans columns 90 to 110 and rows 20 to 180. Without
  // the scaler it would reach only rows 60 to 140 and miss the samples at 30 and 170; without the
  // rotation it would cover column 30.
  rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
  rt->sizeDelta = {80, 10};  // 160 × 20 pixels, turned upright: 20 × 160
  image->GetTransform().SetLocalRotation(90);
  const auto pixels = Drawn();
  EXPECT_EQ(PixelAt(pixels.get(), 100, 30), kRed);
  EXPECT_EQ(PixelAt(pixels.get(), 100, 170), kRed);
  EXPECT_EQ(PixelAt(pixels.get(), 30, 100), kBlack);
  EXPECT_EQ(PixelAt(pixels.get(), 115, 100), kBlack);
}

TEST_F(CanvasDrawingTest, HiddenCanvasesAndDisabledImagesAreNotDrawn) {
  GameObject* hidden = AddCanvas("hidden");
  AddImage(hidden, {0, 1, 0});
  // The two halves switch off different things, the canvas above an image and the image itself.
  // Either one still drawn would colour the centre.
  hidden->GetComponent<Canvas>()->SetEnabled(false);
  AddImage(AddCanvas("shown"), {0, 0, 1})->SetEnabled(false);
  EXPECT_EQ(PixelAt(Drawn().get(), 100, 100), kBlack);
}

TEST_F(CanvasDrawingTest, AnImageThatKeepsGrowingIsRasterisedAtAFewSizes) {
  Image* image = AddImage(AddCanvas("canvas"), Color::White(), FixtureSprite("halves.svg", {2, 1}));
  // The first frame makes the picture at full size, and the count is taken after it, so only what
  // the growing adds is measured.
  Drawn();
  const int unscaled = video_->Textures().Loads();
  for (int step = 1; step <= 20; ++step) {  // 0.6 to 1 in twentieths, as a card glides to the centre
    const float scale = 0.6f + 0.02f * static_cast<float>(step);
    image->GetTransform().SetLocalScale({scale, scale, 1});
    Drawn();
  }
  EXPECT_LE(video_->Textures().Loads() - unscaled, 3);  // quarter octaves: 0.71, 0.84 and 1
}

TEST_F(CanvasDrawingTest, TransparentImagesAndGroupsAreNeitherRasterisedNorDrawn) {
  GameObject* canvas = AddCanvas("canvas");
  AddImage(canvas, {1, 1, 1, 0}, FixtureSprite("halves.svg", {2, 1}));
  GameObject* hidden = engine_.CreateObject("hidden", &canvas->GetTransform());
  hidden->AddComponent<RectTransform>()->Stretch();
  hidden->AddComponent<CanvasGroup>()->alpha = 0;
  AddImage(hidden, Color::White(), FixtureSprite("halves.svg", {2, 1}));
  EXPECT_EQ(PixelAt(Drawn().get(), 50, 100), kBlack);
  // The black pixel alone would prove little, since a picture of zero alpha leaves no trace even
  // when drawn. The count shows that no texture was made, for the image's own alpha or for its
  // group's.
  EXPECT_EQ(video_->Textures().Loads(), 0);
}

}  // namespace
}  // namespace qe
