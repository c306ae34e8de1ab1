// What is drawn: slot alpha, skeleton alpha and colour, animated alphas and images over the
// caller's values, and the interface skeleton's colour and canvas placement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "skeleton_fixture.h"

namespace qe {
namespace {

using AlphaTest = SkeletonTest;

// Starts from an empty vector, so the result holds the quads of a single collection, in slot
// order: the body first, then the hand.
std::vector<SpriteQuad> QuadsOf(const SkeletonAnimation& s) {
  std::vector<SpriteQuad> quads;
  s.CollectQuads(quads);
  return quads;
}

struct AlphaCase {
  float skeletonAlpha;
  float handAlpha;
  // The number of quads expected, since a slot whose alpha comes to 0 gives none.
  std::size_t quads;
  float drawnHandAlpha;  // of the last quad when the hand is drawn
};

class SlotAlphaTest : public SkeletonTest, public ::testing::WithParamInterface<AlphaCase> {};

TEST_P(SlotAlphaTest, SkeletonAndSlotAlphasMultiply) {
  SkeletonAnimation& s = Spawn();
  s.GetSkeleton().color.a = GetParam().skeletonAlpha;
  s.GetSkeleton().FindSlot("hand")->SetAlpha(GetParam().handAlpha);
  const std::vector<SpriteQuad> quads = QuadsOf(s);
  // Has to stop the test on a mismatch, because the checks below index into the quads.
  ASSERT_EQ(quads.size(), GetParam().quads);
  if (quads.size() == 2) {
    EXPECT_FLOAT_EQ(quads[1].color.a, GetParam().drawnHandAlpha);
  }
  if (!quads.empty()) {
    // The body's own alpha is 1, so it shows the skeleton's unchanged.
    EXPECT_FLOAT_EQ(quads[0].color.a, GetParam().skeletonAlpha);
  }
}

// Half times half is drawn at 0.25. A hidden hand leaves the body's quad alone, and a hidden
// skeleton leaves none. In those last two cases the drawn hand alpha isn't checked.
INSTANTIATE_TEST_SUITE_P(Alphas, SlotAlphaTest,
                         ::testing::Values(AlphaCase{1, 1, 2, 1}, AlphaCase{1, 0.5f, 2, 0.5f},
                                           AlphaCase{0.5f, 0.5f, 2, 0.25f}, AlphaCase{1, 0, 1, 0},
                                           AlphaCase{0, 1, 0, 0}));

// Colours multiply channel by channel: the hand's (0.5, 1, 1) under (1, 0.5, 0) is drawn as (0.5,
// 0.5, 0).
TEST_F(AlphaTest, SkeletonColourTintsEverySlot) {
  SkeletonAnimation& s = Spawn();
  s.GetSkeleton().color = {1, 0.5f, 0, 1};
  s.GetSkeleton().FindSlot("hand")->SetColor({0.5f, 1, 1, 1});
  const std::vector<SpriteQuad> quads = QuadsOf(s);
  EXPECT_EQ(quads[0].color, (Color{1, 0.5f, 0, 1}));
  EXPECT_EQ(quads[1].color, (Color{0.5f, 0.5f, 0, 1}));
}

TEST_F(AlphaTest, AnimatedAlphaActsOverTheCallersValueOnlyWhileItPlays) {
  SkeletonAnimation& s = Spawn();
  Slot& hand = *s.GetSkeleton().FindSlot("hand");
  hand.SetAlpha(0);
  s.State().SetAnimation(0, "hold30", true);  // keys no alpha
  Frames(2);
  EXPECT_EQ(QuadsOf(s).size(), 1u) << "a hidden slot stays hidden under an animation that doesn't key it";
  s.State().SetAnimation(1, "fade", false);
  Frames(3);
  // The animated alpha replaces the caller's 0. Multiplying the two would keep the hand hidden.
  EXPECT_NEAR(hand.DrawnColor().a, 0.7f, 1e-4);
  EXPECT_FLOAT_EQ(hand.Alpha(), 0) << "the caller's value is kept";
  s.State().ClearTrack(1);
  // The cleared track stops counting only when the next frame works out the pose again.
  Frames(1);
  EXPECT_FLOAT_EQ(hand.DrawnColor().a, 0);
}

TEST_F(AlphaTest, AnimatedImagesFollowTheirKeys) {
  SkeletonAnimation& s = Spawn();
  s.State().SetAnimation(0, "blink", false);
  // Fewer than two quads means that the hand has no image at the moment, as the body's quad comes
  // first.
  const auto handImage = [&]() -> std::string {
    const std::vector<SpriteQuad> quads = QuadsOf(s);
    return quads.size() < 2 ? "none" : quads[1].sprite->name;
  };
  // The frame counts add up, so the image is read after 2, 6 and 9 frames of the animation.
  Frames(2);
  EXPECT_EQ(handImage(), "eye-open");
  Frames(4);
  EXPECT_EQ(handImage(), "eye-closed");
  Frames(3);
  EXPECT_EQ(handImage(), "none");
  // With no track left, the slot goes back to its own image.
  s.State().ClearTracks();
  Frames(1);
  EXPECT_EQ(handImage(), "square");
}

// A mix can blend numbers but not images, so one entry's image has to win. With a mix of 1 second
// each frame shifts a tenth of the weight: after 3 frames the new entry weighs 0.3, after 6 it
// weighs 0.6.
TEST_F(AlphaTest, WhileMixingTheHeavierEntrysImageShows) {
  SkeletonAnimation& s = Spawn();
  Slot& hand = *s.GetSkeleton().FindSlot("hand");
  s.State().SetAnimation(0, "blink", true);
  Frames(1);
  s.State().SetAnimation(0, "wink", true)->mixDuration = 1;
  Frames(3);
  EXPECT_EQ(hand.DrawnImage()->name, "eye-open") << "\"blink\" still weighs 0.7";
  Frames(3);
  EXPECT_EQ(hand.DrawnImage()->name, "eye-closed") << "\"wink\" weighs 0.6";
  // An empty animation has no image of its own, so this fades the last one out over 1 second.
  // After 4 frames "wink" still outweighs it; after 6 it no longer does.
  s.State().SetEmptyAnimation(0, 1);
  Frames(4);
  EXPECT_EQ(hand.DrawnImage()->name, "eye-closed");
  Frames(2);
  EXPECT_EQ(hand.DrawnImage()->name, "square") << "fading out below one half, the slot's own image is back";
}

class GraphicTest : public SkeletonTest {
 protected:
  // The screen size is set before the canvas is made, and the expected positions depend on it.
  GraphicTest() {
    engine.Screen().width = 1920;
    engine.Screen().height = 1080;
    canvas = engine.CreateObject("Canvas")->AddComponent<Canvas>();
  }
  // The element has to sit below the canvas to be drawn. The engine owns the object, so the
  // reference is good only until the object is destroyed.
  SkeletonGraphic& SpawnGraphic(Vec2 anchoredPosition) {
    GameObject* object = engine.CreateObject("card", &canvas->GetTransform());
    object->AddComponent<RectTransform>()->anchoredPosition = anchoredPosition;
    auto* graphic = object->AddComponent<SkeletonGraphic>();
    graphic->SetSkeletonData(Data());
    return *graphic;
  }
  Canvas* canvas;
};

TEST_F(GraphicTest, DrawsOnTheCanvasAtTheElementsPivotTintedByItsColour) {
  SkeletonGraphic& graphic = SpawnGraphic({100, 0});
  graphic.color = {1, 1, 1, 0.5f};
  graphic.GetSkeleton().color.a = 0.5f;
  std::vector<SpriteQuad> quads;
  graphic.CollectQuads(quads);
  ASSERT_EQ(quads.size(), 2u);
  // The canvas is the screen, 1920 × 1080 units; the element's pivot is 100 units right of its centre.
  const Vec2 bodyCentre = quads[0].unitToSpace.Apply({0.5f, 0.5f});
  // The hand's centre lies one skeleton unit right of the body's, so 1060 + 100 = 1160.
  const Vec2 handCentre = quads[1].unitToSpace.Apply({0.5f, 0.5f});
  EXPECT_NEAR(bodyCentre.x, 1060, 1e-3);
  EXPECT_NEAR(bodyCentre.y, 540, 1e-3);
  EXPECT_NEAR(handCentre.x, 1160, 1e-3) << "one skeleton unit spans 100 canvas units";
  EXPECT_NEAR(quads[0].unitToSpace.a, 100, 1e-3);
  // The graphic's colour and the skeleton's multiply: 0.5 × 0.5.
  EXPECT_FLOAT_EQ(quads[0].color.a, 0.25f);
}

// The skeleton has its data, so the lack of a canvas above it is the only reason for the empty
// result.
TEST_F(GraphicTest, NothingIsDrawnOutsideACanvas) {
  auto* graphic = engine.CreateObject("loose")->AddComponent<SkeletonGraphic>();
  graphic->SetSkeletonData(Data());
  std::vector<SpriteQuad> quads;
  graphic->CollectQuads(quads);
  EXPECT_TRUE(quads.empty());
}

TEST_F(GraphicTest, AFrozenGraphicKeepsItsTimeUntilUnfrozen) {
  SkeletonGraphic& graphic = SpawnGraphic({});
  graphic.freeze = true;
  // The entry is accepted while frozen but stays at time 0, so playback begins from there when the
  // graphic is unfrozen.
  TrackEntry* entry = graphic.State().SetAnimation(0, "turn", false);
  Frames(5);
  EXPECT_EQ(entry->TrackTime(), 0);
  EXPECT_FLOAT_EQ(graphic.GetSkeleton().Bones()[1].rotation, 0);
  graphic.freeze = false;
  Frames(5);
  EXPECT_NEAR(graphic.GetSkeleton().Bones()[1].rotation, 45, 1e-3);
}

}  // namespace
}  // namespace qe
