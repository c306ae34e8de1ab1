/*
 * Downloads a content bundle when its icon is tapped and then opens the bundle's first scene.
 * DownloadContent passes three callbacks to the bundle manager, for progress, success and failure;
 * success continues in OpenDownloaded, which ends in LoadScene. The callbacks hold the icon
 * weakly, since a download can outlast it.
 */
#include "shell/menu/menu_item_controller.h"

#include "bundles/asset_bundle_manager.h"
#include "bundles/download_progress_bar.h"
#include "engine/core/ascii_case.h"
#include "engine/routine/start_routine.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "shell/scene_transition.h"

namespace {

constexpr float kTransitionSeconds = 1;
constexpr qe::Color kBlack{0, 0, 0, 1};

}  // namespace

void MenuItemController::Start() {
  const qe::Transform* parent = GetTransform().Parent();
  // An icon directly under the "IconsMiniGames" parent gets a half-size bar; an icon with no
  // parent gets the full size.
  const float scale = parent && parent->GetGameObject().Name() == kSmallIconsParent ? 0.5f : 1.0f;
  progresBar = StageUtils::MakeHiddenProgressBar(progresBarPrefab, GetTransform(), scale);
  if (auto* button = GetGameObject().GetComponent<qe::Button>())
    button->onClick.Add([self = qe::Weak<MenuItemController>(this)] {
      if (MenuItemController* icon = self.Get()) icon->DownloadContent();
    });
}

void MenuItemController::DownloadContent() {
  // One download at a time: further taps are ignored until the failure callback clears the flag.
  // Success leaves it set, as the scene change follows.
  if (downloading_) return;
  downloading_ = true;
  const qe::Weak<MenuItemController> self(this);
  qe::StartRoutine(*this, StageUtils::AssetBundleManager::DownloadBundle(
                              qe::AsciiLower(nameOfDownloadingScene),
                              [self](float progress) {
                                if (MenuItemController* icon = self.Get())
                                  StageUtils::ShowDownloadProgress(icon->progresBar.Get(), progress);
                              },
                              [self](StageUtils::AssetBundlePtr bundle, bool isCached) {
                                if (MenuItemController* icon = self.Get())
                                  qe::StartRoutine(*icon, icon->OpenDownloaded(std::move(bundle), isCached));
                              },
                              [self] {
                                if (MenuItemController* icon = self.Get()) {
                                  StageUtils::HideDownloadProgress(icon->progresBar.Get());
                                  icon->downloading_ = false;
                                }
                              }));
}

// Takes the bundle by value, so the routine keeps its own hold on it while it waits for the bar.
qe::Routine MenuItemController::OpenDownloaded(StageUtils::AssetBundlePtr bundle, bool isCached) {
  if (qe::Image* fill = StageUtils::ProgressFill(progresBar.Get()); fill && !isCached) {
    // The time left is in proportion to the empty part: a bar at 0.6 needs (1 - 0.6) × 5 = 2
    // seconds. A cached bundle, or an icon without a bar, skips the wait.
    const float seconds = (1 - fill->fillAmount) * kFillSecondsPerBar;
    GetEngine().System<qe::TweenManager>().Fill(*fill, 1, seconds);
    co_await qe::Seconds(seconds);
  }
  if (bundle && !bundle->Scenes().empty()) LoadScene(bundle->Scenes().front());
}

void MenuItemController::LoadScene(const std::string& nameOfScene) {
  // Scenes are looked up in the manager's active bundle, so nothing opens unless one is active.
  const auto& bundle = StageUtils::AssetBundleManager::activeAssetBundle;
  StageUtils::SceneTransition* transition = StageUtils::SceneTransition::_instance();
  if (!bundle || !transition) return;
  // Both sides are lower-cased and compared by substring, so "puzzle" finds a scene listed as
  // "Levels/Puzzle1".
  const std::string wanted = qe::AsciiLower(nameOfScene);
  for (const std::string& scene : bundle->Scenes())
    if (qe::AsciiLower(scene).find(wanted) != std::string::npos)
      transition->LoadSceneWithTransition(scene, false, kTransitionSeconds, kBlack);
}
