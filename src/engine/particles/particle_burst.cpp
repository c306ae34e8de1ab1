/*
 * Throws, ages and draws a burst of particles. Play fixes each particle's origin and velocity,
 * Advance only raises ages and drops finished particles, and CollectQuads works out position, size
 * and colour from the age. Nothing drawn is stored, so changes to gravity, sizes or colours also
 * affect particles in flight.
 */
#include "engine/particles/particle_burst.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/particles/particle_updater.h"
#include "engine/scene/engine.h"

namespace qe {
namespace {

// Ages come from float steps summed up: a particle whose age is this close to its lifetime is over.
constexpr double kAgeTolerance = 1e-5;
// A burst larger than this is a mistake in a scene, not a wish.
constexpr int kMaxCount = 10000;

}  // namespace

void ParticleBurst::Awake() {
  if (playOnAwake) Play();
}

void ParticleBurst::OnEnable() { GetEngine().System<ParticleUpdater>().Add(*this); }

void ParticleBurst::OnDisable() {
  GetEngine().System<ParticleUpdater>().Remove(*this);
  Stop();
}

void ParticleBurst::Play() {
  particles_.clear();
  // The old particles are already cleared here, so a lifetime of zero or less leaves the burst
  // empty.
  if (lifetime <= 0) return;
  const Vec2 origin = GetTransform().Position().Xy();
  const float middle = direction + GetTransform().Rotation();
  const int thrown = std::clamp(count, 0, kMaxCount);
  particles_.reserve(static_cast<std::size_t>(thrown));
  for (int i = 0; i < thrown; ++i) {
    const float angle = (middle + Random::Range(-spreadAngle / 2, spreadAngle / 2)) * kDegToRad;
    // With a variation of 0.5 and a random value of 0.4 the share is 0.8, so a speed of 3 becomes
    // 2.4.
    const float share = 1 - Clamp01(speedVariation) * Random::Value();
    particles_.push_back({origin, Vec2{std::cos(angle), std::sin(angle)} * (speed * share), 0});
  }
}

void ParticleBurst::Advance(float delta) {
  for (Particle& particle : particles_) particle.age += delta;
  // Erasing keeps the order of the remaining particles.
  std::erase_if(particles_, [this](const Particle& p) { return p.age + kAgeTolerance >= lifetime; });
}

Rect ParticleBurst::SheetCell() const {
  const int columns = std::max(1, sheetColumns), rows = std::max(1, sheetRows);
  // Clamping keeps a wrong index on the sheet: with 4 × 2 cells, 9 becomes 7.
  const int cell = std::clamp(sheetCell, 0, columns * rows - 1);
  const int column = cell % columns, row = cell / columns;
  const float width = 1.0f / static_cast<float>(columns), height = 1.0f / static_cast<float>(rows);
  // Rows count from the top but y runs upwards, hence the subtraction. In a sheet of 4 columns and
  // 2 rows, cell 5 is column 1, row 1, giving x 0.25 and y 0.
  return {static_cast<float>(column) * width, 1 - static_cast<float>(row + 1) * height, width, height};
}

void ParticleBurst::CollectQuads(std::vector<SpriteQuad>& out) const {
  const Rect cell = SheetCell();
  // The drawn part's shape: its larger side is the particle's size.
  Vec2 shape{1, 1};
  if (sprite) {
    const Vec2 cellSize{sprite->size.x * cell.width, sprite->size.y * cell.height};
    const float larger = std::max(cellSize.x, cellSize.y);
    // A cell of 2 × 1 units gives the shape 1 × 0.5; a cell without extent keeps the square and
    // avoids dividing by zero.
    if (larger > 0) shape = cellSize / larger;
  }
  for (const Particle& particle : particles_) {
    const float age = static_cast<float>(particle.age);
    const float life = Clamp01(age / lifetime);
    // Computed from the total age rather than step by step, so the path does not depend on the
    // frame rate.
    const Vec2 at = particle.origin + particle.velocity * age + Vec2{0, -gravity * age * age / 2};
    const Vec2 size = shape * (startSize * Lerp(1, endSize, life));
    const Color color = startColor.WithAlpha(startColor.a * Lerp(1, endAlpha, life));
    out.push_back({sprite, {size.x, 0, 0, size.y, at.x - size.x / 2, at.y - size.y / 2}, color, cell});
  }
}

Rect ParticleBurst::Bounds() const {
  std::vector<SpriteQuad> quads;
  CollectQuads(quads);
  return BoundsOfQuads(quads, GetTransform().Position().Xy());
}

}  // namespace qe
