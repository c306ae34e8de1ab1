/*
 * Checks what the picture cache accepts, both as file contents and as file names, using real files
 * in a temporary folder. CheckImageFile judges bytes already on disk, while ShelfCache maps names
 * to files in its own folder and prunes that folder against a list of names to keep.
 */
#include "shelf/shelf_cache.h"

#include <gtest/gtest.h>

#include "engine/storage/temp_folder.h"
#include "shelf_test_pictures.h"

namespace StageUtils::Shelf {
namespace {

using testing::Png;

TEST(ShelfCacheTest, OnlyAWholePictureOfASaneSizeIsKept) {
  qe::testing::TempFolder folder;
  const std::string whole = Png(4, 3);
  const struct {
    const char* name;
    std::string bytes;
    bool kept;
  } cases[] = {
      {"a picture", whole, true},
      {"a header of 30000 x 30000", Png(30000, 30000, false), false},
      {"wider than the limit", Png(ShelfCache::kMaxImageSide + 1, 1, false), false},
      {"cut in half", whole.substr(0, whole.size() / 2), false},
      {"an HTML page", "<html><body>Not here</body></html>", false},
      {"empty", "", false},
  };
  for (const auto& c : cases) {
    // The same file name is written again for each case, so the verdict can come only from the
    // bytes: the HTML page is refused despite its .png ending.
    qe::testing::WriteFile(folder / "picture.png", c.bytes);
    EXPECT_EQ(CheckImageFile(folder / "picture.png").IsOk(), c.kept) << c.name;
  }
}

TEST(ShelfCacheTest, OnlyPlainNamesHaveAFileAndPruningKeepsWhatTheCatalogueNames) {
  qe::testing::TempFolder folder;
  const ShelfCache cache(folder / "shelf");
  ASSERT_TRUE(cache.Prepare());
  for (const char* name : {"../prefs.json", "/etc/passwd", "..", "", "a/b.png"})
    EXPECT_FALSE(cache.FileFor(name)) << name;
  for (const char* name : {"keep.png", "content.en.json", "old.png", "old.png.part"})
    qe::testing::WriteFile(folder / "shelf" / name, "x");
  qe::testing::WriteFile(folder / "beside.png", "x");
  // The two removed files are old.png and the partial old.png.part. The content document survives
  // because it is named in the list, and beside.png because it lies outside the cache folder.
  EXPECT_EQ(cache.Prune({"keep.png", "content.en.json"}), 2);
  EXPECT_TRUE(cache.Has("keep.png"));
  EXPECT_TRUE(cache.Has("content.en.json"));
  EXPECT_FALSE(cache.Has("old.png"));
  EXPECT_TRUE(std::filesystem::exists(folder / "beside.png"));
}

}  // namespace
}  // namespace StageUtils::Shelf
