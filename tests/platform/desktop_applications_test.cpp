/*
 * Checks how installed desktop applications are found. The XDG variables and the home folder give
 * a list of folders in search order, and an id counts as installed when one of them holds its
 * .desktop entry. Ids are checked for their form before any lookup or launch.
 */
#include "platform/desktop_applications.h"

#include <gtest/gtest.h>

#include "engine/storage/temp_folder.h"

namespace quillory::platform {
namespace {

using Folders = std::vector<std::filesystem::path>;

TEST(DesktopApplicationsTest, TheFoldersFollowTheXdgDefaultsAndOverrides) {
  EXPECT_EQ(
      XdgApplicationFolders(nullptr, "/home/kid", nullptr),
      (Folders{"/home/kid/.local/share/applications", "/usr/local/share/applications", "/usr/share/applications"}));
  // A data home that is set replaces the one under the home folder, and the empty part in "/a::/b"
  // is skipped.
  EXPECT_EQ(XdgApplicationFolders("/data", "/home/kid", "/a::/b"),
            (Folders{"/data/applications", "/a/applications", "/b/applications"}));
  // Empty variables count as unset, and without a home there is no folder of the user's own.
  EXPECT_EQ(XdgApplicationFolders("", nullptr, ""),
            (Folders{"/usr/local/share/applications", "/usr/share/applications"}));
}

TEST(DesktopApplicationsTest, AnAppIsInstalledWhenAFolderHoldsItsEntryAndOnlyValidIdsAreLookedFor) {
  qe::testing::TempFolder folder;
  std::filesystem::create_directories(folder / "one" / "applications");
  std::filesystem::create_directories(folder / "two" / "applications");
  qe::testing::WriteFile(folder / "two" / "applications" / "org.kde.blinken.desktop", "[Desktop Entry]\n");
  // From either folder "../../evil" would lead to this existing file, so the refusal below must
  // come from the form of the id and not from a missing entry.
  qe::testing::WriteFile(folder / "evil.desktop", "[Desktop Entry]\n");
  const Folders folders = {folder / "one" / "applications", folder / "two" / "applications"};
  EXPECT_TRUE(HasDesktopEntry("org.kde.blinken", folders));
  EXPECT_FALSE(HasDesktopEntry("org.kde.gcompris", folders));
  for (const char* id : {"../../evil", "../evil", "", ".hidden", "-n", "a b", "org.kde.blinken;ls", "a/b"}) {
    EXPECT_FALSE(IsDesktopEntryId(id)) << id;
    EXPECT_FALSE(HasDesktopEntry(id, folders)) << id;
    EXPECT_FALSE(LaunchDesktopEntry(id)) << id;
  }
}

}  // namespace
}  // namespace quillory::platform
