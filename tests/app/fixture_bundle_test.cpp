// The fixture scenes of downloadable content against a content server on the loopback interface:
// the downloading intro fetches the fixture bundle and moves on to the fixture menu, whose icon
// opens the bundle's drag-and-drop scene, which the bot plays to its reward; a failed download
// still reaches the menu, and a later offline run opens the cached bundle.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/autoplay/autoplay_run.h"
#include "app/game_services.h"
#include "audio/audio_fixture.h"
#include "bundles/asset_bundle_manager.h"
#include "bundles/content_setup.h"
#include "bundles/internet_manager.h"
#include "bundles/test_content_server.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "fixtures/fixtures.h"
#include "shell/menu/menu_item_controller.h"

namespace quillory {
namespace {

using Kind = qe::testing::Misbehaviour::Kind;
using StageUtils::AssetBundleManager;

// One run of the game with the fixtures, its content from the test's server.
struct FixtureGame {
  // The body uses the engine and services, which are already built because members are initialised
  // before it runs. The fixtures are registered here so that their scenes are known before a test
  // loads one.
  explicit FixtureGame(const std::string& server, bool offline = false) {
    AddFixtures(services);
    StageUtils::PrepareContent(engine, {.contentServerUrl = server,
                                        .applicationId = "com.zarvino.quillory",
                                        .buildNumber = "7",
                                        .version = "test",
                                        .assetsFolder = std::filesystem::path(QUILLORY_SOURCE_DIR) / "assets",
                                        .offline = offline});
  }
  // The active bundle is static and would outlive this game. A destructor's body runs before its
  // members are destroyed, so the bundle is unloaded while the engine still exists, and the next
  // game starts without it.
  ~FixtureGame() { AssetBundleManager::UnloadActiveBundle(); }

  // The answer is read from the active scene after the wait, not from the wait itself, so the
  // result is true only when the named scene is really the active one.
  bool RunUntilScene(const std::string& scene) {
    StageUtils::testing::RunUntilInRealTime(engine, [&] { return engine.ActiveScene().Name() == scene; });
    return engine.ActiveScene().Name() == scene;
  }

  // The engine has to precede the services, which are built with a reference to it and must be
  // gone before it is.
  qe::Engine engine;
  GameServices services{engine, std::filesystem::path(QUILLORY_SOURCE_DIR) / "assets", DefaultSoundsFolder()};
};

// Gives each test its own temporary folder, data folder and content server. Games started within
// one test share them, which lets a second game find what the first one left behind.
class FixtureBundleTest : public ::testing::Test {
 protected:
  // The bundle is packed first, because the published list carries the checksum of the finished
  // file. Packing again after publishing could leave the list with a checksum that no longer
  // matches.
  FixtureBundleTest() {
    const auto bundle = content.ContentFolder() / "fixture-story.bundle";
    StageUtils::testing::PackFolder(std::filesystem::path(QUILLORY_SOURCE_DIR) / "tests/fixtures/bundles/fixture-story",
                                    bundle);
    content.PublishList({{"fixture-story.bundle", std::to_string(*StageUtils::FileCrc(bundle))}});
  }
  // The network type is static, so a value left by an offline run would carry over into later
  // tests; it goes back to WiFi after each one.
  ~FixtureBundleTest() override {
    StageUtils::InternetManager::SetNetworkType(StageUtils::InternetManager::NetworkTypes::WiFi);
  }
  std::unique_ptr<FixtureGame> StartGame(bool offline = false) {
    auto game = std::make_unique<FixtureGame>(content.server.Url("/"), offline);
    // A fatal assertion needs a function that returns void, so a failed load is only recorded here
    // and the game is still handed to the test.
    EXPECT_TRUE(game->engine.LoadScene("FixtureIntroBundle"));
    return game;
  }

  StageUtils::SoundManager::Audio::testing::CleanAudioStatics clean;
  // Declared before the data folder and the server because both are given paths in it; reverse
  // destruction removes it after them.
  qe::testing::TempFolder folder;
  StageUtils::SoundManager::Audio::testing::ChosenDataFolder chosen{folder / "data"};
  StageUtils::testing::TestContentServer content{folder.Path()};
};

TEST_F(FixtureBundleTest, TheIntroDownloadsTheBundleAndTheIconOpensItsPlayableScene) {
  auto game = StartGame();
  ASSERT_TRUE(game->RunUntilScene("FixtureMenuBundle"));
  ASSERT_NE(AssetBundleManager::activeAssetBundle, nullptr);
  auto* icon = game->engine.FindObjectOfType<MenuItemController>();
  ASSERT_NE(icon, nullptr);
  // Called directly instead of through a tap, so the test covers the opening of the content and
  // not the icon's place on screen.
  icon->DownloadContent();
  ASSERT_TRUE(game->RunUntilScene("FixtureBundleStory"));
  const auto outcome = RunAutoplay(game->engine, 3000);
  EXPECT_TRUE(outcome.rewarded) << outcome.failure;
}

TEST_F(FixtureBundleTest, AFailedDownloadIsOneLineAndTheMenuFollows) {
  // Set before the game starts, since the intro begins to download at once. Only the bundle's own
  // path is made to answer with status 500; the published list is left alone.
  content.server.Misbehave(content.ContentPath("fixture-story.bundle"), {Kind::Status500});
  // Capturing begins before the game is built so that no line from its start-up is missed.
  qe::LogCapture log;
  auto game = StartGame();
  ASSERT_TRUE(game->RunUntilScene("FixtureMenuBundle"));
  const auto lines = log.Lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Download failed"), 1);
  EXPECT_EQ(AssetBundleManager::activeAssetBundle, nullptr);
}

TEST_F(FixtureBundleTest, ALaterOfflineRunOpensTheCachedBundle) {
  // The first game is a temporary and is destroyed by the end of this statement. Its destructor
  // unloads the active bundle, so the bundle checked at the end can only come from the second run.
  ASSERT_TRUE(StartGame()->RunUntilScene("FixtureMenuBundle"));
  // With the server down as well as the offline option set, the second run has nowhere but the
  // local data to take the bundle from.
  content.server.GoDown();
  qe::LogCapture log;
  auto game = StartGame(true);
  ASSERT_TRUE(game->RunUntilScene("FixtureMenuBundle"));
  EXPECT_TRUE(log.Contains("Internet not working"));
  // Being offline must take a different path from a failed download, so this line must stay absent
  // while the offline message is present.
  EXPECT_FALSE(log.Contains("Download failed"));
  ASSERT_NE(AssetBundleManager::activeAssetBundle, nullptr);
  EXPECT_EQ(AssetBundleManager::activeAssetBundle->Name(), "fixture-story");
}

}  // namespace
}  // namespace quillory
