// A menu icon that downloads its content bundle: a tap (a button on the icon, or DownloadContent())
// starts the download of `nameOfDownloadingScene` (lower-cased) with a progress bar inside the icon
// (half size in "IconsMiniGames", else full size, hidden until progress comes). When the bundle is
// open, a fresh download first lets the bar fill up (over (1 - fill) × 5 s), then the bundle's first
// scene opens behind the opaque black tween-driven change of 1 s. A failed download hides the bar
// and leaves the child in the menu.
#pragma once

#include <string>

#include "bundles/asset_bundle.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/document/prefab.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

class MenuItemController : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"MenuItemController"};
  static constexpr const char* kSmallIconsParent = "IconsMiniGames";
  static constexpr float kFillSecondsPerBar = 5;
  static void Describe(qe::Fields<MenuItemController>& fields) {
    fields.Field("nameOfDownloadingScene", &MenuItemController::nameOfDownloadingScene)
        .Field("progresBarPrefab", &MenuItemController::progresBarPrefab);
  }

  std::string nameOfDownloadingScene;
  qe::PrefabRef progresBarPrefab;
  qe::Weak<qe::GameObject> progresBar;  // made when the icon starts

  void DownloadContent();
  // Opens every scene of the open bundle whose lower-cased name holds the lower-cased name.
  void LoadScene(const std::string& nameOfScene);

 protected:
  void Start() override;

 private:
  qe::Routine OpenDownloaded(StageUtils::AssetBundlePtr bundle, bool isCached);

  bool downloading_ = false;
};
