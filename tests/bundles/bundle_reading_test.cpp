// What the content server and a bundle archive may hand the game, and what they may not: names,
// the checksum list and its eviction rule, the manifest, and the archive's entries and caps.
#include <gtest/gtest.h>

#include "bundle_maker.h"
#include "bundles/asset_bundle.h"
#include "bundles/bundle_checksum.h"
#include "bundles/bundle_manifest.h"
#include "bundles/bundle_names.h"
#include "bundles/checksum_list.h"
#include "engine/storage/temp_folder.h"

namespace StageUtils {
namespace {

// The loop prints the name on a mismatch, so a failing row identifies itself. A bundle name must
// be plain, end in ".bundle" and not start with a dot. "%2e%2e.bundle" is refused as written,
// without any decoding.
TEST(BundleNames, OnlyPlainBundleNamesBecomeFileNames) {
  const struct {
    const char* name;
    bool safe;
  } cases[] = {
      {"stories.bundle", true},     {"Forest_2-b.v1.bundle", true},
      {".bundle", false},           {".hidden.bundle", false},
      {"../stories.bundle", false}, {"a/b.bundle", false},
      {"a\\b.bundle", false},       {"stories.zip", false},
      {"stories.bundle/", false},   {"", false},
      {"st ories.bundle", false},   {"stories\n.bundle", false},
      {"..bundle", false},          {"%2e%2e.bundle", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsSafeBundleFileName(c.name), c.safe) << c.name;
  // The two helpers differ in their input: CacheKeyOf takes the bare bundle name, while
  // BundleNameOf takes the file name and strips its ".bundle".
  EXPECT_EQ(CacheKeyOf("Stories"), "Stories-scene");
  EXPECT_EQ(BundleNameOf("stories.bundle"), "stories");
}

// An unknown field such as "size" is tolerated, but a missing or wrongly typed "name" or "crc"
// refuses the list.
TEST(ChecksumList, ReadsTheServersListAndRefusesAnythingElseWhole) {
  auto list = ParseChecksumList(R"([{"name": "a.bundle", "crc": "12"}, {"name": "b.bundle", "crc": "7", "size": 3}])");
  ASSERT_TRUE(list) << list.Message();
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[1].name, "b.bundle");
  EXPECT_EQ((*list)[1].crc, "7");
  // An empty list is a valid answer, unlike the empty text among the bad cases below.
  EXPECT_TRUE(ParseChecksumList("[]"));
  // The crc must be a JSON string, so the number 12 is refused where "12" passes. 1e999 is
  // well-formed JSON whose value overflows a double.
  for (const char* bad :
       {"", "{}", R"([{"name": "a.bundle"}])", R"([{"name": "a.bundle", "crc": 12}])", R"([{"name": 1, "crc": "1"}])",
        R"(["a.bundle"])", R"([{"name": "broken)", "<html>error</html>", "[1e999]"})
    EXPECT_FALSE(ParseChecksumList(bad)) << bad;
}

// The result holds bundle names without their extension, as the cache knows them. "changed" goes
// from 2 to 20 and is stale; the later entry that repeats 2 doesn't rescue it.
TEST(ChecksumList, AChangedCrcMakesOnlyThatBundleStale) {
  const std::vector<BundleChecksum> stored = {
      {"kept.bundle", "1"}, {"changed.bundle", "2"}, {"gone.bundle", "3"}, {"../evil.bundle", "4"}, {"short", "5"}};
  const std::vector<BundleChecksum> received = {{"kept.bundle", "1"}, {"changed.bundle", "20"}, {"changed.bundle", "2"},
                                                {"new.bundle", "9"},  {"../evil.bundle", "40"}, {"short", "50"}};
  EXPECT_EQ(StaleBundles(stored, received), std::vector<std::string>{"changed"})
      << "the first namesake counts; gone, new and unsafe names evict nothing";
  // Comparing a list with itself must find nothing. If the second stored entry (2) were held
  // against the first received one (1), the bundle would be evicted on each check.
  const std::vector<BundleChecksum> twice = {{"a.bundle", "1"}, {"a.bundle", "2"}};
  EXPECT_TRUE(StaleBundles(twice, twice).empty()) << "a name listed twice is judged by its first entry";
  EXPECT_TRUE(StaleBundles({}, received).empty());
  EXPECT_TRUE(StaleBundles(stored, {}).empty());
}

TEST(BundleChecksum, TheCrcIsTheCrc32OfTheFileInDecimal) {
  qe::testing::TempFolder folder;
  qe::testing::WriteFile(folder / "x", "123456789");
  auto crc = FileCrc(folder / "x");
  ASSERT_TRUE(crc);
  EXPECT_EQ(*crc, 0xCBF43926u) << "the standard check value of CRC-32";
  // 3421780262 is 0xCBF43926 in decimal, the form the checksum list uses.
  EXPECT_EQ(ParseCrc("3421780262"), 0xCBF43926u);
  // 4294967296 is 2 to the 32nd, the first value that no longer fits a 32-bit crc. Signs, spaces,
  // hex and trailing letters are refused too, rather than parsed in part.
  for (const char* bad : {"", "-1", "4294967296", "12a", " 1", "0x10", "99999999999"})
    EXPECT_FALSE(ParseCrc(bad)) << bad;
}

TEST(BundleManifest, ListsScenesInOrderAndRefusesAnythingElse) {
  // The names stand out of alphabetical order, so a parser that sorted them would fail here.
  auto manifest = ParseBundleManifest(R"({"format": 1, "scenes": ["StoryB", "StoryA"]})");
  ASSERT_TRUE(manifest) << manifest.Message();
  EXPECT_EQ(manifest->scenes, (std::vector<std::string>{"StoryB", "StoryA"}));
  // The manifest is stricter than the checksum list: an unknown key, a missing format or an empty
  // scene list refuses it.
  for (const char* bad :
       {R"({"format": 2, "scenes": ["A"]})", R"({"scenes": ["A"]})", R"({"format": 1, "scenes": []})",
        R"({"format": 1, "scenes": ["../A"]})", R"({"format": 1, "scenes": ["a/b"]})",
        R"({"format": 1, "scenes": [1]})", R"({"format": 1, "scenes": ["A"], "extra": 1})", R"([1])", "not json"})
    EXPECT_FALSE(ParseBundleManifest(bad)) << bad;
}

class BundleArchiveTest : public ::testing::Test {
 protected:
  // Writes a real archive and reads it back through the file path. PackBundle truncates, so a test
  // may call this repeatedly and each archive holds its own entries alone.
  qe::Result<AssetBundlePtr> Pack(const testing::Entries& entries) {
    testing::PackBundle(folder / "b.bundle", entries);
    return AssetBundle::ReadFile("b", folder / "b.bundle");
  }
  qe::testing::TempFolder folder;
};

TEST_F(BundleArchiveTest, ReadsDocumentsAndFilesInMemory) {
  auto entries = testing::GoodBundle({"StoryA", "StoryB"});
  entries["prefabs/Tree.json"] = R"({"format": 1, "root": {"name": "Tree"}})";
  entries["art/story/tree.svg"] = "<svg/>";
  // A name ending in a slash is how zip archives record a folder. It must be accepted although it
  // is no document.
  entries["scenes/"] = "";
  auto bundle = Pack(entries);
  ASSERT_TRUE(bundle) << bundle.Message();
  EXPECT_EQ((*bundle)->Name(), "b");
  EXPECT_EQ((*bundle)->Scenes(), (std::vector<std::string>{"StoryA", "StoryB"}));
  EXPECT_TRUE((*bundle)->Documents()->scenes.contains("StoryB"));
  EXPECT_TRUE((*bundle)->Documents()->prefabs.contains("Tree"));
  EXPECT_EQ((*bundle)->Documents()->origin, "b.bundle");
  // The ASSERT guards the dereference below: File yields null for an entry it doesn't have.
  ASSERT_NE((*bundle)->File("art/story/tree.svg"), nullptr);
  EXPECT_EQ(*(*bundle)->File("art/story/tree.svg"), "<svg/>");
  // The one directory entry is b.bundle itself, which Pack wrote.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "nothing was extracted";
}

TEST_F(BundleArchiveTest, RefusesUnsafeOrOversizedArchivesWhole) {
  const struct {
    const char* what;
    std::string path;
    std::string contents;
  } cases[] = {
      {"a step up", "../scenes/Escape.json", "{}"},
      {"an absolute path", "/etc/cron.d/x", "x"},
      {"a backslash", "scenes\\X.json", "{}"},
      {"an unknown entry", "run.sh", "#!/bin/sh"},
      {"an entry over the cap", "art/big.png", std::string(AssetBundle::kMaxEntryBytes + 1, '\0')},
  };
  // Each case adds a single bad entry to an otherwise good bundle, so a refusal can only come from
  // that entry.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto entries = testing::GoodBundle({"StoryA"});
    entries[c.path] = c.contents;
    EXPECT_FALSE(Pack(entries));
  }
  auto noManifest = testing::GoodBundle({"StoryA"});
  noManifest.erase("manifest.json");
  EXPECT_FALSE(Pack(noManifest));
  // The manifest still lists StoryA, whose document is now gone.
  auto missingScene = testing::GoodBundle({"StoryA"});
  missingScene.erase("scenes/StoryA.json");
  EXPECT_FALSE(Pack(missingScene));
  testing::Entries many = testing::GoodBundle({"StoryA"});
  // The good bundle already holds two entries, the manifest and one scene, so the total is
  // kMaxEntries + 2. The added files are empty, which keeps the size caps out of the matter.
  for (std::size_t i = 0; i < AssetBundle::kMaxEntries; ++i) many["art/" + std::to_string(i) + ".svg"] = "";
  EXPECT_FALSE(Pack(many));
}

TEST_F(BundleArchiveTest, RefusesWhatIsNotAnArchive) {
  // An empty download, an error page served in place of the file, and bytes long enough to be
  // searched for a zip directory. The message must name the bundle file, since Read gets only the
  // name and the bytes.
  for (const std::string& bytes : {std::string(), std::string("<html>error</html>"), std::string(5000, 'x')}) {
    auto bundle = AssetBundle::Read("b", bytes);
    EXPECT_FALSE(bundle);
    EXPECT_NE(bundle.Message().find("b.bundle"), std::string::npos) << bundle.Message();
  }
}

}  // namespace
}  // namespace StageUtils
