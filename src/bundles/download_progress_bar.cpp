/*
 * Builds and drives a progress bar through two independent values: the opacity of its canvas group
 * and the fill amount of its child image. Null bars are accepted by the functions that take one,
 * so a failed creation needs no check by the caller.
 */
#include "bundles/download_progress_bar.h"

#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"

namespace StageUtils {
namespace {

constexpr const char* kFillChild = "progress";

// Adds the canvas group on first use, so a template without one works too.
void SetOpacity(qe::GameObject* bar, float alpha) {
  if (!bar) return;
  auto* group = bar->GetComponent<qe::CanvasGroup>();
  if (!group) group = bar->AddComponent<qe::CanvasGroup>();
  group->alpha = alpha;
}

}  // namespace

qe::GameObject* MakeHiddenProgressBar(const qe::PrefabRef& prefab, qe::Transform& parent, float scale) {
  qe::GameObject* bar = qe::Instantiate(prefab, &parent);
  if (!bar) return nullptr;
  bar->GetTransform().SetLocalScale({scale, scale, 1});
  SetOpacity(bar, 0);
  return bar;
}

qe::Image* ProgressFill(qe::GameObject* bar) {
  if (!bar) return nullptr;
  qe::Transform* fill = bar->GetTransform().Find(kFillChild);
  return fill ? fill->GetGameObject().GetComponent<qe::Image>() : nullptr;
}

// `progress` is passed on unclamped.
void ShowDownloadProgress(qe::GameObject* bar, float progress) {
  SetOpacity(bar, 1);
  if (qe::Image* fill = ProgressFill(bar)) fill->fillAmount = progress;
}

void HideDownloadProgress(qe::GameObject* bar) { SetOpacity(bar, 0); }

}  // namespace StageUtils
