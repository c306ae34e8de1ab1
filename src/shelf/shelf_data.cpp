/*
 * Fetches the catalogue in stages, each awaited by the one before: the metadata, the content
 * document from the service or the cache, the badge, the pictures, and last the pruning of the
 * folder. The lists, the badge and the flags are static, so views can read them without an
 * instance, while the two addresses belong to the object that runs the fetch. DownloadMetaJson
 * must set those addresses before ValidateShelfMetadata runs, because file names and picture
 * addresses are built from them. TakeContent fills the lists that the later stages walk.
 */
#include "shelf/shelf_data.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "bundles/internet_manager.h"
#include "engine/core/log.h"
#include "engine/localization/localization.h"
#include "engine/routine/start_routine.h"
#include "engine/scene/engine.h"
#include "engine/storage/preferences.h"
#include "engine/web/web_client.h"
#include "platform/app_settings.h"
#include "platform/my_native_bindings.h"
#include "shelf/shelf_address.h"
#include "shelf/shelf_documents.h"
#include "shelf/shelf_names.h"
#include "utils/actions.h"

namespace StageUtils::Shelf {
namespace {

using quillory::platform::AppSettings;
using quillory::platform::MyNativeBindings;

constexpr const char* kEnglish = "en";
constexpr float kPixelsPerUnit = 100;

qe::Preferences& Prefs() { return qe::Engine::Current().System<qe::Preferences>(); }

RotationContext Context() {
  return {Prefs(), [](const std::string& id) { return MyNativeBindings::CanOpenApplication(id); },
          qe::Engine::Current().System<AppSettings>().applicationId};
}

// A file that can't be opened gives an empty string. ParseShelfContent refuses that, so callers
// need no separate test for a missing file.
std::string ReadLocalFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A metadata document that isn't there: the service's "Not Found" page or empty answer, a 404, or a
// shipped catalogue without this language's file. Each is asked again in English.
bool IsAbsent(const std::string& url, const qe::WebResponse& response) {
  // A request can succeed and still bring no document, so the body is searched too. "Not Found"
  // anywhere in it counts as absent.
  if (response.Succeeded()) return response.body.empty() || response.body.find("Not Found") != std::string::npos;
  return (response.error == qe::WebError::Status && response.status == 404) ||
         (response.error == qe::WebError::Network && url.starts_with("file://"));
}

// Marks the one running fetch for as long as it lives.
struct FetchMark {
  // The destructor clears the flag on each way out of the routine, early co_return included, so no
  // exit has to remember it.
  explicit FetchMark(bool& flag) : flag_(flag) { flag_ = true; }
  ~FetchMark() { flag_ = false; }
  FetchMark(const FetchMark&) = delete;
  FetchMark& operator=(const FetchMark&) = delete;
  bool& flag_;
};

}  // namespace

// The header's references apps, clonesApps, notInstalledApps and hasOpenedTheMarket are bound to
// the members of this one object, so a change through either name shows in both.
ShelfLists ShelfData::lists;
std::map<std::string, ShelfItemInfoPtr, std::less<>> ShelfData::shelfItemDictionary;
qe::SpriteRef ShelfData::badgeSprite;
std::string ShelfData::badgeName;
bool ShelfData::canShowShelf = false;
bool ShelfData::isAllShelfItemsDownloaded = false;
bool ShelfData::downloading_ = false;
qe::Weak<ShelfData> ShelfData::_instance;
const std::vector<std::string> ShelfData::AppsName = {"com.zarvino.pebbles", "com.zarvino.kids.pebbles",
                                                      "com.zarvino.quillory"};

// The order matters: a catalogue already in place ends the start first, and the cache folder must
// exist before a download can write into it. The first object to get this far becomes _instance
// and survives scene changes.
void ShelfData::Start() {
  if (isAllShelfItemsDownloaded) return;
  if (!_instance) {
    GetEngine().DontDestroyOnLoad(&GetGameObject());
    _instance = this;
  }
  if (auto prepared = shefPersistantDataPath.Prepare(); !prepared) {
    qe::Log(prepared.Message());
    return;
  }
  if (GetEngine().System<AppSettings>().shelfServiceUrl.empty()) return;  // the shelf is off
  qe::StartRoutine(*this, DownloadMetaJson(MetadataUrl()));
}

// Only the registered object clears the reference; destroying another ShelfData leaves it alone.
void ShelfData::OnDestroy() {
  if (_instance.Get() == this) _instance = nullptr;
}

// The lists are emptied by assignment, so the header's references stay bound to them. downloading_
// is left as it is because it belongs to the FetchMark of a fetch that may still run.
void ShelfData::ForgetRun() {
  lists = {};
  shelfItemDictionary.clear();
  badgeSprite.reset();
  badgeName.clear();
  canShowShelf = false;
  isAllShelfItemsDownloaded = false;
}

std::string ShelfData::MetadataUrl(std::string_view code) const {
  const auto& settings = GetEngine().System<AppSettings>();
  // Kept in a local because the string_view passed below points into it.
  const std::string current = GetEngine().System<qe::Localization>().CurrentLanguageCode();
  return MetadataAddress(settings.shelfServiceUrl, settings.storeFlavour,
                         code.empty() ? std::string_view(current) : code);
}

// The address is taken by value, so the routine's frame owns it across the waits and the fallback
// can overwrite it.
qe::Routine ShelfData::DownloadMetaJson(std::string url) {
  if (downloading_) {
    qe::Log("The shelf's catalogue is being fetched already");
    co_return;
  }
  FetchMark mark(downloading_);
  const std::string english = MetadataUrl(kEnglish);
  // Runs at most twice. If the German address has no document, the first pass swaps in the English
  // one and the second pass has fallenBack set; if that is absent too, the fetch ends. When the
  // first address is already the English one, a single pass is enough.
  for (bool fallenBack = false;; fallenBack = true) {
    qe::Log("url: " + url);
    if (!InternetManager::IsInternetWorking()) qe::Log("Internet not working");
    qe::WebRequestPtr request = GetEngine().System<qe::WebClient>().Get(url);
    co_await request;
    const qe::WebResponse& response = request->Response();
    if (!response.Succeeded()) qe::Log(LastSegment(url) + ": Error: " + response.message);
    if (IsAbsent(url, response)) {
      qe::Log("JSON is empty");
      if (fallenBack || url == english) co_return;  // the English catalogue is asked for once
      url = english;
      continue;
    }
    // Other failures, such as a lost connection to the service, end the fetch without trying
    // English.
    if (!response.Succeeded()) co_return;
    auto metadata = ParseShelfMetadata(response.body);
    if (!metadata) {
      qe::Log(metadata.Message());
      co_return;
    }
    // Picture names are appended straight to _baseUrl, hence the slash. The last segment of
    // _shelfUrl is also the content document's name in the cache.
    _baseUrl = metadata->root + "/";
    _shelfUrl = metadata->data;
    co_await ValidateShelfMetadata(metadata->md5);
    co_return;
  }
}

std::string ShelfData::ContentFileName() const { return LastSegment(_shelfUrl); }

// Chooses between the service and the cache. The cache is read only when the stored hash equals
// the given one and the content document is in the folder. The first run stores its hash before
// downloading, so the test for the file is what makes a later run download again if that first
// download left no document.
qe::Routine ShelfData::ValidateShelfMetadata(std::string hash) {
  apps.clear();
  clonesApps.clear();
  qe::Preferences& preferences = Prefs();
  if (!preferences.HasKey(kHashKey)) {
    preferences.SetString(kHashKey, hash);
    co_await DownloadContent();
  } else if (preferences.GetString(kHashKey) != hash || !shefPersistantDataPath.Has(ContentFileName())) {
    co_await DownloadContent();
  } else {
    co_await ReadContentFromCache();
  }
}

// Clearing first keeps entries from doubling when content is taken twice in a run. Both lists and
// the dictionary share the same item objects. Two entries with one bundleId both stay in the
// lists, but the dictionary keeps the later one.
void ShelfData::TakeContent(const ShelfContent& content) {
  apps.clear();
  clonesApps.clear();
  shelfItemDictionary.clear();
  for (const std::string& line : content.skipped) qe::Log("shelf entry skipped: " + line);
  for (const ShelfItemInfoPtr& app : content.apps) {
    apps.push_back(app);
    clonesApps.push_back(app);
    shelfItemDictionary[app->bundleId] = app;
  }
  badgeName = content.badge;
}

qe::Routine ShelfData::DownloadContent() {
  const std::string segment = ContentFileName();
  const auto file = shefPersistantDataPath.FileFor(segment);
  if (!file) {
    qe::Log(file.Message());
    co_return;
  }
  qe::WebRequestPtr request = GetEngine().System<qe::WebClient>().GetToFile(_shelfUrl, *file, CheckContentFile);
  co_await request;
  if (!request->Response().Succeeded()) {
    qe::Log(segment + ": Error: " + request->Response().message);
    co_return;
  }
  auto content = ParseShelfContent(ReadLocalFile(*file));
  if (!content) {
    qe::Log(segment + ": Error: " + content.Message());
    co_return;
  }
  TakeContent(*content);
  // The badge goes before the pictures, because the shelf button does not rise without badgeSprite
  // and would otherwise wait for all of them.
  if (!badgeName.empty()) co_await DownloadImageAndSave(badgeName, false, true);
  co_await DownloadPictures(apps);
  PruneWhenComplete();
}

qe::Routine ShelfData::ReadContentFromCache() {
  const std::string segment = ContentFileName();
  auto content = ParseShelfContent(ReadLocalFile(shefPersistantDataPath.Folder() / segment));
  if (!content) {  // a cached copy that no longer reads is fetched again
    qe::Log(segment + ": Error: " + content.Message());
    co_await DownloadContent();
    co_return;
  }
  TakeContent(*content);
  // The badge is requested on this path too, since badgeSprite is set only after its request has
  // succeeded.
  if (!badgeName.empty()) co_await DownloadImageAndSave(badgeName, false, true);
  ShelfItemList missing;
  // An app lacking either picture is put down for both: with the icon cached and the banner gone,
  // the two are fetched again.
  for (const ShelfItemInfoPtr& app : apps)
    if (!shefPersistantDataPath.Has(app->icon) || !shefPersistantDataPath.Has(app->banner)) missing.push_back(app);
  if (missing.empty()) {
    qe::Log("all shelf items are loaded/downloaded");
    CheckToShowShelf();
  } else {
    co_await DownloadPictures(std::move(missing));
  }
  PruneWhenComplete();
}

// The list is a copy, so ShelfRotationLogic may reorder `apps` during the waits without upsetting
// the index. With three apps, the icon at i = 2 is the one marked last; an empty list requests
// nothing.
qe::Routine ShelfData::DownloadPictures(ShelfItemList wanted) {
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    co_await DownloadImageAndSave(wanted[i]->banner, false, false);
    co_await DownloadImageAndSave(wanted[i]->icon, i + 1 == wanted.size(), false);
  }
}

qe::Routine ShelfData::DownloadImageAndSave(std::string name, bool isLast, bool isBadge) {
  const auto file = shefPersistantDataPath.FileFor(name);
  if (!file) {
    qe::Log(file.Message());
    co_return;
  }
  qe::WebRequestPtr request = GetEngine().System<qe::WebClient>().GetToFile(_baseUrl + name, *file, CheckImageFile);
  co_await request;
  if (!request->Response().Succeeded()) {
    qe::Log(name + ": " + request->Response().message);
    co_return;
  }
  if (isLast) {
    // Counts over the whole catalogue, not just this round's downloads: with five apps and four
    // icons on disk the shelf is not announced here. Banners are not counted.
    const auto withIcon = std::ranges::count_if(
        apps, [this](const ShelfItemInfoPtr& app) { return shefPersistantDataPath.Has(app->icon); });
    if (static_cast<std::size_t>(withIcon) == apps.size()) {
      qe::Log("all items are downloaded");
      CheckToShowShelf();
    }
  }
  if (isBadge && shefPersistantDataPath.Has(name)) LoadBadgeFromCache(*file);
}

void ShelfData::LoadBadgeFromCache(const std::filesystem::path& file) {
  // A picture that can't be loaded leaves badgeSprite as it was.
  if (const std::optional<Texture> texture = Actions::LoadPNG(file.string()))
    badgeSprite = texture->ToSprite({0.5f, 0.5f}, kPixelsPerUnit);
}

void ShelfData::PruneWhenComplete() const {
  // The content document's own name belongs in the set, or Prune would delete it. Nothing is
  // deleted while a single named file is absent, so an incomplete download leaves the older files
  // in place.
  std::set<std::string> named = {ContentFileName()};
  if (!badgeName.empty()) named.insert(badgeName);
  for (const ShelfItemInfoPtr& app : clonesApps) named.insert({app->icon, app->banner});
  if (std::ranges::all_of(named, [this](const std::string& name) { return shefPersistantDataPath.Has(name); }))
    if (const int deleted = shefPersistantDataPath.Prune(named); deleted > 0)
      qe::Log("shelf cache: " + std::to_string(deleted) + " files the catalogue no longer names deleted");
}

// The loop runs to the end instead of stopping at the first hit, so the log lists each app that is
// not installed. An empty list gives canShowShelf = false.
void ShelfData::CheckToShowShelf() {
  bool anyNotInstalled = false;
  for (const ShelfItemInfoPtr& app : apps) {
    if (MyNativeBindings::CanOpenApplication(app->bundleId)) continue;
    qe::Log("apps[i]: " + app->bundleId);
    anyNotInstalled = true;
  }
  canShowShelf = anyNotInstalled;
  isAllShelfItemsDownloaded = true;
}

ShelfItemList ShelfData::ShelfRotationLogic() { return Shelf::ShelfRotationLogic(lists, Context()); }

void ShelfData::OnNotInstalledAppHasOpened(std::string_view bundleId) {
  Shelf::OnNotInstalledAppHasOpened(lists, Prefs(), bundleId);
}

void ShelfData::OnCloseForParents(std::string_view bundleId) { Shelf::OnCloseForParents(lists, Prefs(), bundleId); }

// The map's std::less<> lets find take the string_view without building a string. An unknown id
// gives a null pointer, which callers must test for.
ShelfItemInfoPtr ShelfData::GetBundleIdInfo(std::string_view bundleId) {
  const auto found = shelfItemDictionary.find(bundleId);
  return found == shelfItemDictionary.end() ? nullptr : found->second;
}

}  // namespace StageUtils::Shelf
