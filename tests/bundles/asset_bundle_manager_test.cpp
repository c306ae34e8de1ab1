// The content bundles against a real server on the loopback interface: the checksum check at
// start and its eviction rule, downloads into the versioned cache, cached and shipped bundles,
// and every way the server or the network lets a download down.
#include "bundles/asset_bundle_manager.h"

#include <gtest/gtest.h>

#include "bundle_server_fixture.h"
#include "engine/storage/preferences.h"
#include "engine/web/web_client.h"

namespace StageUtils::testing {
namespace {

using Kind = qe::testing::Misbehaviour::Kind;

// Runs AssetBundleManager against a local server that can be told to misbehave. The constructor
// publishes two bundles and a list of their checksums; StartManager then fetches that list,
// compares it with the stored one and evicts cached bundles whose checksum changed. Download takes
// the checksum from the stored list, looks at the open bundle, then at the cache, and only then
// asks the server. Tests set up files, network state and misbehaviour before the step that reads
// them, and afterwards check the reports, the cache folders and the number of requests.
class AssetBundleManagerTest : public BundleServerFixture {
 protected:
  AssetBundleManagerTest() {
    // Publish returns the checksum, so both bundles have to be published before the list that
    // names them.
    storyCrc = Publish("story", GoodBundle({"StoryStart", "StoryEnd"}));
    otherCrc = Publish("other", GoodBundle({"OtherStart"}));
    PublishList({{"story.bundle", storyCrc}, {"other.bundle", otherCrc}});
  }
  // Each bundle has a folder of its own, named after it with -scene added, and in it a file named
  // after the checksum. A new checksum is therefore a new file.
  std::filesystem::path CacheOf(const std::string& key) const { return DataFolder() / "bundles" / key; }
  std::string storyCrc;
  std::string otherCrc;
};

TEST_F(AssetBundleManagerTest, TheFirstStartStoresTheListAndEvictsNothing) {
  // A cached copy without a stored list: there is nothing to compare with, so the copy must stay.
  std::filesystem::create_directories(CacheOf("story-scene"));
  qe::testing::WriteFile(CacheOf("story-scene") / "1.bundle", "old");
  qe::LogCapture log;
  StartManager();
  EXPECT_TRUE(log.Contains("URL CDN: " + server.Url(kContentPath)));
  EXPECT_TRUE(log.Contains("url: " + server.Url(ContentPath("checksum.json"))));
  EXPECT_EQ(StoredList(), qe::testing::ReadFile(ContentFolder() / "checksum.json"));
  EXPECT_FALSE(log.Contains("deleting bundle"));
  EXPECT_TRUE(std::filesystem::exists(CacheOf("story-scene") / "1.bundle"));
}

TEST_F(AssetBundleManagerTest, AChangedCrcEvictsOnlyThatBundle) {
  // The stored list has three kinds of entry: story with a checksum that differs from the
  // server's, other with the same one, and gone, which the server no longer lists.
  qe::testing::WriteFile(DataFolder() / "checksum.json",
                         R"([{"name": "story.bundle", "crc": "1"}, {"name": "other.bundle", "crc": ")" + otherCrc +
                             R"("}, {"name": "gone.bundle", "crc": "5"}])");
  for (const char* key : {"story-scene", "other-scene", "gone-scene"}) {
    std::filesystem::create_directories(CacheOf(key));
    qe::testing::WriteFile(CacheOf(key) / "1.bundle", "cached");
  }
  qe::LogCapture log;
  StartManager();
  EXPECT_TRUE(log.Contains("deleting bundle: story"));
  // Eviction removes the bundle's whole folder, not just one file in it.
  EXPECT_FALSE(std::filesystem::exists(CacheOf("story-scene")));
  EXPECT_TRUE(std::filesystem::exists(CacheOf("other-scene") / "1.bundle"));
  EXPECT_TRUE(std::filesystem::exists(CacheOf("gone-scene") / "1.bundle")) << "an entry that disappeared is kept";
  // The server's list replaces the stored one, so the next start compares with the new checksums.
  EXPECT_EQ(StoredList(), qe::testing::ReadFile(ContentFolder() / "checksum.json"));
}

TEST_F(AssetBundleManagerTest, ABadAnswerChangesNothingAndEvictsNothing) {
  // A good answer would evict story from this state, because its checksum differs. An untouched
  // list and cache therefore show that the answer was refused.
  const std::string stored = R"([{"name": "story.bundle", "crc": "1"}])";
  const struct {
    const char* what;
    qe::testing::Misbehaviour misbehaviour;
  } cases[] = {
      {"empty answer", {Kind::Body, ""}},
      {"status 500", {Kind::Status500}},
      {"error page with 200", {Kind::ErrorPage200}},
      {"malformed JSON", {Kind::MalformedJson}},
      {"truncated", {Kind::Truncate}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // List and cached file are written anew each round, so damage done by one case can't spill
    // over into the next.
    qe::testing::WriteFile(DataFolder() / "checksum.json", stored);
    std::filesystem::create_directories(CacheOf("story-scene"));
    qe::testing::WriteFile(CacheOf("story-scene") / "1.bundle", "cached");
    server.Misbehave(ContentPath("checksum.json"), c.misbehaviour);
    StartManager();
    EXPECT_EQ(StoredList(), stored);
    EXPECT_TRUE(std::filesystem::exists(CacheOf("story-scene") / "1.bundle"));
  }
}

TEST_F(AssetBundleManagerTest, NoNetworkAtStartSkipsTheCheck) {
  // Set before the manager starts, since the check is made during the start.
  InternetManager::SetNetworkType(InternetManager::NetworkTypes::None);
  qe::LogCapture log;
  StartManager();
  EXPECT_TRUE(log.Contains("Internet not working"));
  EXPECT_EQ(server.RequestsFor(ContentPath("checksum.json")), 0);
  EXPECT_FALSE(std::filesystem::exists(DataFolder() / "checksum.json"));
}

TEST_F(AssetBundleManagerTest, DownloadsWithProgressThenAnswersFromTheOpenBundleWithoutARequest) {
  StartManager();
  EXPECT_FALSE(AssetBundleManager::IsBundleDownloaded("story"));
  const auto first = Download("story");
  ASSERT_EQ(first.completions, 1);
  // False means that the bundle came over the network.
  EXPECT_FALSE(first.isCached);
  EXPECT_FALSE(first.progress.empty());
  EXPECT_EQ(first.bundle->Scenes().front(), "StoryStart");
  EXPECT_TRUE(AssetBundleManager::IsBundleDownloaded("story"));
  // The file carries the listed checksum as its name, which is how a later lookup finds the right
  // version.
  EXPECT_TRUE(std::filesystem::exists(CacheOf("story-scene") / (storyCrc + ".bundle")));
  ASSERT_TRUE(engine.LoadScene("StoryStart")) << "the bundle's scenes load through the scene documents";
  EXPECT_NE(engine.Find("StoryStartMarker"), nullptr);

  // The count is taken before the second call and must not grow.
  const int requests = server.RequestsFor(ContentPath("story.bundle"));
  const auto again = Download("story");
  EXPECT_EQ(again.completions, 1);
  EXPECT_TRUE(again.isCached);
  // The very same bundle object is handed out, not a second one opened from the file.
  EXPECT_EQ(again.bundle, first.bundle);
  EXPECT_EQ(server.RequestsFor(ContentPath("story.bundle")), requests);
}

TEST_F(AssetBundleManagerTest, ACachedBundleLoadsWithoutNetworkAndWithoutProgress) {
  StartManager();
  ASSERT_EQ(Download("story").completions, 1);
  // Without this the open bundle would answer, and the copy on disk would not be tried at all.
  AssetBundleManager::UnloadActiveBundle();
  InternetManager::SetNetworkType(InternetManager::NetworkTypes::None);
  // With the network reported as gone and the server down as well, any attempt to download would
  // fail.
  server.GoDown();
  const auto cached = Download("story");
  EXPECT_EQ(cached.completions, 1);
  EXPECT_TRUE(cached.isCached);
  EXPECT_TRUE(cached.progress.empty());
}

TEST_F(AssetBundleManagerTest, ABrokenCachedCopyIsEvictedAndDownloadedAgain) {
  StartManager();
  std::filesystem::create_directories(CacheOf("story-scene"));
  // The name matches the listed checksum, so the lookup finds this file and must notice from its
  // content that it is no good.
  qe::testing::WriteFile(CacheOf("story-scene") / (storyCrc + ".bundle"), "cut short by a power cut");
  const auto report = Download("story");
  EXPECT_EQ(report.completions, 1);
  EXPECT_FALSE(report.isCached);
  // One request is enough: the broken copy is dropped and replaced within the same call.
  EXPECT_EQ(server.RequestsFor(ContentPath("story.bundle")), 1);
}

TEST_F(AssetBundleManagerTest, OpeningAnotherBundleUnloadsTheFirstWithItsScenes) {
  StartManager();
  ASSERT_EQ(Download("story").completions, 1);
  EXPECT_TRUE(engine.SceneExists("StoryStart"));
  ASSERT_EQ(Download("other").completions, 1);
  // Only one bundle is open at a time, and its scenes disappear with it. The shipped scene doesn't
  // come from a bundle and stays.
  EXPECT_FALSE(engine.SceneExists("StoryStart"));
  EXPECT_TRUE(engine.SceneExists("OtherStart"));
  AssetBundleManager::UnloadActiveBundle();
  EXPECT_FALSE(engine.SceneExists("OtherStart"));
  EXPECT_TRUE(engine.SceneExists("Shipped"));
}

TEST_F(AssetBundleManagerTest, EveryBadDownloadFailsLeavesNothingBehindAndALaterGoodRunRecovers) {
  StartManager();
  engine.System<qe::Preferences>().SetInt("stars", 3);
  // Running a frame gets the preferences onto the disk, so there is a file whose content can be
  // compared after the failures.
  engine.RunFrame();
  const auto prefs = qe::testing::ReadFile(DataFolder() / "prefs.json");
  ASSERT_FALSE(prefs.empty());
  // Taken before the failures and compared after them, so a failed download that leaves traces
  // there is caught.
  const auto outside = Outside();
  const struct {
    const char* what;
    // No misbehaviour means that the server sends the right bytes; only the checksum in the list
    // is wrong then, and the check of the content has to catch it.
    std::optional<qe::testing::Misbehaviour> misbehaviour;
    std::string listedCrc;
  } cases[] = {
      {"status 500", qe::testing::Misbehaviour{Kind::Status500}, storyCrc},
      {"error page with 200", qe::testing::Misbehaviour{Kind::ErrorPage200}, storyCrc},
      {"truncated", qe::testing::Misbehaviour{Kind::Truncate}, storyCrc},
      {"redirect loop", qe::testing::Misbehaviour{Kind::RedirectLoop}, storyCrc},
      {"another crc", std::nullopt, "12345"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The misbehaviour of the previous round stays until it is lifted. Without the else branch the
    // last case would fail because of the redirect loop and not because of its checksum.
    if (c.misbehaviour)
      server.Misbehave(ContentPath("story.bundle"), *c.misbehaviour);
    else
      server.Behave(ContentPath("story.bundle"));
    // The manager isn't started again between the rounds. Each download reads the list from this
    // file, so writing it is enough to change the expected checksum.
    qe::testing::WriteFile(DataFolder() / "checksum.json",
                           R"([{"name": "story.bundle", "crc": ")" + c.listedCrc + R"("}])");
    const int before = frames;
    const auto report = Download("story");
    EXPECT_EQ(report.failures, 1);
    EXPECT_EQ(report.completions, 0);
    EXPECT_GT(frames, before) << "the game ran frames while it waited";
    EXPECT_FALSE(AssetBundleManager::IsBundleDownloaded("story"));
    EXPECT_EQ(AssetBundleManager::activeAssetBundle, nullptr);
  }
  EXPECT_EQ(qe::testing::ReadFile(DataFolder() / "prefs.json"), prefs);
  EXPECT_EQ(Outside(), outside);
  server.Behave(ContentPath("story.bundle"));
  // The last round left 12345 in the list, so the right checksum must be put back, or the good
  // bytes would be refused too.
  qe::testing::WriteFile(DataFolder() / "checksum.json", R"([{"name": "story.bundle", "crc": ")" + storyCrc + R"("}])");
  EXPECT_EQ(Download("story").completions, 1);
}

TEST_F(AssetBundleManagerTest, AWrongContentTypeDoesNotMatterWhenTheBytesCheckOut) {
  // Has to be set before the start, because that is when the list is fetched.
  server.Misbehave(ContentPath("checksum.json"), {Kind::WrongType});
  server.Misbehave(ContentPath("story.bundle"), {Kind::WrongType});
  StartManager();
  EXPECT_EQ(StoredList(), qe::testing::ReadFile(ContentFolder() / "checksum.json"));
  EXPECT_EQ(Download("story").completions, 1);
}

TEST_F(AssetBundleManagerTest, ABundleThatWouldReplaceAShippedSceneIsRefused) {
  // The bundle is intact and its checksum is listed correctly, so the scene name it shares with a
  // shipped scene is the only reason to refuse it.
  const auto crc = Publish("sneaky", GoodBundle({"Shipped"}));
  PublishList({{"sneaky.bundle", crc}});
  StartManager();
  EXPECT_EQ(Download("sneaky").failures, 1);
  EXPECT_FALSE(AssetBundleManager::IsBundleDownloaded("sneaky"));
  // The shipped scene still loads with its own marker.
  ASSERT_TRUE(engine.LoadScene("Shipped"));
  EXPECT_NE(engine.Find("ShippedMarker"), nullptr);
}

TEST_F(AssetBundleManagerTest, LosingTheNetworkMidDownloadFailsAtOnce) {
  StartManager();
  server.Misbehave(ContentPath("story.bundle"), {Kind::Stall});
  // Shared with the callbacks, which hold it by value, so it lives as long as the routine can
  // still report. The routine is started by hand because the test has to act while the download is
  // under way.
  auto report = std::make_shared<DownloadReport>();
  qe::StartRoutine(*owner, AssetBundleManager::DownloadBundle(
                               "story", {}, [report](const AssetBundlePtr&, bool) { ++report->completions; },
                               [report] { ++report->failures; }));
  // Only once the server holds the answer back is the download really in the middle.
  RunUntil([&] { return server.Stalling(); });
  // Five more frames show that a stalled answer alone doesn't end the download, so the failure
  // below comes from the lost network.
  engine.RunFrames(5);
  EXPECT_FALSE(report->Ended());
  InternetManager::SetNetworkType(InternetManager::NetworkTypes::None);
  // A single frame has to be enough for the failure to be reported.
  engine.RunFrame();
  EXPECT_EQ(report->failures, 1);
  // The failure is reported at once, but the request itself may take longer to close, so the test
  // waits for it.
  RunUntil([&] { return engine.System<qe::WebClient>().OpenRequests() == 0; });
  EXPECT_FALSE(AssetBundleManager::IsBundleDownloaded("story"));
}

TEST_F(AssetBundleManagerTest, UnsafeNamesAndUnreadableCrcsFailWithoutARequest) {
  StartManager();
  // The names would leave the cache folder, reach into a subfolder, make a hidden entry or name
  // nothing.
  for (const char* name : {"../story", "a/b", ".hidden", ""}) EXPECT_EQ(Download(name).failures, 1) << name;
  // Joined to the bundles folder, ../story would end up here, in the data folder itself.
  EXPECT_FALSE(std::filesystem::exists(DataFolder() / "story-scene"));
  EXPECT_FALSE(std::filesystem::exists(folder / "story-scene"));
  // The other checksums in these lists are decimal numbers; this one can't be read as such, so
  // there is nothing to check a download against.
  qe::testing::WriteFile(DataFolder() / "checksum.json", R"([{"name": "story.bundle", "crc": "abc"}])");
  EXPECT_EQ(Download("story").failures, 1);
  qe::testing::WriteFile(DataFolder() / "checksum.json", "[]");
  EXPECT_EQ(Download("story").failures, 1) << "a bundle the list doesn't name can't be checked";
  // Covers the whole test: the bad checksum and the missing entry are noticed before anything is
  // asked for.
  EXPECT_EQ(server.RequestsFor(ContentPath("story.bundle")), 0);
}

TEST_F(AssetBundleManagerTest, DownloadUsesTheNameAsGivenAndShippedBundlesTheLowerCasedName) {
  StartManager();
  EXPECT_EQ(Download("Story").failures, 1) << "the server has story.bundle, not Story.bundle";
  // Packed under the lower-cased name, so asking for TaLeS finds it only if the name is lowered
  // first.
  PackBundle(folder / "streaming" / "android" / "tales.bundle", GoodBundle({"TaleStart"}));
  int loaded = 0;
  int failed = 0;
  AssetBundlePtr bundle;
  qe::StartRoutine(
      *owner, AssetBundleManager::LoadAssetBundle(
                  "TaLeS", [&](AssetBundlePtr opened) { ++loaded, bundle = std::move(opened); }, [&] { ++failed; }));
  // Waits for either outcome, so a failure ends the wait and shows up in the check below.
  RunUntil([&] { return loaded + failed > 0; });
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(bundle->Name(), "tales");
  // Starts after the successful load, so the message can only come from the missing bundle. It
  // names the bundle in lower case.
  qe::LogCapture log;
  qe::StartRoutine(*owner, AssetBundleManager::LoadAssetBundle("Missing", {}, [&] { ++failed; }));
  RunUntil([&] { return failed > 0; });
  EXPECT_TRUE(log.Contains("Failed to load AssetBundle!missing"));
}

}  // namespace
}  // namespace StageUtils::testing
