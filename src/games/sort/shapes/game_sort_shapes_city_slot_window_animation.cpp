/*
 * Slides a window pane between local y 2 and local y 0, with a sound and an easing chosen by each
 * hook.
 */
#include "games/sort/shapes/game_sort_shapes_city_slot_window_animation.h"

#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "games/sort/slot_sounds.h"

namespace QuilloryApp::GameSortShapes {

namespace {

constexpr float kOpenY = 2;
constexpr float kSeconds = 0.15f;

}  // namespace

void GameSortShapesCitySlotWindowAnimation::BeforeInstallAnimation() {
  SlideWindow(kOpenY, qe::Ease::OutSine, openWindow);
}

void GameSortShapesCitySlotWindowAnimation::AfterInstallAnimation() { SlideWindow(0, qe::Ease::InSine, closeWindow); }

void GameSortShapesCitySlotWindowAnimation::SlideWindow(float y, qe::Ease ease, const qe::AudioClipRef& sound) {
  PlaySlotSound(sound);
  qe::GameObject* pane = window.Get();
  if (!pane) return;
  auto& tweens = GetEngine().System<qe::TweenManager>();
  // Closing may start while the pane still rises; the older tween must go first.
  tweens.Kill(pane->GetTransform());
  // The target is absolute within the parent and sets x and z to 0 too, so the pane's shut place
  // has to be the parent's origin.
  tweens.MoveLocal(pane->GetTransform(), {0, y, 0}, kSeconds).SetEase(ease);
}

}  // namespace QuilloryApp::GameSortShapes
