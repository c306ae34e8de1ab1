/*
 * Runs the downloading intro on top of the base controller: StartGame makes the hidden bar, the
 * animation's end starts the download routine, and its callbacks move the bar or leave. Success,
 * failure and a missing bundle name all end in Leave().
 */
#include "shell/startup/custom_intro_scene.h"

#include "bundles/asset_bundle_manager.h"
#include "bundles/download_progress_bar.h"
#include "engine/core/log.h"
#include "engine/routine/start_routine.h"
#include "shell/startup/custom_intro_bundles_controller.h"

void CustomIntroScene::StartGame() {
  if (qe::GameObject* canvas = CanvasGO.Get())
    progresBar = StageUtils::MakeHiddenProgressBar(progresBarPrefab, canvas->GetTransform(), 1);
}

void CustomIntroScene::OnEndSkeletonTrigger(qe::TrackEntry& /*trackEntry*/) {
  // The flag is never cleared, so a second end of the animation can't start another download; nor
  // does one start once the scene change has begun.
  if (downloading_ || IsLeaving()) return;
  downloading_ = true;
  const auto bundleName = BundlesController::LoadProductName(GetEngine());
  if (!bundleName) return OnDownloadFailed();
  // The callbacks hold a weak reference, so one that arrives after the intro is gone does nothing.
  const qe::Weak<CustomIntroScene> self(this);
  qe::StartRoutine(*this, StageUtils::AssetBundleManager::DownloadBundle(
                              *bundleName,
                              [self](float progress) {
                                if (CustomIntroScene* intro = self.Get()) intro->ShowProgress(progress);
                              },
                              [self](const StageUtils::AssetBundlePtr& bundle, bool isCached) {
                                if (CustomIntroScene* intro = self.Get()) intro->OnDownloadCompleted(bundle, isCached);
                              },
                              [self] {
                                if (CustomIntroScene* intro = self.Get()) intro->OnDownloadFailed();
                              }));
}

void CustomIntroScene::ShowProgress(float progress) { StageUtils::ShowDownloadProgress(progresBar.Get(), progress); }

void CustomIntroScene::OnDownloadCompleted(const StageUtils::AssetBundlePtr& /*bundle*/, bool /*isCached*/) { Leave(); }

void CustomIntroScene::OnDownloadFailed() {
  qe::Log("Download failed");
  Leave();
}
