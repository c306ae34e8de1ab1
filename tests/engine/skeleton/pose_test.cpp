// Posing: bone hierarchy, values relative to the setup pose, curves, slot placement, drawing order
// and bounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/drawing_list.h"
#include "engine/test_sorting_layers.h"
#include "skeleton_fixture.h"

namespace qe {
namespace {

using PoseTest = SkeletonTest;

// Checks where bones and pictures end up, by playing small animations for a known number of frames
// and reading the result. Some tests read the bones' own values; others collect the quads to be
// drawn and map points of the unit square through them, which brings in the object, bone, slot and
// picture pivot together. Several skeletons are written inline, so that the expected numbers
// follow from a few keys. Time passes only through Frames, at 0.1 s each, and tests that need just
// the setup pose run none.
void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4);
  EXPECT_NEAR(actual.y, expected.y, 1e-4);
}

// A quad's picture spans 0 to 1 on both axes, whatever its size, so its middle is at one half.
Vec2 CentreOf(const SpriteQuad& quad) { return quad.unitToSpace.Apply({0.5f, 0.5f}); }

std::vector<SpriteQuad> QuadsOf(const SkeletonAnimation& s) {
  std::vector<SpriteQuad> quads;
  s.CollectQuads(quads);
  return quads;
}

TEST_F(PoseTest, ChildBonesFollowTheirParentAndTheObject) {
  SkeletonAnimation& s = Spawn();
  s.GetTransform().SetPosition({5, 0, 0});
  s.GetTransform().SetLocalRotation(90);
  s.State().SetAnimation(0, "hold90", true);
  Frames(1);
  // Quads come in slot order: "body" first, then "hand".
  const std::vector<SpriteQuad> quads = QuadsOf(s);
  ExpectNear(CentreOf(quads[0]), {5, 0});
  ExpectNear(CentreOf(quads[1]), {5, 1});  // the arm sits 1 unit along the turned root
  // The hand's picture is turned by the object (90°) and by the arm (90°): its right edge faces left.
  ExpectNear(quads[1].unitToSpace.Apply({1, 0.5f}), {4.5f, 1});
}

// Rotation and translation are added to the setup values and scale multiplies them: 10 + 30 gives
// 40, (1, 0) + (0, 2) gives (1, 2), and 2 × (1.5, 0.5) gives (3, 1).
TEST_F(PoseTest, KeysAreRelativeToTheSetupPose) {
  SkeletonAnimation& s = Spawn(Data(R"({"format": 1,
    "bones": [{"name": "root", "position": [1, 0], "rotation": 10, "scale": 2}],
    "animations": {"pose": {"bones": {"root": {
      "rotate": [{"time": 0, "value": 30}],
      "translate": [{"time": 0, "value": [0, 2]}],
      "scale": [{"time": 0, "value": [1.5, 0.5]}]
    }}}}})"));
  s.State().SetAnimation(0, "pose", false);
  Frames(1);
  const Bone& root = s.GetSkeleton().Bones()[0];
  EXPECT_FLOAT_EQ(root.rotation, 40);
  ExpectNear(root.position, {1, 2});
  ExpectNear(root.scale, {3, 1});
}

struct CurveCase {
  // Pasted into the JSON as the first key's "curve", so it has to be a name that the reader knows.
  const char* curve;
  float halfway;  // rotation halfway between keys going from 0 to 100
};

class CurveTest : public SkeletonTest, public ::testing::WithParamInterface<CurveCase> {};

// The curve belongs to the key that starts the stretch. Five frames reach 0.5 s, where "inQuad"
// gives 0.5² = 0.25 of the way, or 25, and "outQuad" 1 - 0.5² = 0.75, or 75. "stepped" holds 0
// there and jumps at the next key.
TEST_P(CurveTest, AKeysCurveShapesTheWayToTheNextKey) {
  SkeletonAnimation& s = Spawn(Data(std::string(R"({"format": 1, "bones": [{"name": "root"}],
    "animations": {"go": {"bones": {"root": {"rotate": [
      {"time": 0, "value": 0, "curve": ")") +
                                    GetParam().curve + R"("}, {"time": 1, "value": 100}
    ]}}}}})"));
  s.State().SetAnimation(0, "go", false);
  Frames(5);
  EXPECT_NEAR(s.GetSkeleton().Bones()[0].rotation, GetParam().halfway, 1e-3);
  Frames(5);
  EXPECT_NEAR(s.GetSkeleton().Bones()[0].rotation, 100, 1e-3) << "every curve arrives at the next key";
}

// The last argument names each test after its curve; GoogleTest needs these names unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Curves, CurveTest,
                         ::testing::Values(CurveCase{"linear", 50}, CurveCase{"stepped", 0}, CurveCase{"inQuad", 25},
                                           CurveCase{"outQuad", 75}, CurveCase{"inOutSine", 50}),
                         [](const auto& info) { return std::string(info.param.curve); });

// Thirteen frames make 1.3 s of a one-second turn. The loop is 0.3 s into its second pass, so at
// 27°, while the other one rests on its last key.
TEST_F(PoseTest, LoopingWrapsAndNonLoopingHoldsItsLastPose) {
  SkeletonAnimation& looping = Spawn(Data(), "looping");
  SkeletonAnimation& once = Spawn(Data(), "once");
  looping.State().SetAnimation(0, "turn", true);
  once.State().SetAnimation(0, "turn", false);
  Frames(13);
  EXPECT_NEAR(ArmRotation(looping), 27, 1e-3);
  EXPECT_NEAR(ArmRotation(once), 90, 1e-3);
}

TEST_F(PoseTest, SlotPlacementAndImagePivotPositionThePicture) {
  SkeletonAnimation& s = Spawn(Data(R"({"format": 1, "bones": [{"name": "root"}],
    "slots": [{"name": "plank", "bone": "root", "image": "wide", "offset": [1, 1], "rotation": 90, "scale": 0.5}]})"));
  // No frame has run: the setup pose is in place as soon as the data is set.
  const std::vector<SpriteQuad> quads = QuadsOf(s);
  ASSERT_EQ(quads.size(), 1u);
  // "wide" is 2 × 1 with its pivot at its lower-left corner, which sits at the offset.
  ExpectNear(quads[0].unitToSpace.Apply({0, 0}), {1, 1});
  ExpectNear(quads[0].unitToSpace.Apply({1, 0}), {1, 2});  // its 2-unit side, halved, turned upwards
}

// "middle" gives no order and lands between -1 and 5. The skeleton's own slot list is sorted as
// well, so a slot's index isn't its position in the JSON.
TEST_F(PoseTest, SlotsDrawInTheirOrder) {
  SkeletonAnimation& s = Spawn(Data(R"({"format": 1, "bones": [{"name": "root"}],
    "slots": [{"name": "front", "bone": "root", "image": "square", "order": 5},
              {"name": "back", "bone": "root", "image": "wide", "order": -1},
              {"name": "middle", "bone": "root", "image": "eye-open"}]})"));
  std::vector<std::string> drawn;
  for (const SpriteQuad& quad : QuadsOf(s)) drawn.push_back(quad.sprite->name);
  EXPECT_EQ(drawn, (std::vector<std::string>{"wide", "eye-open", "square"}));
  EXPECT_EQ(s.GetSkeleton().Slots()[0].Name(), "back");
}

TEST_F(PoseTest, BoundsSurroundTheDrawnQuads) {
  SkeletonAnimation& s = Spawn();
  s.GetTransform().SetPosition({10, 0, 0});
  const Rect bounds = s.Bounds();
  EXPECT_NEAR(bounds.x, 9.5f, 1e-4);
  EXPECT_NEAR(bounds.y, -0.5f, 1e-4);
  EXPECT_NEAR(bounds.width, 2, 1e-4);
  EXPECT_NEAR(bounds.height, 1, 1e-4);
  s.GetSkeleton().color.a = 0;
  // With nothing visible, the bounds shrink to an empty rectangle at the object's position, not at
  // the world origin.
  EXPECT_EQ(s.Bounds(), (Rect{10, 0, 0, 0}));
}

// The layer outranks the order within it: "front" has the higher order but is drawn first, because
// "back" is on a later layer. The layers must be registered before a renderer can be sorted by
// their names.
TEST_F(PoseTest, SkeletonsJoinTheDrawingOrder) {
  RegisterTestSortingLayers();
  SkeletonAnimation& back = Spawn(Data(), "back");
  SkeletonAnimation& front = Spawn(Data(), "front");
  back.sortingLayerName = "Middle";
  front.SetOrderInLayer(5);
  const std::vector<Renderer*> drawn = DrawingList::Collect(engine).Renderers();
  EXPECT_EQ(drawn, (std::vector<Renderer*>{&front, &back}));
}

}  // namespace
}  // namespace qe
