// The orthographic camera. The main camera (the first enabled camera on an object tagged
// "MainCamera") is centred on its object's position, shows `2 × orthographicSize` world units from
// bottom to top, and as wide as the screen's aspect makes it. Screen points are pixels from the
// top-left corner, y growing downwards (as pointer positions arrive); camera rotation is not used.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace qe {

class Engine;

class Camera : public Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";
  static constexpr const char* kMainCameraName = "Main Camera";

  float orthographicSize = 5;  // half the visible height, world units
  Color backgroundColor = Color::Black();

  // The main camera. When the scenes have none, one is created: a root object "Main Camera" tagged
  // "MainCamera" at the origin in the active scene.
  static Camera& Main(Engine& engine);
  static Camera& Main();  // of the current engine

  // Screen width over height (1 when the screen has no height).
  float Aspect() const;
  float ViewHeight() const { return 2 * orthographicSize; }
  float ViewWidth() const { return ViewHeight() * Aspect(); }
  // The visible world rectangle.
  Rect ViewRect() const;

  // The world point shown at a screen pixel position, on z = 0.
  Vec3 ScreenToWorldPoint(Vec2 screen) const;
  // The screen pixel position where a world point appears (z is ignored).
  Vec2 WorldToScreenPoint(Vec3 world) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// The engine's screen size in pixels.
Vec2 ScreenPixels(Engine& engine);

}  // namespace qe
