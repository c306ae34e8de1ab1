/*
 * Keeps the enabled cameras in an engine system and converts points between screen pixels and the
 * world rectangle a camera shows. Cameras join the list in OnEnable and leave it in OnDisable, and
 * Main searches that list before it creates a camera. Both conversions go through ViewRect and
 * flip y the same way, so they undo each other while the screen and the view have a size.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <vector>

#include "engine/scene/engine.h"

namespace qe {
namespace {

// The enabled cameras, in the order they were enabled.
class CameraList final : public EngineSystem {
 public:
  explicit CameraList(Engine&) {}
  void Add(Camera& camera) { cameras_.push_back(&camera); }
  void Remove(Camera& camera) { std::erase(cameras_, &camera); }
  Camera* FindMain() const {
    for (Camera* camera : cameras_)
      if (camera->GetGameObject().CompareTag(Camera::kMainCameraTag) && !camera->IsDestroyPending()) return camera;
    return nullptr;
  }

 private:
  std::vector<Camera*> cameras_;
};

}  // namespace

Camera& Camera::Main(Engine& engine) {
  if (Camera* camera = engine.System<CameraList>().FindMain()) return *camera;
  GameObject* object = engine.ActiveScene().CreateObject(kMainCameraName);
  object->SetTag(kMainCameraTag);
  return *object->AddComponent<Camera>();
}

Camera& Camera::Main() { return Main(Engine::Current()); }

void Camera::OnEnable() { GetEngine().System<CameraList>().Add(*this); }

void Camera::OnDisable() { GetEngine().System<CameraList>().Remove(*this); }

Vec2 ScreenPixels(Engine& engine) {
  const ScreenInfo& screen = engine.Screen();
  return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

float Camera::Aspect() const {
  const Vec2 size = ScreenPixels(GetEngine());
  return size.y > 0 ? size.x / size.y : 1.0f;
}

Rect Camera::ViewRect() const {
  const Vec2 centre = GetTransform().Position().Xy();
  // orthographicSize is already half the height, so only the width is halved: size 5 on a 1600 x
  // 800 screen gives a half of (10, 5).
  const Vec2 half{ViewWidth() / 2, orthographicSize};
  return Rect::FromMinMax(centre - half, centre + half);
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
  const Vec2 size = ScreenPixels(GetEngine());
  const Rect view = ViewRect();
  // Without a screen size the point falls back to the middle of the view instead of dividing by
  // zero.
  const float u = size.x > 0 ? screen.x / size.x : 0.5f;
  const float v = size.y > 0 ? screen.y / size.y : 0.5f;
  // Screen y grows downwards and world y upwards, hence 1 - v: screen y 0 lands on the view's top
  // edge.
  return {view.x + u * view.width, view.y + (1 - v) * view.height, 0};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec2 size = ScreenPixels(GetEngine());
  const Rect view = ViewRect();
  const float u = view.width > 0 ? (world.x - view.x) / view.width : 0.5f;
  const float v = view.height > 0 ? (world.y - view.y) / view.height : 0.5f;
  return {u * size.x, (1 - v) * size.y};
}

}  // namespace qe
