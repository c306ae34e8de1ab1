/*
 * Opens content bundles one at a time, either from the download cache and the content server or
 * from the files shipped with the game. Start builds the server address and launches a check of
 * the checksum list, which evicts outdated cached copies; DownloadBundle waits for that check
 * before it looks in the cache. Both ways of opening read and verify the archive away from the
 * main thread, pass it through CheckAddable, and only then hand it to Activate. The open bundle,
 * the address and the check's state are static, so the static routines work without a manager
 * object.
 */
#include "bundles/asset_bundle_manager.h"

#include <chrono>
#include <future>

#include "bundles/bundle_checksum.h"
#include "bundles/bundle_names.h"
#include "bundles/content_settings.h"
#include "bundles/internet_manager.h"
#include "engine/core/ascii_case.h"
#include "engine/core/log.h"
#include "engine/document/document_scene_source.h"
#include "engine/routine/start_routine.h"
#include "engine/scene/engine.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/durable_file.h"
#include "engine/web/web_client.h"

namespace StageUtils {
namespace {

// A stored or received checksum list is small; anything larger is not one.
constexpr std::size_t kMaxChecksumListBytes = 1u << 20;

// The scene source the open bundle's documents were added to.
qe::DocumentSceneSource* openIn = nullptr;

// An empty setting falls back to the engine's own data folder. The cache and the stored checksum
// list both start from this path, so they stay side by side.
std::filesystem::path DataFolderOf(qe::Engine& engine) {
  const auto& settings = engine.System<ContentSettings>();
  return settings.dataFolder.empty() ? qe::DataFolder() : settings.dataFolder;
}

// A missing, unreadable, oversized or unparsable list gives an empty vector instead of an error.
// DownloadBundle then finds no crc for its bundle and fails there with a message of its own.
std::vector<BundleChecksum> StoredList(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return {};
  auto text = qe::ReadWholeFile(file, kMaxChecksumListBytes);
  if (!text) return {};
  auto list = ParseChecksumList(*text);
  return list ? std::move(*list) : std::vector<BundleChecksum>{};
}

}  // namespace

AssetBundlePtr AssetBundleManager::activeAssetBundle;
std::string AssetBundleManager::url;
bool AssetBundleManager::checkDone_ = false;
AssetBundleManager* AssetBundleManager::instance_ = nullptr;

BundleCache AssetBundleManager::Cache(qe::Engine& engine) {
  return BundleCache(DataFolderOf(engine) / ContentSettings::kBundleCacheFolder);
}

std::filesystem::path AssetBundleManager::StoredListFile(qe::Engine& engine) {
  return DataFolderOf(engine) / ContentSettings::kChecksumFile;
}

// `url` is static and outlives the manager, so it is assigned afresh from the settings here;
// appending to the old value would repeat the build folder on a second start. With application id
// "app", no platform or build number in the settings and the default test values, "app/ios/820/"
// follows the base's slash.
void AssetBundleManager::Start() {
  instance_ = this;
  checkDone_ = false;
  auto& settings = GetEngine().System<ContentSettings>();
  // The check counts as done at once, otherwise DownloadBundle would wait for a routine that is
  // not started.
  if (settings.contentServerUrl.empty()) {  // downloads are off (the binary said so once)
    url.clear();
    checkDone_ = true;
    return;
  }
  url = settings.contentServerUrl;
  if (!url.ends_with('/')) url += '/';
  const std::string& platform = settings.platformFolder.empty() ? testPlatform : settings.platformFolder;
  const std::string& build = settings.buildNumber.empty() ? testBuildNumber : settings.buildNumber;
  url += settings.applicationId + "/" + platform + "/" + build + "/";
  qe::Log("URL CDN: " + url);
  // A cache folder that can't be made is only logged: FileFor creates the folders again when a
  // download needs them.
  if (auto prepared = Cache(GetEngine()).Prepare(); !prepared) qe::Log(prepared.Message());
  qe::StartRoutine(*this, CheckForChanges());
}

// A manager that a newer one has replaced must leave the shared state to that one. For the current
// manager, marking the check done releases downloads still waiting for it.
void AssetBundleManager::OnDestroy() {
  if (instance_ != this) return;
  instance_ = nullptr;
  checkDone_ = true;
}

// The destructor of `markDone` sets the flag however the routine ends: at any co_return, at the
// end, or when its frame is destroyed. Without it an early exit would leave DownloadBundle
// waiting.
qe::Routine AssetBundleManager::CheckForChanges() {
  struct MarkDone {
    ~MarkDone() { checkDone_ = true; }
  } markDone;
  const std::string address = url + std::string(ContentSettings::kChecksumFile);
  qe::Log("url: " + address);
  if (!InternetManager::IsInternetWorking()) {
    qe::Log("Internet not working");
    co_return;
  }
  qe::WebRequestPtr request = GetEngine().System<qe::WebClient>().Get(address);
  co_await request;
  const qe::WebResponse& response = request->Response();
  if (!response.Succeeded()) {
    qe::Log(url.substr(url.rfind('/') + 1) + ": Error: " + response.message);
    co_return;
  }
  if (response.body.empty()) co_return;
  qe::Log(response.body);
  // The list is parsed before anything is written, so an answer that doesn't parse leaves the
  // stored list as it was.
  auto received = ParseChecksumList(response.body);
  if (!received) {
    qe::Log("The checksum list was refused: " + received.Message());
    co_return;
  }
  const auto file = StoredListFile(GetEngine());
  std::error_code error;
  // Both the existence test and the old list must be taken before the write below, which replaces
  // the file they look at.
  const bool firstList = !std::filesystem::exists(file, error);
  const auto stored = StoredList(file);
  if (auto written = qe::WriteFileAtomically(file, response.body); !written) {
    qe::Log(written.Message());
    co_return;
  }
  // With no earlier list there is nothing to compare the new one with, so nothing is evicted.
  if (firstList) co_return;
  const BundleCache cache = Cache(GetEngine());
  for (const auto& name : StaleBundles(stored, *received)) {
    qe::Log("deleting bundle: " + name);
    cache.Evict(CacheKeyOf(name));
  }
}

// Tells only that a version lies in the cache; the file is not opened or compared with the
// checksum list.
bool AssetBundleManager::IsBundleDownloaded(const std::string& nameOfAssetBundle) {
  return Cache(qe::Engine::Current()).Has(CacheKeyOf(nameOfAssetBundle));
}

// Must pass before Activate, which uses the scene source without a null test. The first scene or
// prefab name that the source already has refuses the bundle, and nothing has been added by then.
qe::Status AssetBundleManager::CheckAddable(qe::Engine& engine, const AssetBundle& bundle) {
  auto* source = dynamic_cast<qe::DocumentSceneSource*>(engine.GetSceneSource());
  const std::string origin = bundle.Name() + std::string(kBundleExtension);
  if (!source) return qe::Failure{origin + ": there are no scene documents to add it to"};
  for (const auto& [scene, text] : bundle.Documents()->scenes)
    if (source->Has(scene)) return qe::Failure{origin + ": the scene '" + scene + "' is one of the game's own"};
  for (const auto& [prefab, text] : bundle.Documents()->prefabs)
    if (source->HasPrefab(prefab))
      return qe::Failure{origin + ": the prefab '" + prefab + "' is one of the game's own"};
  return qe::Done{};
}

// The outcome goes into `read`, which the caller shares and looks at after its co_await. The
// thread gets copies of the name and path, so it doesn't depend on this routine's variables.
qe::Routine AssetBundleManager::ReadOffTheMainThread(std::string name, std::filesystem::path file,
                                                     std::shared_ptr<qe::Result<AssetBundlePtr>> read) {
  auto reading = std::async(std::launch::async, [name, file] { return AssetBundle::ReadFile(name, file); });
  // A wait of zero seconds only asks whether the read has ended, so the main thread never blocks
  // on it between frames.
  auto ready = [&reading] { return reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
  co_await qe::Until(ready);
  *read = reading.get();
  // The scene source is consulted here, after the wait, and not on the reading thread. A refusal
  // overwrites the opened bundle with a failure, so callers have one result to test.
  if (*read) {
    if (auto addable = CheckAddable(qe::Engine::Current(), ***read); !addable) *read = qe::Failure{addable.Message()};
  }
}

// Requires a bundle that CheckAddable accepted. The source is remembered in `openIn` so that
// UnloadActiveBundle takes the documents out of the same source they were added to.
void AssetBundleManager::Activate(qe::Engine& engine, AssetBundlePtr bundle) {
  openIn = dynamic_cast<qe::DocumentSceneSource*>(engine.GetSceneSource());
  openIn->AddDocumentSet(bundle->Documents());
  activeAssetBundle = std::move(bundle);
}

// The documents are removed before the reset because they are reached through the bundle. With
// nothing open this does nothing, so callers needn't test first.
void AssetBundleManager::UnloadActiveBundle() {
  if (activeAssetBundle && openIn) openIn->RemoveDocumentSet(*activeAssetBundle->Documents());
  activeAssetBundle.reset();
  openIn = nullptr;
}

// NOLINTBEGIN(readability-identifier-naming): `OnLoadFailed` is the design's name
qe::Routine AssetBundleManager::DownloadBundle(std::string nameOfAssetBundle, ShowProgress showProgress,
                                               OnDownloaded onCompleteLoad, OnFailed OnLoadFailed) {
  qe::Engine& engine = qe::Engine::Current();
  // An empty reason still reports the failure to the caller but logs nothing.
  auto fail = [&](const std::string& why) {
    if (!why.empty()) qe::Log(why);
    if (OnLoadFailed) OnLoadFailed();
  };
  // The names are compared exactly as given, without lower-casing, and a bundle that is already
  // open is reported as cached.
  if (activeAssetBundle && activeAssetBundle->Name() == nameOfAssetBundle) {
    if (onCompleteLoad) onCompleteLoad(activeAssetBundle, true);
    co_return;
  }
  // The old bundle is closed before the new one is looked for, so a failure further down leaves no
  // bundle open.
  UnloadActiveBundle();
  const std::string fileName = nameOfAssetBundle + std::string(kBundleExtension);
  const std::string key = CacheKeyOf(nameOfAssetBundle);
  if (!IsSafeBundleFileName(fileName)) {
    fail("Not a bundle name: '" + nameOfAssetBundle + "'");
    co_return;
  }
  // The check may evict an outdated copy and replace the stored list, and both are used below.
  // Without a manager no check is coming, so a null `instance_` ends the wait too.
  auto ready = [] { return checkDone_ || !instance_; };
  co_await qe::Until(ready);
  const BundleCache cache = Cache(engine);
  // The copy's crc is not computed again here; an outdated copy is kept out by the eviction in
  // CheckForChanges.
  if (const auto cached = cache.CachedFile(key)) {
    auto opened = std::make_shared<qe::Result<AssetBundlePtr>>(qe::Failure{});
    co_await ReadOffTheMainThread(nameOfAssetBundle, *cached, opened);
    if (*opened) {
      Activate(engine, **opened);
      if (onCompleteLoad) onCompleteLoad(activeAssetBundle, true);
      co_return;
    }
    qe::Log(opened->Message() + "; the cached copy is removed");
    // Once the copy is gone the routine goes on to download the bundle as if it had never been
    // cached.
    cache.Evict(key);
  }
  // This test comes after the cache lookup, so bundles cached earlier still open while downloads
  // are off.
  if (url.empty()) {  // downloads are off
    fail("");
    co_return;
  }
  const std::string address = url + fileName;
  qe::Log("url: " + address);
  const auto stored = StoredList(StoredListFile(engine));
  const std::string* listed = ChecksumOf(stored, fileName);
  const auto crc = listed ? ParseCrc(*listed) : std::nullopt;
  // The crc is needed twice, to verify the download and to name the version in the cache, so a
  // bundle without a readable one is not requested.
  if (!crc) {
    fail(fileName + ": the checksum list gives it no crc");
    co_return;
  }
  auto destination = cache.FileFor(key, *crc);
  if (!destination) {
    fail(destination.Message());
    co_return;
  }
  // The worker checks the finished download and reads it, so the main thread only adds it.
  auto downloaded = std::make_shared<AssetBundlePtr>();
  // The captures are copies and a shared pointer, so the check stays valid even if this routine
  // ends before the request does.
  auto check = [crc = *crc, name = nameOfAssetBundle, downloaded](const std::filesystem::path& file) -> qe::Status {
    auto bytes = qe::ReadWholeFile(file, AssetBundle::kMaxTotalBytes);
    if (!bytes) return qe::Failure{bytes.Message()};
    // The crc of the whole file is compared before the archive is parsed, so damaged bytes never
    // reach the bundle reader.
    if (const std::uint32_t actual = Crc32(*bytes); actual != crc)
      return qe::Failure{name + ".bundle: its CRC-32 is " + std::to_string(actual) + ", the list's " +
                         std::to_string(crc)};
    auto opened = AssetBundle::Read(name, *bytes);
    if (!opened) return qe::Failure{opened.Message()};
    *downloaded = std::move(*opened);
    return qe::Done{};
  };
  qe::WebRequestPtr request = engine.System<qe::WebClient>().GetToFile(address, *destination, check);
  // Polling once a frame, instead of awaiting the request, leaves room to report progress and to
  // notice a lost connection. Progress is reported only while the request runs, so a last call
  // with the full value is not promised.
  while (!request->IsDone()) {
    if (!InternetManager::IsInternetWorking()) {
      request->Cancel();
      fail("");
      co_return;
    }
    const float progress = request->Progress();
    qe::Log("Progres: " + std::to_string(progress));
    if (showProgress) showProgress(progress);
    co_await qe::NextFrame();
  }
  if (!request->Response().Succeeded()) {
    fail(fileName + ": " + request->Response().message);
    co_return;
  }
  // `downloaded` is filled only by the check, so dereferencing it relies on a successful response
  // meaning that the check passed.
  if (auto addable = CheckAddable(engine, **downloaded); !addable) {
    // The file is in the cache by now; left there, it would be opened and refused again on the
    // next call.
    cache.Evict(key);
    fail(addable.Message());
    co_return;
  }
  Activate(engine, *downloaded);
  if (onCompleteLoad) onCompleteLoad(activeAssetBundle, false);
}

// Lower-cases the name first, so "Forest" opens "forest.bundle" in the platform's folder of the
// shipped files. Neither the cache nor the checksum list is involved, so there is no wait for the
// check.
qe::Routine AssetBundleManager::LoadAssetBundle(std::string nameOfAssetBundle, OnLoaded onCompleteLoad,
                                                OnFailed OnLoadFailed) {
  qe::Engine& engine = qe::Engine::Current();
  const std::string name = qe::AsciiLower(nameOfAssetBundle);
  if (activeAssetBundle && activeAssetBundle->Name() == name) {
    if (onCompleteLoad) onCompleteLoad(activeAssetBundle);
    co_return;
  }
  UnloadActiveBundle();
  const auto& settings = engine.System<ContentSettings>();
  const std::string fileName = name + std::string(kBundleExtension);
  // The result starts as a failure, so an unsafe name skips the read and ends in the same branch
  // as a file that can't be opened.
  auto opened = std::make_shared<qe::Result<AssetBundlePtr>>(qe::Failure{"not a bundle name"});
  if (IsSafeBundleFileName(fileName))
    co_await ReadOffTheMainThread(name, settings.streamingAssets / settings.platformFolder / fileName, opened);
  if (!*opened) {
    if (OnLoadFailed) OnLoadFailed();
    qe::Log("Failed to load AssetBundle!" + name);
    co_return;
  }
  Activate(engine, **opened);
  if (onCompleteLoad) onCompleteLoad(activeAssetBundle);
}
// NOLINTEND(readability-identifier-naming)

}  // namespace StageUtils
