// The intro that downloads the content bundle, against a content server on the loopback interface:
// the bar shows the download and the menu follows the opened bundle; a failed, stalled or cached
// download never keeps the child on the intro.
#include "shell/startup/custom_intro_scene.h"

#include <gtest/gtest.h>

#include "bundles/asset_bundle_manager.h"
#include "bundles/bundles_types.h"
#include "bundles/download_progress_bar.h"
#include "bundles/test_content_server.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/web/web_client.h"
#include "intro_fixture.h"
#include "shell/download_bar.h"
#include "shell/startup/custom_intro_bundles_controller.h"

namespace StageUtils::testing {
namespace {

using Kind = qe::testing::Misbehaviour::Kind;

// Runs the intro whose end starts the bundle download, with the real web client talking to a local
// content server. The constructor registers the types, writes the two prefabs and publishes one
// bundle, "story.bundle", before a test calls Start(). ReachMainMenu() then runs frames until the
// scene changes, and on the way notes in barShown and highestFill what the bar did, because the
// bar can't be looked at once its scene has gone. A test that makes the server misbehave must do
// so before the animation ends.
class CustomIntroTest : public IntroTest {
 protected:
  CustomIntroTest() {
    registry.Register<BundlesTypes>();
    registry.Register<BundlesController, CustomIntroScene>();
    // The base class has already added root as an asset folder, so prefabs written below it can be
    // loaded by name, as Start() does with "DownloadBar".
    std::filesystem::create_directories(root / "prefabs");
    qe::testing::WriteFile(root / "prefabs" / "BundlesController.json",
                           R"({"format": 1, "root": {"name": "BundlesController", "components": [
                                {"type": "BundlesController", "productName": "story"}]}})");
    qe::testing::WriteFile(root / "prefabs" / "DownloadBar.json", kDownloadBarPrefab);
    content.PublishList({{"story.bundle", content.Publish("story", GoodBundle({"StoryStart"}))}});
    content.Configure(engine, root / "data");
    engine.CreateObject("AssetBundleManager")->AddComponent<AssetBundleManager>();
  }
  // The active bundle is held in a static, so one left open would carry over into the next test.
  ~CustomIntroTest() override { AssetBundleManager::UnloadActiveBundle(); }

  CustomIntroScene& Start() {
    qe::GameObject* canvas = engine.CreateObject("Canvas");
    canvas->AddComponent<qe::Canvas>();
    // The canvas and the bar's prefab go in through the set-up function, because StartIntro() runs
    // the intro's first frame before it returns.
    return StartIntro<CustomIntroScene>(IntroSkeleton(), [&](CustomIntroScene& intro) {
      intro.CanvasGO = canvas;
      intro.progresBarPrefab = *documents.LoadPrefab("DownloadBar");
    });
  }
  // Runs until the main menu, watching the bar; whether it came.
  bool ReachMainMenu(CustomIntroScene& intro) {
    // The intro is destroyed with its scene while this still polls, so it is looked up through a
    // weak reference in each round.
    const qe::Weak<CustomIntroScene> watched(&intro);
    // The server answers over a real connection, so frames on the virtual clock alone could run
    // out before the data arrives.
    RunUntilInRealTime(engine, [&] {
      if (CustomIntroScene* live = watched.Get(); live && live->progresBar.Get()) {
        qe::GameObject* bar = live->progresBar.Get();
        barShown = barShown || bar->GetComponent<qe::CanvasGroup>()->alpha == 1;
        highestFill = std::max(highestFill, ProgressFill(bar)->fillAmount);
      }
      return ActiveScene() == "MainMenu";
    });
    return ActiveScene() == "MainMenu";
  }

  // A server that stalls is given up after a second instead of the game's ten.
  void WebClientOptionsForStalls() {
    qe::WebClientOptions options;
    options.limits.lowSpeedSeconds = 1;
    engine.System<qe::WebClient>().Configure(options);
  }

  TestContentServer content{root.Path()};
  bool barShown = false;
  float highestFill = 0;
};

TEST_F(CustomIntroTest, TheBarShowsTheDownloadAndTheMenuFollowsTheOpenedBundle) {
  content.server.Misbehave(content.ContentPath("story.bundle"), {Kind::Drip, "", 0, std::chrono::milliseconds(1)});
  CustomIntroScene& intro = Start();
  ASSERT_NE(intro.progresBar.Get(), nullptr);
  EXPECT_EQ(intro.progresBar.Get()->GetComponent<qe::CanvasGroup>()->alpha, 0) << "hidden until progress comes";
  RunUntil(Now(), kIntroSeconds - 0.1);
  EXPECT_FALSE(intro.IsDownloading()) << "the download waits for the end of the animation";
  ASSERT_TRUE(ReachMainMenu(intro));
  EXPECT_TRUE(barShown);
  EXPECT_GT(highestFill, 0);
  ASSERT_NE(AssetBundleManager::activeAssetBundle, nullptr);
  EXPECT_EQ(AssetBundleManager::activeAssetBundle->Name(), "story");
}

TEST_F(CustomIntroTest, AFailedOrStalledDownloadIsLoggedOnceAndTheMenuFollows) {
  WebClientOptionsForStalls();
  for (Kind kind : {Kind::Status500, Kind::Stall}) {
    SCOPED_TRACE(static_cast<int>(kind));
    content.server.Misbehave(content.ContentPath("story.bundle"), {kind});
    // The first round ends in MainMenu. Without going back, ReachMainMenu() would succeed in the
    // second round before the stalled download was even tried.
    ASSERT_TRUE(engine.LoadScene("StartUp"));
    engine.RunFrame();
    qe::LogCapture log;
    ASSERT_TRUE(ReachMainMenu(Start()));
    const auto lines = log.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Download failed"), 1);
    EXPECT_EQ(AssetBundleManager::activeAssetBundle, nullptr);
    content.server.Release();
  }
}

TEST_F(CustomIntroTest, ACachedBundleOpensWithoutTheBar) {
  ASSERT_TRUE(ReachMainMenu(Start()));
  AssetBundleManager::UnloadActiveBundle();
  // Counted after the first run, so an equal count at the end means that the second run didn't ask
  // for the bundle at all.
  const int requests = content.server.RequestsFor(content.ContentPath("story.bundle"));
  ASSERT_TRUE(engine.LoadScene("StartUp"));
  engine.RunFrame();
  // ReachMainMenu() only ever turns this on, so what the first run's download showed must be
  // cleared.
  barShown = false;
  ASSERT_TRUE(ReachMainMenu(Start()));
  EXPECT_FALSE(barShown);
  EXPECT_EQ(content.server.RequestsFor(content.ContentPath("story.bundle")), requests);
}

}  // namespace
}  // namespace StageUtils::testing
