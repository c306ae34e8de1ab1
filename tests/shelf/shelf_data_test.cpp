/*
 * Runs the ShelfData component in an engine against a test server that can misbehave on a chosen
 * path. A run asks for the metadata, then the content document it points to, then the pictures,
 * and leaves its outcome in ShelfData's static members, the cache folder and the preferences. The
 * tests set the server's answers, the language or the installed apps before a run, then compare
 * the cache listing, the log and the request counts. Those counts add up over the runs of one
 * test, so an unchanged count means that the later run used the cache.
 */
#include "shelf/shelf_data.h"

#include <gtest/gtest.h>

#include "shelf_server_fixture.h"

namespace StageUtils::Shelf::testing {
namespace {

using Names = std::vector<std::string>;
using Kind = qe::testing::Misbehaviour::Kind;

class ShelfDataTest : public ShelfServerFixture {
 protected:
  // The fallback text keeps a hash that was never stored apart from one stored as an empty string.
  std::string StoredHash() { return engine->System<qe::Preferences>().GetString(ShelfData::kHashKey, "<none>"); }
};

TEST_F(ShelfDataTest, AFirstRunFetchesTheCatalogueAndEveryPictureAndShowsTheShelf) {
  // This snapshot is taken before the run and compared afterwards, to show that the downloads
  // changed nothing beyond the cache.
  const auto outside = Outside();
  Run();
  EXPECT_EQ(Listing(), FullListing());
  EXPECT_TRUE(Logged("url: " + server.Url(kMetadataPath)));
  EXPECT_TRUE(Logged("all items are downloaded"));
  EXPECT_TRUE(ShelfData::isAllShelfItemsDownloaded);
  EXPECT_TRUE(ShelfData::canShowShelf);
  ASSERT_TRUE(ShelfData::badgeSprite);
  EXPECT_EQ(ShelfData::apps.size(), 3u);
  EXPECT_EQ(ShelfData::GetBundleIdInfo("org.kde.blinken"), ShelfData::apps[1]);
  EXPECT_EQ(StoredHash(), "h1");
  EXPECT_EQ(Outside(), outside);
  EXPECT_EQ(engine->System<qe::Preferences>().GetInt("comingFromIntro"), 1);
}

TEST_F(ShelfDataTest, WithEveryListedAppInstalledTheShelfHasNothingToShow) {
  // The catalogue has three apps. The third, com.zarvino.quillory, is missing from this set, yet
  // it does not count as something to show.
  installed = {"org.kde.gcompris", "org.kde.blinken"};
  Run();
  EXPECT_TRUE(ShelfData::isAllShelfItemsDownloaded);
  EXPECT_FALSE(ShelfData::canShowShelf);
}

TEST_F(ShelfDataTest, ALaterRunWithTheSameHashWorksFromTheCache) {
  Run();
  Run();
  // One request after two runs means that the second run read the content document from the cache.
  EXPECT_EQ(server.RequestsFor(kContentPath), 1);
  EXPECT_EQ(server.RequestsFor(ImagePath("org.kde.gcompris-icon.png")), 1);
  EXPECT_EQ(server.RequestsFor(ImagePath("badge.png")), 2);  // the badge is fetched on every run
  EXPECT_TRUE(Logged("all shelf items are loaded/downloaded"));
  EXPECT_TRUE(ShelfData::canShowShelf);
  EXPECT_EQ(ShelfData::apps.size(), 3u);
}

TEST_F(ShelfDataTest, ACachedContentDocumentThatNoLongerReadsIsFetchedAgain) {
  Run();
  // The server's hash has not changed, so a matching hash alone is not enough to trust the cache:
  // the cached document also has to parse.
  qe::testing::WriteFile(ShelfFolder() / "content.en.json", "{\"apps\": [");  // cut short by a power cut
  Run();
  EXPECT_EQ(server.RequestsFor(kContentPath), 2);
  EXPECT_EQ(Listing(), FullListing());
  EXPECT_TRUE(ShelfData::canShowShelf);
}

TEST_F(ShelfDataTest, AMissingCachedPictureIsFetchedAloneOnTheNextRun) {
  Run();
  std::filesystem::remove(ShelfFolder() / "org.kde.blinken-icon.png");
  Run();
  EXPECT_EQ(Listing(), FullListing());
  // The content document is not asked for again. The missing picture is found by checking the
  // cache against the catalogue, and the other app's icon stays at one request.
  EXPECT_EQ(server.RequestsFor(kContentPath), 1);
  EXPECT_EQ(server.RequestsFor(ImagePath("org.kde.blinken-icon.png")), 2);
  EXPECT_EQ(server.RequestsFor(ImagePath("org.kde.gcompris-icon.png")), 1);
  EXPECT_TRUE(Logged("all items are downloaded"));
}

TEST_F(ShelfDataTest, ANewHashFetchesAgainKeepsTheFirstHashAndPrunesWhatIsNoLongerListed) {
  Run();
  // The new catalogue leaves out the middle app, org.kde.blinken, so its icon and banner have to
  // disappear from the cache listing below.
  Publish("h2", {DefaultApps()[0], DefaultApps()[2]});
  Run();
  EXPECT_EQ(server.RequestsFor(kContentPath), 2);
  // The hash of the first run is kept and not replaced by h2. The comparison on the next run
  // therefore fails again, which is why the third run raises the content count to 3.
  EXPECT_EQ(StoredHash(), "h1");
  EXPECT_EQ(Listing(), (Names{"badge.png", "com.zarvino.quillory-banner.png", "com.zarvino.quillory-icon.png",
                              "content.en.json", "org.kde.gcompris-banner.png", "org.kde.gcompris-icon.png"}));
  Run();  // the stored hash still differs: every later run fetches the content again
  EXPECT_EQ(server.RequestsFor(kContentPath), 3);
}

TEST_F(ShelfDataTest, AnEmptyOrNotFoundAnswerFallsBackToEnglishOnce) {
  const std::string french = "/shelf/v3/ios/metadata.fr.json";
  languageCode = "fr-CA";
  // This answer has text in it but is handled like an empty one, as the log line below shows. The
  // region is dropped from fr-CA, so the French address is metadata.fr.json.
  server.Misbehave(french, {Kind::Body, "<h1>Not Found</h1>"});
  Run();
  EXPECT_TRUE(Logged("JSON is empty"));
  EXPECT_EQ(server.RequestsFor(french), 1);
  EXPECT_EQ(server.RequestsFor(kMetadataPath), 1);
  EXPECT_TRUE(ShelfData::canShowShelf);

  // French still misbehaves from the first half and English now answers with nothing. Both counts
  // go from 1 to 2, so the fallback from English to English is not tried.
  server.Misbehave(kMetadataPath, {Kind::Body, ""});
  Run();
  EXPECT_EQ(server.RequestsFor(french), 2);
  EXPECT_EQ(server.RequestsFor(kMetadataPath), 2);  // asked once, not again and again
  EXPECT_FALSE(ShelfData::isAllShelfItemsDownloaded);
}

TEST_F(ShelfDataTest, ALanguageTheServiceHasNoMetadataForIsAskedInEnglish) {
  languageCode = "fr-CA";  // metadata.fr.json is not on the server: a 404
  Run();
  EXPECT_EQ(server.RequestsFor("/shelf/v3/ios/metadata.fr.json"), 1);
  EXPECT_EQ(server.RequestsFor(kMetadataPath), 1);
  EXPECT_EQ(Listing(), FullListing());
}

TEST_F(ShelfDataTest, OneFetchRunsAtATime) {
  StartEngine();
  engine->CreateObject(ShelfData::kObjectName)->AddComponent<ShelfData>();
  // Both components exist before the first frame, so their fetches would overlap. A single
  // metadata request and the log line show that one of them gave way, and the full listing shows
  // that the other finished undisturbed.
  engine->CreateObject("ShelfData")->AddComponent<ShelfData>();
  engine->RunFrame();
  RunWhile([] { return ShelfData::IsDownloading(); });
  EXPECT_EQ(server.RequestsFor(kMetadataPath), 1);
  EXPECT_TRUE(Logged("The shelf's catalogue is being fetched already"));
  EXPECT_EQ(Listing(), FullListing());
}

TEST_F(ShelfDataTest, MetadataThatIsIncompleteOrPointsAnywhereElseIsRefused) {
  // The rows go from all fields empty to a missing data address, a plain http root on another
  // host, a file address, an address ending in "..", and one ending in a slash, which leaves no
  // file name after it.
  const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
      {"", "", ""},
      {"h1", server.Url("/shelf/v3/images"), ""},
      {"h1", "http://example.org/images", server.Url(kContentPath)},
      {"h1", server.Url("/shelf/v3/images"), "file:///etc/passwd"},
      {"h1", server.Url("/shelf/v3/images"), server.Url("/shelf/v3/ios/..")},
      {"h1", server.Url("/shelf/v3/images"), server.Url("/shelf/v3/prefs.json/")},
  };
  const auto outside = Outside();
  for (const auto& [md5, root, data] : cases) {
    SCOPED_TRACE(data);
    PublishMetadata(md5, root, data);
    Run();
    EXPECT_TRUE(Listing().empty());
    EXPECT_FALSE(ShelfData::isAllShelfItemsDownloaded);
    // The count covers all the runs so far, so zero means that refused metadata never led to a
    // content request, not even in the rows where the data address alone would have been
    // reachable.
    EXPECT_EQ(server.RequestsFor(kContentPath), 0);
  }
  EXPECT_EQ(Outside(), outside);
  EXPECT_TRUE(Logged("Invalid JSON") || Logged("not a catalogue address") || Logged("plain JSON"));
}

TEST_F(ShelfDataTest, HostileNamesAreSkippedAndNothingOutsideTheCacheChanges) {
  std::vector<TestApp> apps = DefaultApps();
  // Five entries each carry one bad icon name: a path upwards, an absolute path, "..", an empty
  // name and one of 304 characters. Their id and banner name are well formed, so the icon alone
  // causes the skip.
  for (const std::string& name : {std::string("../prefs.json"), (folder / "outside.png").string(), std::string(".."),
                                  std::string(""), std::string(300, 'a') + ".png"})
    apps.push_back({"org.hostile.app", name, "org.hostile.app-banner.png"});
  // Here the picture names are plain and the bundle id is the part that climbs out of the folder.
  apps.push_back({"../../notes", "notes-icon.png", "notes-banner.png"});
  Publish("h1", apps, "../prefs.json");
  const auto outside = Outside();
  Run();
  EXPECT_EQ(Outside(), outside);
  // badge.png is absent because the catalogue names "../prefs.json" as its badge. That name is
  // dropped without costing the three good apps their pictures.
  EXPECT_EQ(Listing(), (Names{"com.zarvino.quillory-banner.png", "com.zarvino.quillory-icon.png", "content.en.json",
                              "org.kde.blinken-banner.png", "org.kde.blinken-icon.png", "org.kde.gcompris-banner.png",
                              "org.kde.gcompris-icon.png"}));
  EXPECT_EQ(ShelfData::apps.size(), 3u);
  EXPECT_TRUE(Logged("shelf entry skipped"));
  EXPECT_FALSE(ShelfData::badgeSprite);
  // A second store opened on the data folder reads the value from there and not from the engine's
  // own store, so an overwritten preferences file would show up.
  qe::Preferences prefs(folder / "data");
  EXPECT_EQ(prefs.GetInt("comingFromIntro"), 1);
}

// A misbehaving server on one path: nothing half-fetched or false is ever kept, nothing outside the
// cache changes, the frames never wait, and the next good run fetches everything.
TEST_F(ShelfDataTest, AMisbehavingServerLeavesNothingBadAndTheNextGoodRunRecovers) {
  const std::string icon = ImagePath("org.kde.blinken-icon.png");
  struct Case {
    const char* name;
    std::string path;
    qe::testing::Misbehaviour misbehaviour;
    bool fetched = false;  // the file arrives whole all the same, and is kept
  };
  const Case cases[] = {
      {"metadata 500", kMetadataPath, {Kind::Status500}},
      {"metadata error page", kMetadataPath, {Kind::ErrorPage200}},
      {"metadata malformed", kMetadataPath, {Kind::MalformedJson}},
      {"metadata wrong types", kMetadataPath, {Kind::Body, R"({"md5": 1, "root": [], "data": {}})"}},
      {"content truncated", kContentPath, {Kind::Truncate}},
      {"content error page", kContentPath, {Kind::ErrorPage200}},
      {"content wrong types", kContentPath, {Kind::Body, R"({"badge": 3, "apps": "none"})"}},
      {"content redirected to http", kContentPath, {Kind::RedirectTo, "http://example.org/content.en.json"}},
      {"content redirected to a file", kContentPath, {Kind::RedirectTo, "file:///etc/passwd"}},
      {"icon truncated", icon, {Kind::Truncate}},
      {"icon is an error page", icon, {Kind::ErrorPage200}},
      {"icon is HTML", icon, {Kind::Body, "<html><body>not a picture</body></html>"}},
      {"icon claims 30000 x 30000", icon, {Kind::Body, Png(30000, 30000, false)}},
      {"icon redirected to http", icon, {Kind::RedirectTo, "http://example.org/icon.png"}},
      {"icon dripped", icon, {Kind::Drip}, true},
      {"icon served as HTML", icon, {Kind::WrongType}, true},
  };
  const auto outside = Outside();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptying the cache makes each case download everything again; pictures left by the previous
    // case would otherwise hide the failure.
    std::filesystem::remove_all(ShelfFolder());
    server.Misbehave(c.path, c.misbehaviour);
    Run();
    // The listing must be complete exactly when the case is marked as fetched: a dripped or
    // wrongly labelled icon still arrives whole, while in the other rows something has to be
    // missing.
    EXPECT_EQ(Listing() == FullListing(), c.fetched);
    EXPECT_EQ(ShelfData::isAllShelfItemsDownloaded, c.fetched);
    for (const std::string& name : Listing()) {
      EXPECT_FALSE(name.ends_with(".part")) << name;
      if (name.ends_with(".png")) {
        // Whatever was kept in a failed run must pass the check for its kind, so a partial listing
        // is allowed but a bad file in it is not.
        EXPECT_TRUE(CheckImageFile(ShelfFolder() / name)) << name;
      } else {
        EXPECT_TRUE(CheckContentFile(ShelfFolder() / name)) << name;
      }
    }
    EXPECT_EQ(Outside(), outside);
    EXPECT_LT(longestFrame, std::chrono::milliseconds(500));
    // The folder is not emptied before this run: recovery has to work from whatever the failed run
    // left behind.
    server.Behave(c.path);
    Run();
    EXPECT_EQ(Listing(), FullListing());
    EXPECT_TRUE(ShelfData::canShowShelf);
  }
}

TEST_F(ShelfDataTest, AServerThatIsDownAndComesBackIsFetchedFromOnTheNextRun) {
  server.GoDown();
  Run();
  // A refused connection ends as a logged error for the metadata address, and the run finishes
  // instead of waiting for the server.
  EXPECT_TRUE(Logged("metadata.en.json: Error: "));
  EXPECT_FALSE(ShelfData::isAllShelfItemsDownloaded);
  server.ComeBack();
  Run();
  EXPECT_EQ(Listing(), FullListing());
}

TEST_F(ShelfDataTest, AStalledServerNeverHoldsUpAFrame) {
  server.Misbehave(kContentPath, {Kind::Stall});
  StartEngine();
  engine->CreateObject(ShelfData::kObjectName)->AddComponent<ShelfData>();
  // Frames are run for 600 ms while the content request hangs, long enough for a blocking wait to
  // show up in longestFrame.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
  RunWhile([&] { return std::chrono::steady_clock::now() < end; });
  // Without this check the test could pass with no request held up at all.
  EXPECT_TRUE(server.Stalling());
  EXPECT_TRUE(ShelfData::IsDownloading());
  EXPECT_LT(longestFrame, std::chrono::milliseconds(100));
  // Quitting has to come before Release: once the server lets go, the download could finish and
  // the quit would no longer meet a stalled one.
  EndRun();  // quitting while stalled does not wait for the server
  server.Release();
}

}  // namespace
}  // namespace StageUtils::Shelf::testing
