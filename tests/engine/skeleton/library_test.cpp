// Skeleton assets by name: the name-to-file rule and the library's loading and caching.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/skeleton/skeleton_asset_path.h"
#include "engine/skeleton/skeleton_library.h"
#include "engine/storage/temp_folder.h"
#include "skeleton_fixture.h"

namespace qe {
namespace {

// Checks how a skeleton's name becomes a file path, and how the library finds, loads, caches and
// reports skeletons. The path cases need no engine: each gives a name and the path expected, or
// none for a name that must be refused. The library cases share a temporary folder with one good
// and one broken file, registered with the engine's own library before each test. Lookups then go
// through that library, and the captured log shows that a failure is reported once, however often
// the name is asked for.
struct PathCase {
  const char* name;
  std::optional<std::string> path;
};

class AssetPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(AssetPathTest, NamesMapToFilesBelowTheSkeletonsFolder) {
  const auto path = SkeletonAssetPath(GetParam().name);
  // Both sides must agree on having a path before either is dereferenced below.
  ASSERT_EQ(path.has_value(), GetParam().path.has_value()) << GetParam().name;
  if (path) {
    // The generic form uses forward slashes on every platform, so one expected string will do.
    EXPECT_EQ(path->generic_string(), *GetParam().path);
  }
}

// A leading "Skeletons/" and a trailing "_SkeletonData" are dropped and ".json" is added. A name
// with nothing left is refused, as are empty, "." and ".." parts, backslashes, and slashes at
// either end.
INSTANTIATE_TEST_SUITE_P(
    Names, AssetPathTest,
    ::testing::Values(PathCase{"Skeletons/main-menu/space/skeleton_SkeletonData", "main-menu/space/skeleton.json"},
                      PathCase{"space-final-1-skeleton_SkeletonData", "space-final-1-skeleton.json"},
                      PathCase{"sample-rocket", "sample-rocket.json"}, PathCase{"intro/fox", "intro/fox.json"},
                      PathCase{"", std::nullopt}, PathCase{"_SkeletonData", std::nullopt},
                      PathCase{"../secrets", std::nullopt}, PathCase{"a//b", std::nullopt},
                      PathCase{"/etc/passwd", std::nullopt}, PathCase{"a/./b", std::nullopt},
                      PathCase{"a\\b", std::nullopt}, PathCase{"trailing/", std::nullopt}));

// The smallest skeleton with something to draw; "square" is one of the fixture's pictures, so
// loading it also exercises the image resolver.
constexpr const char* kTinySkeleton = R"({"format": 1, "bones": [{"name": "root"}],
  "slots": [{"name": "body", "bone": "root", "image": "square"}]})";

class LibraryTest : public SkeletonTest {
 protected:
  LibraryTest() {
    std::filesystem::create_directories(folder / "skeletons/main-menu/space");
    testing::WriteFile(folder / "skeletons/main-menu/space/skeleton.json", kTinySkeleton);
    // Well-formed JSON that the reader still refuses, because the root names a parent that doesn't
    // exist.
    testing::WriteFile(folder / "skeletons/broken.json",
                       R"({"format": 1, "bones": [{"name": "root", "parent": "x"}]})");
    // The library is given the folder that contains "skeletons", not "skeletons" itself.
    library.AddAssetFolder(folder.Path());
    library.SetImageResolver(Images());
  }
  testing::TempFolder folder;
  SkeletonLibrary& library = engine.System<SkeletonLibrary>();
};

TEST_F(LibraryTest, LoadsOnceByTheGamesNames) {
  const std::string name = "Skeletons/main-menu/space/skeleton_SkeletonData";
  EXPECT_TRUE(library.Has(name));
  const SkeletonDataRef data = library.Get(name);
  ASSERT_TRUE(data);
  // The data keeps the name it was asked for, prefix and suffix included, not the shortened file
  // name.
  EXPECT_EQ(data->name, name);
  EXPECT_EQ(data->slots[0].image->name, "square");
  // Comparing references rather than contents shows that the second lookup, and the resolver after
  // it, reuse the loaded object.
  EXPECT_EQ(library.Get(name), data);
  EXPECT_EQ(library.Resolver()(name), data);
}

TEST_F(LibraryTest, AMissingNameIsAbsentAndLoggedOnce) {
  LogCapture log;
  EXPECT_FALSE(library.Has("Skeletons/main-menu/desert/skeleton_SkeletonData"));
  EXPECT_TRUE(log.Lines().empty());  // asking is not looking up
  EXPECT_EQ(library.Get("Skeletons/main-menu/desert/skeleton_SkeletonData"), nullptr);
  EXPECT_EQ(library.Get("Skeletons/main-menu/desert/skeleton_SkeletonData"), nullptr);
  // A name that the path rule refuses is reported just like a file that isn't there.
  EXPECT_EQ(library.Get("../outside"), nullptr);
  EXPECT_EQ(log.Lines(),
            (std::vector<std::string>{"Skeleton 'Skeletons/main-menu/desert/skeleton_SkeletonData' not found",
                                      "Skeleton '../outside' not found"}));
}

TEST_F(LibraryTest, ARefusedFileIsReportedOnce) {
  LogCapture log;
  EXPECT_EQ(library.Get("broken"), nullptr);
  EXPECT_EQ(library.Get("broken"), nullptr);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0], "Skeleton 'broken' couldn't be loaded: " + (folder / "skeletons/broken.json").string() +
                                ": bone 'root': unknown parent 'x'");
}

// "broken" has a refusable file on disk, so getting the added object back shows that code-made
// data is found first under its own name.
TEST_F(LibraryTest, DataMadeInCodeTakesThePlaceOfAFile) {
  auto data = std::make_shared<SkeletonData>();
  data->name = "broken";
  library.Add(data);
  EXPECT_EQ(library.Get("broken"), data);
}

// The first folder's "broken" is refused, and the valid one in the later folder isn't tried in its
// place. "only-later" shows that the later folder is searched when the earlier one has no such
// file.
TEST_F(LibraryTest, EarlierFoldersWin) {
  testing::TempFolder later;
  std::filesystem::create_directories(later / "skeletons");
  testing::WriteFile(later / "skeletons/broken.json", kTinySkeleton);
  testing::WriteFile(later / "skeletons/only-later.json", kTinySkeleton);
  library.AddAssetFolder(later.Path());
  LogCapture log;
  EXPECT_EQ(library.Get("broken"), nullptr);
  EXPECT_NE(library.Get("only-later"), nullptr);
}

}  // namespace
}  // namespace qe
