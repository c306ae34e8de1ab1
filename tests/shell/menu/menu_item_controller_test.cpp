// The menu icon that downloads its bundle, against a content server on the loopback interface: the
// bar inside the icon, its fill up to the full bar after a fresh download, then the bundle's first
// scene; a cached bundle opens at once and a failed download leaves the child in the menu.
#include "shell/menu/menu_item_controller.h"

#include <gtest/gtest.h>

#include "bundles/asset_bundle_manager.h"
#include "bundles/bundles_types.h"
#include "bundles/download_progress_bar.h"
#include "bundles/test_content_server.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/web/web_client.h"
#include "shell/download_bar.h"
#include "shell/shell_fixture.h"

namespace StageUtils::testing {
namespace {

using Kind = qe::testing::Misbehaviour::Kind;

// Each case gets its own content server, whose files and the engine's data share the fixture's
// folder. The list names one bundle, "story.bundle", with the scenes StoryStart and StoryEnd, so
// StoryStart is the scene a finished download must open.
class MenuItemControllerTest : public ShellSceneTest {
 protected:
  MenuItemControllerTest() : ShellSceneTest({"MainMenu"}) {
    registry.Register<BundlesTypes>();
    std::filesystem::create_directories(root / "prefabs");
    qe::testing::WriteFile(root / "prefabs" / "DownloadBar.json", kDownloadBarPrefab);
    content.PublishList({{"story.bundle", content.Publish("story", GoodBundle({"StoryStart", "StoryEnd"}))}});
    content.Configure(engine, root / "data");
    engine.CreateObject("AssetBundleManager")->AddComponent<AssetBundleManager>();
  }
  // The active bundle is held statically and would outlive the case; left open, it would end the
  // next case's wait for a non-null bundle at once.
  ~MenuItemControllerTest() override { AssetBundleManager::UnloadActiveBundle(); }

  // Builds a new canvas, parent and icon in the active scene. The scene name and the bar's prefab
  // are set before the frame runs, because the controller makes its bar from them; Bar() is read
  // only after that frame.
  MenuItemController& Icon(const std::string& parentName) {
    qe::GameObject* canvas = engine.CreateObject("Canvas");
    canvas->AddComponent<qe::Canvas>();
    qe::GameObject* parent = engine.CreateObject(parentName, &canvas->GetTransform());
    qe::GameObject* icon = engine.CreateObject("StoryIcon", &parent->GetTransform());
    icon->AddComponent<qe::RectTransform>();
    auto* controller = icon->AddComponent<MenuItemController>();
    controller->nameOfDownloadingScene = "Story";
    controller->progresBarPrefab = *documents.LoadPrefab("DownloadBar");
    engine.RunFrame();
    return *controller;
  }
  qe::GameObject* Bar(MenuItemController& icon) { return icon.progresBar.Get(); }

  TestContentServer content{root.Path()};
};

TEST_F(MenuItemControllerTest, TheBarSitsHiddenInTheIconAtHalfSizeAmongTheMiniGames) {
  for (const auto& [parent, scale] : {std::pair{"IconsMiniGames", 0.5f}, std::pair{"Icons", 1.0f}}) {
    MenuItemController& icon = Icon(parent);
    ASSERT_NE(Bar(icon), nullptr);
    EXPECT_EQ(Bar(icon)->GetTransform().Parent(), &icon.GetTransform());
    EXPECT_EQ(Bar(icon)->GetTransform().LocalScale().x, scale) << parent;
    EXPECT_EQ(Bar(icon)->GetComponent<qe::CanvasGroup>()->alpha, 0);
  }
}

TEST_F(MenuItemControllerTest, AFreshDownloadFillsTheBarThenOpensTheFirstScene) {
  MenuItemController& icon = Icon("Icons");
  icon.DownloadContent();
  // The download goes through real sockets, so the wait is on real time and not on the virtual
  // clock alone.
  RunUntilInRealTime(engine, [&] { return AssetBundleManager::activeAssetBundle != nullptr; });
  ASSERT_NE(AssetBundleManager::activeAssetBundle, nullptr);
  EXPECT_EQ(Bar(icon)->GetComponent<qe::CanvasGroup>()->alpha, 1);
  // The fill is read at the moment the bundle opens, as the wait that follows depends on what is
  // still empty: at a fill of 0.25, the scene may come no sooner than 0.75 × kFillSecondsPerBar
  // later.
  const float fill = ProgressFill(Bar(icon))->fillAmount;
  const double opened = Now();
  EXPECT_EQ(ActiveScene(), "MainMenu");
  const double start = TimeOfScene("StoryStart", 10);
  EXPECT_EQ(ActiveScene(), "StoryStart");
  EXPECT_GE(start - opened, (1 - fill) * MenuItemController::kFillSecondsPerBar) << "the bar filled up first";
}

TEST_F(MenuItemControllerTest, ACachedBundleOpensWithoutFillingAndAFailureStaysInTheMenu) {
  MenuItemController& icon = Icon("Icons");
  content.server.Misbehave(content.ContentPath("story.bundle"), {Kind::Status500});
  icon.DownloadContent();
  // No request is open before the first one is sent either, so the count at the server must rise
  // before an idle client means that the download has failed.
  RunUntilInRealTime(engine, [&] {
    return content.server.RequestsFor(content.ContentPath("story.bundle")) > 0 &&
           engine.System<qe::WebClient>().OpenRequests() == 0;
  });
  // A further second of frames gives a wrong scene change time to show.
  engine.RunFor(1);
  EXPECT_EQ(ActiveScene(), "MainMenu");
  EXPECT_EQ(Bar(icon)->GetComponent<qe::CanvasGroup>()->alpha, 0);

  content.server.Behave(content.ContentPath("story.bundle"));
  icon.DownloadContent();
  RunUntilInRealTime(engine, [&] { return AssetBundleManager::IsBundleDownloaded("story"); });
  // Clears the active bundle left by the first download, so that the later wait for a non-null one
  // sees the second opening.
  AssetBundleManager::UnloadActiveBundle();
  ASSERT_TRUE(engine.LoadScene("MainMenu"));
  engine.CreateObject("AssetBundleManager")->AddComponent<AssetBundleManager>();
  MenuItemController& again = Icon("Icons");
  engine.RunFrame();
  // The new manager finishes its checksum check before the icon asks, so the case meets a bundle
  // known to be cached and not a check still running.
  RunUntilInRealTime(engine, [] { return AssetBundleManager::ChecksumCheckDone(); });
  again.DownloadContent();
  RunUntilInRealTime(engine, [] { return AssetBundleManager::activeAssetBundle != nullptr; });
  const double opened = Now();
  EXPECT_LT(TimeOfScene("StoryStart", 10) - opened, 1.1) << "no fill-up wait for a cached bundle";
  EXPECT_EQ(ActiveScene(), "StoryStart");
}

}  // namespace
}  // namespace StageUtils::testing
