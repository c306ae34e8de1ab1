// The intro that downloads the content bundle named by the data asset "BundlesController" once its
// animation has ended, showing the download on a progress bar, and moves on to `sceneToLoad` when
// the bundle is open. A failed download is logged ("Download failed") and the intro moves on all
// the same, so a child is never left on a finished intro.
#pragma once

#include "bundles/asset_bundle.h"
#include "engine/core/lifetime.h"
#include "engine/document/prefab.h"
#include "engine/skeleton/skeleton_animation.h"
#include "shell/startup/initial_settings.h"

class CustomIntroScene : public StageUtils::InitialSettings {
 public:
  static constexpr qe::DocumentType kDocumentType{"CustomIntroScene"};
  static void Describe(qe::Fields<CustomIntroScene>& fields) {
    fields.Base<StageUtils::InitialSettings>()
        .Field("skeletonIntro", &CustomIntroScene::skeletonIntro)
        .Field("CanvasGO", &CustomIntroScene::CanvasGO)
        .Field("progresBarPrefab", &CustomIntroScene::progresBarPrefab);
  }

  qe::Weak<qe::SkeletonAnimation> skeletonIntro;
  qe::Weak<qe::GameObject> CanvasGO;
  qe::Weak<qe::GameObject> progresBar;  // made when the game starts
  qe::PrefabRef progresBarPrefab;

  void OnEndSkeletonTrigger(qe::TrackEntry& trackEntry);
  void OnDownloadCompleted(const StageUtils::AssetBundlePtr& bundle, bool isCached);
  void ShowProgress(float progress);
  void OnEndSkeleton(qe::TrackEntry& trackEntry) override { OnEndSkeletonTrigger(trackEntry); }

  // Whether the download has begun.
  bool IsDownloading() const { return downloading_; }

 protected:
  void StartGame() override;

 private:
  void OnDownloadFailed();

  bool downloading_ = false;
};
