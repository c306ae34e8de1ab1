// Content bundles from the content server, kept in a versioned cache in the data folder, and the
// bundles shipped with the game. At most one bundle is open at a time; its scenes and prefabs are
// found by the engine's scene documents until another bundle replaces it.
//
// When the manager starts it extends `url` to the content folder of this build
// (base + application id + "/" + platform + "/" + build number + "/", logged "URL CDN: ...") and
// fetches "checksum.json" from there. A list that arrives whole, with a 2xx status, and parses
// replaces the stored one atomically; then every cached bundle whose entry changed its crc is
// evicted ("deleting bundle: NAME"). A failed, empty or unparsable answer changes nothing.
//
// A download goes to a temporary name and enters the cache only when its CRC-32 equals the crc of
// its entry in the stored list (bundle_checksum.h) and it opens as a bundle. Names from the server
// become file names only when they are plain ".bundle" names (bundle_names.h).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bundles/asset_bundle.h"
#include "bundles/bundle_cache.h"
#include "bundles/checksum_list.h"
#include "engine/document/component_registry.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace qe {
class Engine;
}

namespace StageUtils {

class AssetBundleManager : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"AssetBundleManager"};
  static void Describe(qe::Fields<AssetBundleManager>& fields) {
    fields.Field("testBuildNumber", &AssetBundleManager::testBuildNumber)
        .Field("testPlatform", &AssetBundleManager::testPlatform);
  }

  using Data = BundleChecksum;
  using ShowProgress = std::function<void(float progress)>;
  using OnDownloaded = std::function<void(AssetBundlePtr bundle, bool isCached)>;
  using OnLoaded = std::function<void(AssetBundlePtr bundle)>;
  using OnFailed = std::function<void()>;

  // The bundle open now, or null.
  static AssetBundlePtr activeAssetBundle;
  // The content server's address: the base from the settings, then the content folder of this build.
  static std::string url;

  // Values for a run without a device's build number or platform (the settings leave them empty).
  std::string testBuildNumber = "820";
  std::string testPlatform = "ios";

  // Opens the bundle `nameOfAssetBundle` (exactly as given) from the cache, or downloads it first,
  // calling `showProgress` each frame of a download. Ends in `onCompleteLoad` or `OnLoadFailed`.
  // NOLINTBEGIN(readability-identifier-naming): `OnLoadFailed` is the design's name
  static qe::Routine DownloadBundle(std::string nameOfAssetBundle, ShowProgress showProgress,
                                    OnDownloaded onCompleteLoad, OnFailed OnLoadFailed);
  // Opens the bundle shipped with the game under the lower-cased name.
  static qe::Routine LoadAssetBundle(std::string nameOfAssetBundle, OnLoaded onCompleteLoad, OnFailed OnLoadFailed);
  // NOLINTEND(readability-identifier-naming)
  // Whether the cache holds the bundle (its key name + "-scene").
  static bool IsBundleDownloaded(const std::string& nameOfAssetBundle);
  // Closes the open bundle: its scenes and prefabs are no longer found.
  static void UnloadActiveBundle();
  // Whether the check of the checksum list that the manager starts with has ended.
  static bool ChecksumCheckDone() { return checkDone_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  qe::Routine CheckForChanges();
  static BundleCache Cache(qe::Engine& engine);
  static std::filesystem::path StoredListFile(qe::Engine& engine);
  static void Activate(qe::Engine& engine, AssetBundlePtr bundle);
  // A bundle may add scenes and prefabs, never stand in for the game's own.
  static qe::Status CheckAddable(qe::Engine& engine, const AssetBundle& bundle);
  // Reads the bundle file on a thread of its own while frames go on, then checks it can be added.
  static qe::Routine ReadOffTheMainThread(std::string name, std::filesystem::path file,
                                          std::shared_ptr<qe::Result<AssetBundlePtr>> read);

  static bool checkDone_;
  static AssetBundleManager* instance_;
};

}  // namespace StageUtils
