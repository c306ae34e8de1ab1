// The shipped sample skeleton loads with its art and plays "idle" and "out" as intended.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/sprite_library.h"
#include "engine/skeleton/skeleton_library.h"
#include "skeleton_fixture.h"

namespace qe {
namespace {

// Loads the sample skeleton from the source tree's asset folder and plays it in the virtual-clock
// engine. Both libraries are pointed at that folder before a test loads the skeleton, because its
// slots name pictures that the sprite library has to find. The tests then check the loaded data,
// compare bone poses one loop apart, and follow the events and final position of the launch. They
// depend on the asset's contents, so editing its timing or slots can change the expected numbers.
class SampleTest : public SkeletonTest {
 protected:
  SampleTest() {
    engine.System<SpriteLibrary>().AddAssetFolder(std::string(QUILLORY_SOURCE_DIR) + "/assets");
    engine.System<SkeletonLibrary>().AddAssetFolder(std::string(QUILLORY_SOURCE_DIR) + "/assets");
  }
  SkeletonAnimation& SpawnSample() {
    SkeletonDataRef data = engine.System<SkeletonLibrary>().Get("sample-rocket");
    // An ASSERT can't be used in a function that returns a value, so after a failure this carries
    // on with null data.
    EXPECT_TRUE(data);
    return Spawn(data);
  }
};

TEST_F(SampleTest, LoadsWithEveryPicture) {
  // Capturing starts before the load, so a complaint about a missing picture would be seen.
  LogCapture log;
  SkeletonAnimation& rocket = SpawnSample();
  EXPECT_EQ(log.Lines(), std::vector<std::string>{});
  const SkeletonData& data = *rocket.GetSkeleton().Data();
  EXPECT_GE(data.bones.size(), 6u);
  EXPECT_LE(data.bones.size(), 15u);
  for (const SlotData& slot : data.slots) {
    ASSERT_TRUE(slot.image) << slot.name;
    EXPECT_FALSE(slot.image->path.empty()) << slot.name << " is drawn from an SVG file";
  }
  std::vector<SpriteQuad> quads;
  rocket.CollectQuads(quads);
  // Fully transparent slots yield no quad, so this also checks the setup pose's alpha values.
  EXPECT_EQ(quads.size(), data.slots.size() - 2) << "the two smoke puffs are transparent until the launch";
}

TEST_F(SampleTest, IdleLoopsSeamlessly) {
  SkeletonAnimation& rocket = SpawnSample();
  int completions = 0;
  rocket.State().SetAnimation(0, "idle", true)->onComplete.Add([&](TrackEntry&) { ++completions; });
  Frames(1);
  // A copy, since the following frames change the skeleton's own bones.
  const std::vector<Bone> start = rocket.GetSkeleton().Bones();
  // Sixteen frames are 1.6 s, after which the loop must be back at the phase it had in frame 1.
  // Comparing from frame 1 rather than 0 means that both poses come from the animation.
  Frames(16);
  EXPECT_EQ(completions, 1);
  for (std::size_t i = 0; i < start.size(); ++i) {
    EXPECT_NEAR(rocket.GetSkeleton().Bones()[i].rotation, start[i].rotation, 1e-3) << start[i].data->name;
    EXPECT_NEAR(rocket.GetSkeleton().Bones()[i].scale.y, start[i].scale.y, 1e-3) << start[i].data->name;
    EXPECT_NEAR(rocket.GetSkeleton().Bones()[i].position.y, start[i].position.y, 1e-3) << start[i].data->name;
  }
}

TEST_F(SampleTest, OutSoundsItsClipsAndFliesOff) {
  SkeletonAnimation& rocket = SpawnSample();
  std::vector<std::string> sounds;
  rocket.State().onEvent.Add([&](TrackEntry&, const AnimationEvent& e) {
    // The event's value carries the clip's name; the frame number pins the launch to 0.5 s.
    if (e.name == "sound") sounds.push_back(e.value + "@" + std::to_string(engine.Time().frameCount));
  });
  int completions = 0;
  rocket.State().onComplete.Add([&](TrackEntry&) { ++completions; });
  rocket.State().SetAnimation(1, "out", false);
  Frames(30);
  EXPECT_EQ(sounds, (std::vector<std::string>{"rocket-ignite@1", "rocket-launch@5"}));
  EXPECT_EQ(completions, 1);
  // This is the lower edge of the bounds, so the whole rocket is above the view's upper half. Had
  // it merely turned invisible, the bounds would be at the object's height of 0 and the check
  // would fail.
  EXPECT_GT(rocket.Bounds().y, 5) << "off the top of a 10-unit-high view";
}

}  // namespace
}  // namespace qe
