// A burst of particles: Play() throws `count` particles at once from the object's position, each in
// a random direction within the spread and at a random share of the speed, drawn from the engine's
// global random generator (seed it for repeatable bursts). Particles then fly on their own in world
// space (moving the object does not move them), fall with gravity, grow or shrink and fade over
// their lifetime, and vanish when it is over. They advance in the Animation phase by the frame's
// scaled time while the component is enabled on an active object; disabling it ends them.
//
//   burst->startColor = balloonColor;
//   burst->GetTransform().SetPosition(balloon.Position());
//   burst->Play();
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_quad.h"

namespace qe {

class ParticleBurst : public Renderer {
 public:
  Color startColor = Color::White();
  // The picture of every particle: a sprite, or one cell of it when it is a texture sheet of
  // `sheetColumns` × `sheetRows` cells, counted from the top-left across then down.
  SpriteRef sprite;
  int sheetColumns = 1;
  int sheetRows = 1;
  int sheetCell = 0;

  int count = 12;
  float lifetime = 1;        // seconds
  float speed = 3;           // world units per second when thrown
  float speedVariation = 0;  // 0..1: a particle's speed is speed × (1 − variation × a random share)
  float direction = 90;      // degrees from the x axis, the middle of the spread, turned with the object
  float spreadAngle = 360;   // degrees, the width of the spread around `direction`
  float gravity = 0;         // world units per second², downwards
  float startSize = 0.3f;    // world units, the picture's larger side when thrown
  float endSize = 1;         // times startSize at the end of the lifetime (linear in between)
  float endAlpha = 0;        // times the start alpha at the end of the lifetime (linear in between)
  bool playOnAwake = false;

  // Throws a new burst; particles still flying from an earlier one vanish.
  void Play();
  // Ends every particle now.
  void Stop() { particles_.clear(); }
  // While any particle flies.
  bool IsPlaying() const { return !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  // Moves every particle on by `delta` seconds (what the Animation phase does).
  void Advance(float delta);

  // The particles, oldest first, in world space.
  void CollectQuads(std::vector<SpriteQuad>& out) const override;

  // The box around the particles drawn now; an empty box at the object's position when none.
  Rect Bounds() const override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Particle {
    Vec2 origin;
    Vec2 velocity;
    double age = 0;
  };
  // The drawn part of the sprite, as fractions of it.
  Rect SheetCell() const;

  std::vector<Particle> particles_;
};

}  // namespace qe
