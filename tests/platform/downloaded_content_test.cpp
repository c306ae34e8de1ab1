/*
 * Lays out a data folder in a temporary directory, runs ClearDownloadedContent on it and compares
 * what is left with an exact set of names. An exact set catches both a leftover and a user file
 * that went by mistake. The same check runs on a full folder, on one made partly of links and on
 * one with nothing to clear.
 */
#include "platform/downloaded_content.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/storage/temp_folder.h"

namespace quillory::platform {
namespace {

using qe::testing::TempFolder;
using qe::testing::WriteFile;

// Every name under `folder`, relative to it, without following links.
std::set<std::string> Listing(const std::filesystem::path& folder) {
  std::set<std::string> names;
  // lexically_relative works on the path's text alone; std::filesystem::relative would resolve
  // links first and could give a link its target's name.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    names.insert(entry.path().lexically_relative(folder).generic_string());
  return names;
}

TEST(DownloadedContentTest, ClearingDeletesOnlyTheDownloadedContent) {
  TempFolder data;
  std::filesystem::create_directories(data / "bundles/quillory/android");
  WriteFile(data / "bundles/quillory/android/arctic.bundle", "x");
  WriteFile(data / "checksum.json", "{}");
  std::filesystem::create_directories(data / "shelf/images");
  WriteFile(data / "shelf/content.json", "{}");
  WriteFile(data / "shelf/images/app.png", "x");
  WriteFile(data / "prefs.json", "{}");
  WriteFile(data / "settings.json", "{}");
  std::filesystem::create_directories(data / "Photos");
  WriteFile(data / "Photos/holiday.jpg", "x");

  // Directories count as well as files: bundles, quillory, android and arctic.bundle make the
  // first 4.
  EXPECT_EQ(ClearDownloadedContent(data.Path()), 9u);  // 4 under "bundles", the list, 4 under "shelf"

  EXPECT_EQ(Listing(data.Path()),
            (std::set<std::string>{"Photos", "Photos/holiday.jpg", "prefs.json", "settings.json"}));
}

TEST(DownloadedContentTest, ALinkIsDeletedButNotWhatItPointsAt) {
  TempFolder data;
  TempFolder elsewhere;
  WriteFile(elsewhere / "keep.txt", "x");
  // Links stand in three places: as a whole top folder, inside a real folder, and in place of a
  // file.
  std::filesystem::create_directory_symlink(elsewhere.Path(), data / "bundles");
  std::filesystem::create_directories(data / "shelf");
  std::filesystem::create_directory_symlink(elsewhere.Path(), data / "shelf/images");
  std::filesystem::create_symlink(elsewhere / "keep.txt", data / "checksum.json");

  ClearDownloadedContent(data.Path());

  EXPECT_TRUE(Listing(data.Path()).empty());
  EXPECT_EQ(Listing(elsewhere.Path()), std::set<std::string>{"keep.txt"});
}

TEST(DownloadedContentTest, NothingToClearIsNoFailure) {
  TempFolder data;
  WriteFile(data / "prefs.json", "{}");
  EXPECT_EQ(ClearDownloadedContent(data.Path()), 0u);
  EXPECT_EQ(Listing(data.Path()), std::set<std::string>{"prefs.json"});
}

}  // namespace
}  // namespace quillory::platform
