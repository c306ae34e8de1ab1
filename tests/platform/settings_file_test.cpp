/*
 * Loads settings from an assets folder and a user file, and checks the merged values together with
 * the log lines that explain them. The shipped file is read first and the user's keys are laid
 * over it; a user file with any fault is left out as a whole. The last test loads the game's real
 * assets folder in the same way.
 */
#include "platform/settings_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/storage/temp_folder.h"

namespace quillory::platform {
namespace {

using qe::testing::TempFolder;
using qe::testing::WriteFile;

// An assets folder with its shipped settings, and a data folder beside it.
class SettingsFileTest : public ::testing::Test {
 protected:
  SettingsFileTest() {
    std::filesystem::create_directories(assets.Path() / "config");
    WriteFile(assets.Path() / "config" / "settings.json", R"({
      "makerWebsite": "https://maker.example/", "supportMailbox": "help@maker.example",
      "feedbackMailbox": "amazon@maker.example", "storeFlavour": "android",
      "shelfServiceUrl": "file://shelf/", "contentServerUrl": "", "installedApps": ["com.example.one"]})");
  }

  // Starts from a fresh AppSettings each time, so nothing carries over between loads in one test.
  // The user file may be absent, as in the relative address test.
  AppSettings Load() {
    AppSettings settings;
    LoadSettings(settings, assets.Path(), data / "settings.json");
    return settings;
  }

  TempFolder assets;
  TempFolder data;
  qe::LogCapture log;
};

TEST_F(SettingsFileTest, TheUserFileOverridesTheShippedOneKeyByKey) {
  // A list is replaced and not merged: the empty one here removes the shipped "com.example.one".
  WriteFile(data / "settings.json", R"({"storeFlavour": "amazon", "installedApps": []})");
  const AppSettings settings = Load();
  EXPECT_EQ(settings.makerWebsite, "https://maker.example/");
  EXPECT_EQ(settings.storeFlavour, StoreFlavour::Amazon);
  EXPECT_TRUE(settings.installedApps.empty());
  // Neither file names the application id, so this is the built-in default.
  EXPECT_EQ(settings.applicationId, "com.zarvino.quillory");
  EXPECT_EQ(FeedbackMailboxOf(settings), "amazon@maker.example");
}

TEST_F(SettingsFileTest, ARelativeFileAddressIsTakenFromTheAssetsFolder) {
  EXPECT_EQ(Load().shelfServiceUrl, "file://" + (assets.Path() / "shelf").generic_string() + "/");
}

TEST_F(SettingsFileTest, ABadUserFileIsOneLineAndTheShippedValuesStand) {
  // Several rows put a valid makerWebsite before the fault. It must not take effect either, which
  // shows that the file is checked in full before any of its values is used.
  const struct {
    const char* file;
    const char* reason;
  } cases[] = {
      {R"({"makerWebsite": "https://other.example/", "storeFlavour": "ios"})", "\"storeFlavour\" is not"},
      {R"({"makerWebsite": "https://other.example/", "makerWebsight": "x"})", "no setting \"makerWebsight\""},
      {R"({"makerWebsite": 7})", "\"makerWebsite\" is not a text"},
      {R"({"installedApps": ["a", 2]})", "\"installedApps\" is not a list of texts"},
      {R"(["makerWebsite"])", "not a JSON object"},
      {R"({"makerWebsite": "https://other.example/")", "not valid JSON"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    WriteFile(data / "settings.json", c.file);
    // One capture serves all the cases, so lines from the case before would spoil the count below.
    log.Clear();
    const AppSettings settings = Load();
    EXPECT_EQ(settings.makerWebsite, "https://maker.example/");
    EXPECT_EQ(settings.installedApps, std::vector<std::string>{"com.example.one"});
    ASSERT_TRUE(log.Contains(c.reason));
    EXPECT_EQ(std::ranges::count_if(log.Lines(), [](const std::string& l) { return l.find("is not used") != l.npos; }),
              1);
  }
}

TEST_F(SettingsFileTest, EachEmptyAddressSwitchesItsFeatureOffWithOneLine) {
  // The shipped flavour is android, for which feedback goes to supportMailbox. Emptying that is
  // enough for the feedback line, even though feedbackMailbox is still filled in.
  WriteFile(data / "settings.json", R"({"makerWebsite": "", "supportMailbox": ""})");
  Load();
  EXPECT_TRUE(log.Contains("makerWebsite is empty"));
  EXPECT_TRUE(log.Contains("feedback mailbox is empty"));
  EXPECT_TRUE(log.Contains("contentServerUrl is empty"));
  EXPECT_FALSE(log.Contains("shelfServiceUrl is empty"));
}

TEST(ShippedSettingsTest, TheGameShipsASettingsFileThatIsTakenWhole) {
  qe::LogCapture log;
  AppSettings settings;
  LoadSettings(settings, QUILLORY_SOURCE_DIR "/assets", "");
  EXPECT_FALSE(log.Contains("is not used"));
  EXPECT_TRUE(settings.makerWebsite.starts_with("https://"));
  EXPECT_FALSE(settings.supportMailbox.empty());
  EXPECT_EQ(settings.applicationId, "com.zarvino.quillory");
  // The third slash begins an absolute path, so the shipped relative address has been resolved.
  EXPECT_TRUE(settings.shelfServiceUrl.starts_with("file:///"));
  EXPECT_EQ(settings.contentServerUrl, "");
}

}  // namespace
}  // namespace quillory::platform
