// The cross-promotion catalogue, on the long-lived object "[Shelf Data Controller]" that the start-up
// scene creates. On start it fetches the service's metadata for the current language, then the
// content document and every picture into the cache folder "shelf" (shelf_cache.h), or works from the
// cache while the service's hash stays the one first stored. Its state is shared by the whole run:
// the shelf's views read the lists and report openings and closings (shelf_rotation.h).
//
// One fetch runs at a time; a second start while one runs, or after the catalogue is in place, does
// nothing. Everything the service sends is checked before it becomes a file, a key or an address
// (shelf_documents.h); a failure is a log line and the shelf waits for the next run.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/render/sprite.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "shelf/shelf_cache.h"
#include "shelf/shelf_documents.h"
#include "shelf/shelf_item_info.h"
#include "shelf/shelf_rotation.h"

namespace StageUtils::Shelf {

class ShelfData : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"ShelfData"};
  static constexpr const char* kObjectName = "[Shelf Data Controller]";
  static constexpr const char* kHashKey = "shelf-hash";

  // NOLINTBEGIN(readability-identifier-naming): the catalogue's names as the views know them
  static ShelfLists lists;
  static inline ShelfItemList& apps = lists.apps;
  static inline ShelfItemList& clonesApps = lists.clonesApps;
  static inline ShelfItemList& notInstalledApps = lists.notInstalledApps;
  static inline bool& hasOpenedTheMarket = lists.hasOpenedTheMarket;
  static std::map<std::string, ShelfItemInfoPtr, std::less<>> shelfItemDictionary;
  static qe::SpriteRef badgeSprite;
  static std::string badgeName;
  static bool canShowShelf;
  static bool isAllShelfItemsDownloaded;
  static qe::Weak<ShelfData> _instance;
  static const std::vector<std::string> AppsName;
  // NOLINTEND(readability-identifier-naming)

  // Whether some listed app is not installed; marks the catalogue as in place for this run.
  static void CheckToShowShelf();
  // The ordered list (also left in `apps`).
  static ShelfItemList ShelfRotationLogic();
  static void OnNotInstalledAppHasOpened(std::string_view bundleId);
  static void OnCloseForParents(std::string_view bundleId);
  static ShelfItemInfoPtr GetBundleIdInfo(std::string_view bundleId);
  // Whether a fetch of the catalogue is running.
  static bool IsDownloading() { return downloading_; }
  // Forgets this run's catalogue (a new process starts with none).
  static void ForgetRun();

  // The metadata address for a language code; "" takes the current language's.
  std::string MetadataUrl(std::string_view code = {}) const;
  // Fetches the metadata, then the content and the pictures; nothing while another fetch runs.
  qe::Routine DownloadMetaJson(std::string url);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  qe::Routine ValidateShelfMetadata(std::string hash);
  qe::Routine DownloadContent();
  qe::Routine ReadContentFromCache();
  // The pictures of `wanted` in order (banner, then icon); the last icon is marked as last.
  qe::Routine DownloadPictures(ShelfItemList wanted);
  qe::Routine DownloadImageAndSave(std::string name, bool isLast, bool isBadge);
  void LoadBadgeFromCache(const std::filesystem::path& file);
  void TakeContent(const ShelfContent& content);
  // Once every picture of the catalogue is cached, deletes what the catalogue no longer names.
  void PruneWhenComplete() const;
  std::string ContentFileName() const;

  static bool downloading_;

  std::string _baseUrl;   // NOLINT(readability-identifier-naming)
  std::string _shelfUrl;  // NOLINT(readability-identifier-naming)
  // NOLINTNEXTLINE(readability-identifier-naming): the design's name
  ShelfCache shefPersistantDataPath{ShelfCache::OfDataFolder()};
};

}  // namespace StageUtils::Shelf
