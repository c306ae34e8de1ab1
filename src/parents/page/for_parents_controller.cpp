/*
 * Picks one of two layout roots on waking and adjusts its canvas scaling to the screen's shape.
 */
#include "parents/page/for_parents_controller.h"

#include "engine/scene/engine.h"
#include "engine/ui/canvas_scaler.h"
#include "utils/device_info.h"

namespace {

void FitIntoScreen(qe::GameObject& root, const qe::ScreenInfo& screen) {
  auto* scaler = root.GetComponent<qe::CanvasScaler>();
  if (!scaler || scaler->referenceResolution.y <= 0 || screen.height <= 0) return;
  const float screenAspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
  const float referenceAspect = scaler->referenceResolution.x / scaler->referenceResolution.y;
  // With a 1920 by 1080 reference (about 1.78), a 2400 by 1080 screen (about 2.22) matches on
  // height, and a 1024 by 768 one (about 1.33) on width.
  scaler->matchWidthOrHeight = screenAspect >= referenceAspect ? 1.0f : 0.0f;
}

}  // namespace

bool ForParentsController::UsesWideLayout() {
  return StageUtils::DeviceInfo::IsIpad() || StageUtils::DeviceInfo::IsDeviceLandscape();
}

void ForParentsController::Awake() {
  qe::GameObject* tall = CanvasVerticalIphone.Get();
  qe::GameObject* wide = CanvasHorizontalIpad.Get();
  // Both roots go off first, and the chosen one is switched on only after its scaler is set.
  if (tall) tall->SetActive(false);
  if (wide) wide->SetActive(false);
  qe::GameObject* chosen = UsesWideLayout() ? wide : tall;
  if (!chosen) return;
  FitIntoScreen(*chosen, GetEngine().Screen());
  chosen->SetActive(true);
}
