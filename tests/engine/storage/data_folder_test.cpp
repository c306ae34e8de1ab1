/*
 * Checks how the folder for saved data is chosen: from XDG_DATA_HOME, else from HOME, unless
 * SetDataFolder has set one. The environment belongs to the whole process, so each test changes it
 * through a scoped guard that puts the old values back.
 */
#include "engine/storage/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace qe {
namespace {

// Sets (or unsets, with nullopt) an environment variable for the scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // The old value is copied before setenv runs, since the pointer from getenv may not survive a
    // change to the environment.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  // Empty means the variable was unset, which differs from set to an empty text.
  std::optional<std::string> old_;
};

struct FolderCase {
  std::optional<std::string> xdgDataHome;
  std::string home;
  std::string expected;
};

TEST(DataFolderTest, FollowsTheXdgRule) {
  const FolderCase cases[] = {
      {"/srv/xdg", "/home/kid", "/srv/xdg/quillory"},
      {std::nullopt, "/home/kid", "/home/kid/.local/share/quillory"},
      {"", "/home/kid", "/home/kid/.local/share/quillory"},
      {"relative/data", "/home/kid", "/home/kid/.local/share/quillory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xdgDataHome.value_or("(unset)"));
    ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(DefaultDataFolder(), c.expected);
    EXPECT_EQ(DataFolder(), c.expected);
  }
}

TEST(DataFolderTest, AChosenFolderWinsUntilItIsCleared) {
  ScopedEnv xdg("XDG_DATA_HOME", "/srv/xdg");
  SetDataFolder("/tmp/chosen");
  EXPECT_EQ(DataFolder(), "/tmp/chosen");
  SetDataFolder("relative/dir");
  EXPECT_EQ(DataFolder(), std::filesystem::current_path() / "relative/dir");
  // An empty path drops the choice, so later tests don't inherit it.
  SetDataFolder({});
  EXPECT_EQ(DataFolder(), "/srv/xdg/quillory");
}

}  // namespace
}  // namespace qe
