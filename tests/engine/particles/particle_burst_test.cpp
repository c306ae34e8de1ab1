// Particle bursts: how many, for how long, where they fly, how they grow and fade, and what they draw.
#include "engine/particles/particle_burst.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/engine.h"
#include "support/frame_stepping.h"

namespace qe {
namespace {

class ParticleTest : public ::testing::Test, protected testing::FrameStepping {
 protected:
  // Seconds of game time per frame, so Frames(5) moves a burst on by 0.5 s.
  static constexpr double kStep = 0.1;

  // The base is initialised before the member `engine`, so at this point it can only bind the
  // reference, not use the engine. The fixed seed makes the random throws repeat from run to run.
  ParticleTest() : FrameStepping(engine) { Random::Seed(7); }

  // Only the position is set. Tests rely on the component's defaults for the rest, among them a
  // lifetime of 1 s, and change fields before calling Play.
  ParticleBurst& Burst(Vec3 at = {}) {
    GameObject* object = engine.CreateObject("burst");
    object->GetTransform().SetPosition(at);
    return *object->AddComponent<ParticleBurst>();
  }
  static std::vector<SpriteQuad> QuadsOf(const ParticleBurst& burst) {
    std::vector<SpriteQuad> quads;
    burst.CollectQuads(quads);
    return quads;
  }
  // A quad is the unit square carried into space by its transform, so its centre is where (0.5,
  // 0.5) lands.
  static Vec2 CentreOf(const SpriteQuad& quad) { return quad.unitToSpace.Apply({0.5f, 0.5f}); }

  Engine engine{std::make_unique<VirtualClock>(kStep)};
};

TEST_F(ParticleTest, PlayThrowsCountParticlesThatLiveTheirLifetime) {
  ParticleBurst& burst = Burst();
  burst.count = 25;
  burst.lifetime = 0.3f;
  EXPECT_FALSE(burst.IsPlaying());
  burst.Play();
  EXPECT_TRUE(burst.IsPlaying());
  EXPECT_EQ(burst.ParticleCount(), 25);
  EXPECT_EQ(QuadsOf(burst).size(), 25u);
  // At 0.2 s every particle is still there; none goes early. The third frame brings the age to the
  // 0.3 s lifetime, and reaching it already counts as over.
  Frames(2);
  EXPECT_EQ(burst.ParticleCount(), 25);
  Frames(1);
  EXPECT_FALSE(burst.IsPlaying()) << "over after three 0.1 s frames";
  EXPECT_TRUE(QuadsOf(burst).empty());
}

TEST_F(ParticleTest, PlayAgainRestartsAndStopEndsAtOnce) {
  ParticleBurst& burst = Burst();
  burst.count = 5;
  burst.Play();
  Frames(5);
  burst.Play();
  // The new throw replaces the old one: five particles, not ten.
  EXPECT_EQ(burst.ParticleCount(), 5);
  // By now 1.4 s have passed since the first Play but only 0.9 s since the second.
  Frames(9);
  EXPECT_TRUE(burst.IsPlaying()) << "the lifetime counts from the second Play";
  burst.Stop();
  EXPECT_FALSE(burst.IsPlaying());
}

TEST_F(ParticleTest, NothingIsThrownWithoutCountOrLifetime) {
  ParticleBurst& burst = Burst();
  // Count and lifetime are each set to zero in turn with the other left positive, so either one
  // alone must prevent the throw.
  burst.count = 0;
  burst.Play();
  EXPECT_FALSE(burst.IsPlaying());
  burst.count = 5;
  burst.lifetime = 0;
  burst.Play();
  EXPECT_FALSE(burst.IsPlaying());
}

TEST_F(ParticleTest, ParticlesFlyStraightAndFallWithGravity) {
  ParticleBurst& burst = Burst({2, 1, 0});
  burst.count = 3;
  burst.spreadAngle = 0;
  burst.direction = 0;  // along +x
  burst.speed = 4;
  burst.gravity = 10;
  // Long enough that the particles are still alive when they are measured.
  burst.lifetime = 5;
  burst.Play();
  burst.GetTransform().SetPosition({-50, 0, 0});  // they don't follow the emitter
  Frames(5);
  for (const SpriteQuad& quad : QuadsOf(burst)) {
    const Vec2 at = CentreOf(quad);
    // After 0.5 s, x is 2 + 4 · 0.5 = 4 and y is 1 - 10 · 0.25 / 2 = -0.25. The tolerance is tight
    // enough to rule out adding gravity to the speed and then moving once per frame, which would
    // fall 1.5 instead of 1.25.
    EXPECT_NEAR(at.x, 2 + 4 * 0.5f, 1e-4);
    EXPECT_NEAR(at.y, 1 - 10 * 0.5f * 0.5f / 2, 1e-4);
  }
}

TEST_F(ParticleTest, DirectionsStayWithinTheSpreadAroundTheTurnedDirection) {
  ParticleBurst& burst = Burst();
  burst.count = 200;
  burst.direction = 90;
  burst.spreadAngle = 60;
  burst.speed = 1;
  // Speeds then lie between 0.5 and 1: the variation only takes away from `speed`.
  burst.speedVariation = 0.5f;
  burst.GetTransform().SetRotation(-90);  // the middle of the spread now points along +x
  burst.Play();
  Frames(1);
  for (const SpriteQuad& quad : QuadsOf(burst)) {
    // The emitter stands at the origin, so the centre after one 0.1 s frame is the distance flown,
    // and dividing by 0.1 gives the velocity.
    const Vec2 step = CentreOf(quad) / 0.1f;
    const float angle = std::atan2(step.y, step.x) / kDegToRad;
    // The spread is the full width of the fan, so 60 degrees allow 30 to either side of the +x
    // axis.
    EXPECT_LE(std::abs(angle), 30 + 1e-3);
    EXPECT_GE(step.Length(), 0.5f - 1e-4);
    EXPECT_LE(step.Length(), 1 + 1e-4);
  }
}

struct LifeCase {
  int frames;  // of a 1 s lifetime
  float size;
  float alpha;
};

class OverLifeTest : public ParticleTest, public ::testing::WithParamInterface<LifeCase> {};

TEST_P(OverLifeTest, SizeAndAlphaFollowTheLifetime) {
  ParticleBurst& burst = Burst();
  burst.count = 1;
  burst.speed = 0;
  burst.startColor = {1, 0.5f, 0, 0.8f};
  burst.startSize = 0.4f;
  burst.endSize = 2;
  burst.endAlpha = 0;
  burst.Play();
  Frames(GetParam().frames);
  const SpriteQuad quad = QuadsOf(burst).at(0);
  EXPECT_NEAR(quad.unitToSpace.a, GetParam().size, 1e-4);
  EXPECT_NEAR(quad.unitToSpace.d, GetParam().size, 1e-4);
  EXPECT_NEAR(quad.color.a, GetParam().alpha, 1e-4);
  EXPECT_EQ(quad.color.WithAlpha(1), (Color{1, 0.5f, 0, 1}));
}

// `endSize` is a factor on `startSize`, not a size: halfway the size is 0.4 · 1.5 = 0.6, and at
// 0.9 it is 0.4 · 1.9 = 0.76. Alpha goes from 0.8 towards 0 in the same way, giving 0.4 and 0.08.
// Nine frames is the last usable case, because at ten the burst is over and there is no quad to
// read.
INSTANTIATE_TEST_SUITE_P(Lifetime, OverLifeTest,
                         ::testing::Values(LifeCase{0, 0.4f, 0.8f}, LifeCase{5, 0.6f, 0.4f},
                                           LifeCase{9, 0.76f, 0.08f}));

TEST_F(ParticleTest, ASheetCellIsDrawnWithItsShape) {
  ParticleBurst& burst = Burst();
  burst.sprite = MakeSprite("sparks", {4, 1});
  burst.sheetColumns = 2;
  burst.sheetRows = 2;
  burst.sheetCell = 1;  // top right
  burst.count = 1;
  burst.startSize = 1;
  burst.Play();
  const SpriteQuad quad = QuadsOf(burst).at(0);
  EXPECT_EQ(quad.sprite, burst.sprite);
  // Cells are counted along the top row first, while the source rectangle measures y upwards from
  // the bottom, so cell 1 starts at (0.5, 0.5).
  EXPECT_EQ(quad.source, (Rect{0.5f, 0.5f, 0.5f, 0.5f}));
  EXPECT_NEAR(quad.unitToSpace.a, 1, 1e-5) << "a 2 × 0.5 cell: its larger side is the size";
  EXPECT_NEAR(quad.unitToSpace.d, 0.25f, 1e-5);
}

TEST_F(ParticleTest, TheSameSeedThrowsTheSameBurst) {
  const auto thrown = [this] {
    ParticleBurst& burst = Burst();
    burst.count = 10;
    burst.speedVariation = 1;
    burst.Play();
    Frames(2);
    std::vector<Vec2> at;
    for (const SpriteQuad& quad : QuadsOf(burst)) at.push_back(CentreOf(quad));
    return at;
  };
  // Seeding before each throw makes both draw the same random numbers; without the second call the
  // next burst would continue the sequence. The positions are compared exactly, with no tolerance.
  Random::Seed(99);
  const std::vector<Vec2> first = thrown();
  Random::Seed(99);
  EXPECT_EQ(thrown(), first);
}

TEST_F(ParticleTest, DisablingEndsTheBurstAndBoundsFollowTheParticles) {
  ParticleBurst& burst = Burst({3, 3, 0});
  burst.count = 4;
  burst.speed = 0;
  burst.startSize = 0.5f;
  burst.Play();
  // With no speed all four particles stay at (3, 3), so the box is one particle's 0.5 square,
  // starting at 3 - 0.25 = 2.75.
  EXPECT_EQ(burst.Bounds(), (Rect{2.75f, 2.75f, 0.5f, 0.5f}));
  burst.GetGameObject().SetActive(false);
  EXPECT_FALSE(burst.IsPlaying());
  // Without particles the bounds shrink to an empty box at the emitter.
  EXPECT_EQ(burst.Bounds(), (Rect{3, 3, 0, 0}));
}

TEST_F(ParticleTest, PlayOnAwakeThrowsWhenTheObjectAwakes) {
  GameObject* object = engine.CreateObject("later");
  // Inactive first, so that `playOnAwake` is set before the component awakes.
  object->SetActive(false);
  auto* burst = object->AddComponent<ParticleBurst>();
  burst->playOnAwake = true;
  EXPECT_FALSE(burst->IsPlaying());
  object->SetActive(true);
  EXPECT_TRUE(burst->IsPlaying());
}

}  // namespace
}  // namespace qe
