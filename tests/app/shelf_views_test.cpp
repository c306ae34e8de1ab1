// The shelf's views in the shipped scenes: the menu's shelf button, the shelf scene's layouts and
// cards, closing it, and the cards' buttons, over a catalogue made from the shipped one.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/localization/localization.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/web/web_client.h"
#include "parents/gate/parental_gate_math.h"
#include "platform/app_settings.h"
#include "platform/recording_device_services.h"
#include "shelf/shelf_canvas_controller.h"
#include "shelf/shelf_data.h"
#include "shelf/shelf_documents.h"
#include "shelf/shelf_for_parents.h"
#include "shelf/shelf_item.h"
#include "shelf/shelf_pictures.h"
#include "shelf/shelf_rotation.h"
#include "shelf/shelf_scene.h"
#include "shell/back/escape_button_click_handler.h"
#include "shipped_scene_fixture.h"

namespace quillory {
namespace {

using StageUtils::Shelf::ShelfData;
using StageUtils::Shelf::ShelfItem;
using StageUtils::Shelf::ShelfScene;

// The source tree's own copy. Tests copy from it into the cache and remove or replace files only
// there.
const std::filesystem::path kShipped = std::filesystem::path(QUILLORY_SOURCE_DIR) / "assets" / "shelf";
// The first app of the shipped catalogue. The tests use this id as the banner's, as the start of
// the icon's file name and as the end of the score key.
constexpr const char* kFirst = "org.kde.gcompris";

// The catalogue lives in static members of ShelfData, which outlast the engine of a single test.
// It is therefore forgotten both before and after each test.
class ShelfViewsTest : public testing::ShippedSceneTest {
 protected:
  ShelfViewsTest() : device(platform::RecordingDeviceServices::InstallOn(engine)) { ShelfData::ForgetRun(); }
  ~ShelfViewsTest() override { ShelfData::ForgetRun(); }

  std::filesystem::path Cache() const { return qe::DataFolder() / "shelf"; }
  // The shipped catalogue, as a finished download leaves it: its pictures cached and the lists filled.
  void Catalogue(bool withBadge = true) {
    // Overwriting is needed because a test may call this twice over the same data folder, as the
    // one for the button that stays down does.
    std::filesystem::create_directories(Cache());
    for (const auto& entry : std::filesystem::directory_iterator(kShipped / "images"))
      std::filesystem::copy_file(entry.path(), Cache() / entry.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing);
    std::ifstream in(kShipped / "ios" / "content.en.json");
    auto content = StageUtils::Shelf::ParseShelfContent(std::string(std::istreambuf_iterator<char>(in), {}));
    // In a helper, ASSERT leaves only the helper; the test itself goes on with an empty catalogue.
    ASSERT_TRUE(content);
    // These calls append, so a second catalogue in the same run needs ForgetRun first or every app
    // is listed twice.
    for (const auto& app : content->apps) {
      ShelfData::apps.push_back(app);
      ShelfData::clonesApps.push_back(app);
      ShelfData::shelfItemDictionary[app->bundleId] = app;
    }
    // The badge is read from the cache, so this has to come after the copying.
    if (withBadge) ShelfData::badgeSprite = StageUtils::Shelf::LoadCachedSprite("badge.png");
  }
  // Leaves `button` pointing at the controller of the menu just loaded. It has to be called again
  // after another load of the menu, since the old pointer belongs to the scene before.
  void OpenMenu() {
    ASSERT_TRUE(engine.LoadScene("MainMenu"));
    Frames(2);
    button = ShelfCanvasController::instance.Get();
    ASSERT_NE(button, nullptr);
  }
  qe::RectTransform& ButtonRect() { return *button->shelfButtonRectTransform.Get(); }
  float ButtonY() { return ButtonRect().anchoredPosition.y; }
  // Fully up means both the flag and the position: the button rests at 0 and hides at minus its
  // own height, so halfway through the rise this is still false.
  bool Raised() { return button->badgeShown && ButtonY() == 0; }
  qe::AudioSource* ButtonSource() { return ButtonRect().GetGameObject().GetComponent<qe::AudioSource>(); }

  // The screen's size is set before the load, because the scene picks its layout from the screen
  // shape when it starts.
  void OpenShelf(int width, int height) {
    engine.Screen().width = width;
    engine.Screen().height = height;
    ASSERT_TRUE(engine.LoadScene("ShelfScene"));
    Frames(3);
    // The scene has a ShelfScene under more than one layout, and only the one whose layout is
    // switched on is wanted.
    for (ShelfScene* candidate : engine.FindObjectsOfType<ShelfScene>())
      if (candidate->GetGameObject().ActiveInHierarchy()) scene = candidate;
    ASSERT_NE(scene, nullptr);
  }
  // The cards in the order of the grid's children, without the banner. A child that has no
  // ShelfItem would appear as null.
  std::vector<ShelfItem*> Cards() {
    std::vector<ShelfItem*> cards;
    for (qe::Transform* child : scene->allGames->GetGameObject().GetTransform().Children())
      cards.push_back(child->GetGameObject().GetComponent<ShelfItem>());
    return cards;
  }
  // The parents' shelf of the page's layout in use.
  StageUtils::Shelf::ShelfForParents* ParentsShelf() {
    for (const char* layout : {"CanvasHorizontalIpad", "CanvasVerticalIphone"}) {
      qe::GameObject* root = engine.Find(layout);
      if (!root || !root->ActiveInHierarchy()) continue;
      // A depth-first search with its own stack. Only the layout's root has to be active; what
      // lies below is not tested for it, because the shelf sits on a page that is switched off
      // until a test turns it on.
      std::vector<qe::Transform*> open = {&root->GetTransform()};
      while (!open.empty()) {
        qe::Transform* at = open.back();
        open.pop_back();
        if (auto* shelf = at->GetGameObject().GetComponent<StageUtils::Shelf::ShelfForParents>()) return shelf;
        for (qe::Transform* child : at->Children()) open.push_back(child);
      }
    }
    return nullptr;
  }
  // The odd default tells a score that was never stored from a real one such as 0.
  std::int64_t Score(const std::string& id) { return engine.System<qe::Preferences>().GetInt("score_" + id, 12345); }

  platform::RecordingDeviceServices& device;
  ShelfCanvasController* button = nullptr;
  ShelfScene* scene = nullptr;
};

TEST_F(ShelfViewsTest, WithTheCatalogueReadyTheButtonShowsTheFirstIconChimesAfterHalfASecondAndRises) {
  Catalogue();
  OpenMenu();
  const float height = ButtonRect().sizeDelta.y;
  EXPECT_EQ(ButtonY(), -height);
  EXPECT_FALSE(button->badgeShown);
  ASSERT_TRUE(button->image->sprite);
  EXPECT_TRUE(button->image->sprite->path.ends_with(std::string("/shelf/") + kFirst + "-icon.png"));
  EXPECT_EQ(button->badge->sprite, ShelfData::badgeSprite);
  EXPECT_FLOAT_EQ(ButtonRect().GetTransform().LocalScale().x, ShelfCanvasController::kPhoneScale);
  // All times below count from this one moment, so the steps do not add up their rounding.
  const double start = Now();
  RunUntil(start, 0.45);
  EXPECT_EQ(ButtonY(), -height);  // no jingle, no move before half a second
  RunUntil(start, 0.75);
  // By now the button has its sound source, and the checks after it catch the button between its
  // two resting places.
  ASSERT_NE(ButtonSource(), nullptr);
  EXPECT_GT(ButtonY(), -height);
  EXPECT_LT(ButtonY(), 0);
  RunUntil(start, 1.1);
  EXPECT_TRUE(Raised());
  // Hiding is given 0.6 s, from 1.1 to 1.7.
  button->HideShelf();
  RunUntil(start, 1.7);
  EXPECT_EQ(ButtonY(), -height);  // wholly below the edge again
}

// The menu opens with no catalogue, and one is filled in at 1 s. Nothing may happen until the
// check at 3 s; from there the button needs the same 1.1 s as in the test before, which makes 4.1,
// so 4.2 is late enough.
TEST_F(ShelfViewsTest, ACatalogueThatArrivesLaterRaisesTheButtonAtTheNextThreeSecondCheck) {
  OpenMenu();
  const double start = Now();
  RunUntil(start, 1);
  Catalogue();
  RunUntil(start, 2.9);
  EXPECT_FALSE(button->badgeShown);
  EXPECT_EQ(button->image->sprite, nullptr);
  RunUntil(start, 3.1);
  EXPECT_NE(button->image->sprite, nullptr);  // the check at 3 s found it
  RunUntil(start, 4.2);
  EXPECT_TRUE(Raised());
}

TEST_F(ShelfViewsTest, TheButtonKeepsCheckingUntilTheFirstIconIsCachedInsteadOfStayingDown) {
  Catalogue();
  // Removed before the menu opens, so the first check finds the lists full but the picture
  // missing.
  std::filesystem::remove(Cache() / (std::string(kFirst) + "-icon.png"));
  OpenMenu();
  const double start = Now();
  RunUntil(start, 2);
  EXPECT_FALSE(button->badgeShown);
  // Put back at 2 s, in time for the check at 3 s; the button is then up by 4.2 s.
  std::filesystem::copy_file(kShipped / "images" / (std::string(kFirst) + "-icon.png"),
                             Cache() / (std::string(kFirst) + "-icon.png"));
  RunUntil(start, 4.2);
  EXPECT_TRUE(Raised());
}

TEST_F(ShelfViewsTest, TheButtonStaysDownWithEveryAppInstalledOrWithoutTheBadge) {
  struct Case {
    const char* name;
    bool allInstalled, badge;
  };
  // The two cases stay down for different reasons: with every app installed there is nothing to
  // offer, while without a badge the shelf is not complete yet.
  for (const Case& c : {Case{"every app installed", true, true}, Case{"no badge", false, false}}) {
    SCOPED_TRACE(c.name);
    // Both cases share one engine and one run, so the lists of the first have to go before the
    // second fills them.
    ShelfData::ForgetRun();
    Catalogue(c.badge);
    // The ids come from the catalogue, so it has to be filled first, and the menu opened only
    // after that.
    if (c.allInstalled)
      for (const auto& app : ShelfData::apps) device.installedApps.push_back(app->bundleId);
    OpenMenu();
    // Seven seconds reach past the checks at 3 s and at 6 s, so a button that was merely late
    // would be caught.
    RunUntil(Now(), 7);
    EXPECT_FALSE(button->badgeShown);
    EXPECT_LT(ButtonY(), 0);
    EXPECT_EQ(ShelfData::isAllShelfItemsDownloaded, c.badge);  // a missing badge asks for the check again
    device.installedApps.clear();
  }
}

TEST_F(ShelfViewsTest, ATapAsksTheGateAndOnlyAPassedGateOpensTheShelfScene) {
  Catalogue();
  OpenMenu();
  RunUntil(Now(), 1.2);
  ASSERT_TRUE(Raised());
  auto* gate = ParentalGateMathUtils::ParentalGateMath::instance.Get();
  ASSERT_NE(gate, nullptr);
  // The refusal comes first, because a passed gate leaves the menu and ends what can be tried
  // there.
  for (bool passed : {false, true}) {
    // The tap goes to the centre of the button as it stands on the screen, worked out anew for
    // each round.
    const qe::Rect bounds = qe::LayoutElement(ButtonRect().GetGameObject())->ScreenBounds();
    Tap({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    RunUntil(Now(), 0.5);
    EXPECT_TRUE(gate->isPopupShown);
    EXPECT_EQ(engine.ActiveScene().Name(), "MainMenu");
    if (passed)
      gate->OnMathCompleted(true);
    else
      gate->ClosePopupForEscape();  // refused
    // After a refusal the condition never comes true, so the full 3 s pass and show that no scene
    // opens late.
    TimeWhen([&] { return engine.ActiveScene().Name() == "ShelfScene"; }, 3);
    EXPECT_EQ(engine.ActiveScene().Name(), passed ? "ShelfScene" : "MainMenu");
    // The popup has to be gone before the next round taps, or that tap would meet the gate and not
    // the button.
    if (!passed) TimeWhen([&] { return !gate->isPopupShown; }, 3);
  }
}

// Each case is a screen shape and what it must lead to: which layout is on, which banner, and the
// grid's columns and cell size.
TEST_F(ShelfViewsTest, TheShelfSceneLaysItsCardsOutByTheScreenShape) {
  struct Case {
    int width, height;
    const char* layout;
    const char* banner;
    int columns;
    qe::Vec2 cell;
    float closeScale;
  };
  // The shapes are width to height 1.78, 2.17, 1.33 and 0.56. The two wide ones share the phone
  // layout; the tablet and the upright phone share the other one, but differ in banner, columns,
  // cell and close button.
  const Case cases[] = {
      {1920, 1080, ShelfScene::kLandscapePhoneLayout, "BigBannerIphone", 1, {507, 210}, 1},
      {2340, 1080, ShelfScene::kLandscapePhoneLayout, "BigBannerIphone", 1, {507, 210}, 1},
      {2048, 1536, ShelfScene::kOtherLayout, "BigBannerIpad", 2, {507, 210}, 1},
      {1080, 1920, ShelfScene::kOtherLayout, "BigBannerIphone", 1, {920, 338}, 2},
  };
  Catalogue();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    // OpenShelf sets the pointer only when it finds an active scene. Cleared here, it cannot pass
    // its check with the pointer from the case before.
    scene = nullptr;
    OpenShelf(c.width, c.height);
    EXPECT_EQ(scene->GetGameObject().GetTransform().Parent()->GetGameObject().Name(), c.layout);
    ASSERT_TRUE(scene->bigBanner);
    EXPECT_EQ(scene->bigBanner->GetGameObject().Name(), c.banner);
    EXPECT_TRUE(scene->bigBanner->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(scene->bigBanner->bundleId, kFirst);
    EXPECT_EQ(scene->bigBanner->itemType, StageUtils::Shelf::ItemType::BigBanner);
    const qe::GridLayoutGroup& grid = *scene->allGames.Get();
    EXPECT_EQ(grid.constraintCount, c.columns);
    EXPECT_EQ(grid.cellSize, c.cell);
    const auto* close = scene->closeBtn->GetGameObject().GetComponent<qe::RectTransform>();
    // The close button is 120 wide, and 240 on the upright phone.
    EXPECT_FLOAT_EQ(close->sizeDelta.x, 120 * c.closeScale);
    EXPECT_EQ(Cards().size(), 4u);  // the five listed apps but this game, less the banner's
  }
}

TEST_F(ShelfViewsTest, TheFirstAppIsTheBannerEvenWhenInstalledAndOtherInstalledAppsGetNoCard) {
  Catalogue();
  // Five apps are offered when none is installed. The banner takes the first and klettres is left
  // out as installed, so three cards remain, listed below in their order.
  device.installedApps = {kFirst, "org.kde.klettres"};
  OpenShelf(2048, 1536);
  EXPECT_EQ(scene->bigBanner->bundleId, kFirst);
  // For an installed app the button opens it, so its label differs from the cards'.
  EXPECT_TRUE(scene->bigBanner->canOpenApp);
  EXPECT_EQ(scene->bigBanner->ButtonLabel()->text, "Open");
  std::vector<std::string> ids;
  for (ShelfItem* card : Cards()) {
    ids.push_back(card->bundleId);
    EXPECT_EQ(card->ButtonLabel()->text, "Get now");
  }
  EXPECT_EQ(ids, (std::vector<std::string>{"org.tuxpaint.Tuxpaint", "org.kde.ktuberling", "org.kde.blinken"}));
}

TEST_F(ShelfViewsTest, ClosingWithoutAVisitRotatesAndReturnsToTheSceneBefore) {
  Catalogue();
  // Run once beforehand so that scores are stored before the loop reads them; an unset one would
  // read as 12345.
  ShelfData::ShelfRotationLogic();
  ASSERT_TRUE(engine.LoadScene("MainMenu"));
  Frames(2);
  // Both ways of closing have to give the same result. The scores are read afresh each round, as
  // the round before has changed them.
  for (bool backKey : {false, true}) {
    SCOPED_TRACE(backKey ? "back key" : "close button");
    const std::int64_t first = Score(kFirst), second = Score("org.kde.blinken");
    // The shelf is loaded directly here and not from the menu, so the scene to return to has to be
    // named by hand.
    StageUtils::SceneTransition::_instance()->previouSceneName = "MainMenu";
    OpenShelf(1920, 1080);
    if (backKey)
      Zarvino::stage_utils::BackButton::EscapeButtonClickHandler::OnBackButtonClicked();
    else
      Tap(ScreenPointOf(scene->closeBtn->GetGameObject()));
    TimeWhen([&] { return engine.ActiveScene().Name() == "MainMenu"; }, 3);
    EXPECT_EQ(engine.ActiveScene().Name(), "MainMenu");
    // The first app pays what the four others gain, 4 against 4 times 1, so the total stays the
    // same.
    EXPECT_EQ(Score(kFirst), first - 4);  // five not installed: n - 1
    EXPECT_EQ(Score("org.kde.blinken"), second + 1);
  }
}

TEST_F(ShelfViewsTest, ACardStartsTheInstalledAppOrOpensTheHttpsPageOnceASecond) {
  Catalogue();
  device.installedApps = {kFirst};  // in server order, the installed first app is the banner
  OpenShelf(2048, 1536);
  ShelfItem& banner = *scene->bigBanner.Get();
  ShelfItem& card = *Cards().front();
  banner.OnGetNowButtonPressed();
  EXPECT_EQ(device.launchedApps, (std::vector<std::string>{kFirst}));
  // The banner was pressed a moment ago and this still works, so the one-second lock belongs to
  // each item and is not shared.
  card.OnGetNowButtonPressed();
  card.OnGetNowButtonPressed();  // locked for a second
  EXPECT_EQ(device.openedAddresses, (std::vector<std::string>{"https://tuxpaint.org/"}));
  EXPECT_FALSE(card.canPressButton);
  // Just past the lock of one second.
  RunUntil(Now(), 1.1);
  EXPECT_TRUE(card.canPressButton);
  card.OnGetNowButtonPressed();
  EXPECT_EQ(device.openedAddresses.size(), 2u);
  // A press before the close: the close changes no score.
  EXPECT_TRUE(ShelfData::hasOpenedTheMarket);
  const std::int64_t first = Score(kFirst);
  // Closing also clears the mark of the visit, so the next close without a visit rotates again.
  scene->OnCloseButtonPresses();
  EXPECT_EQ(Score(kFirst), first);
  EXPECT_FALSE(ShelfData::hasOpenedTheMarket);
}

TEST_F(ShelfViewsTest, InThaiTheCardsUseTheThaiFont) {
  Catalogue();
  auto& localization = engine.System<qe::Localization>();
  localization.SetLanguages({{"en", "English"}, {"th", "Thai"}});
  // The language has to be set before the shelf opens, since the cards take their font as they are
  // set up.
  localization.SetCurrentLanguage("Thai");
  OpenShelf(1920, 1080);
  ShelfItem& card = *Cards().front();
  EXPECT_EQ(card.ButtonLabel()->font, card.usedFontForThai);
  EXPECT_EQ(card.title->font, card.usedFontForThai);
  // If the two fonts were the same, the checks above would hold in any language.
  EXPECT_NE(card.usedFontForThai, card.usedFontForAll);
}

// The parents' page holds the parents' shelf on its more-apps page, which its menu keeps switched off;
// switched on, the shelf fills from the catalogue and closing it rotates and opens the menu.
TEST_F(ShelfViewsTest, TheParentsShelfShowsTheFirstAppBigAndEveryOtherSmallAndClosesToTheMenu) {
  Catalogue();
  ASSERT_TRUE(engine.LoadScene("ParentalPage"));
  Frames(2);
  StageUtils::Shelf::ShelfForParents* shelf = ParentsShelf();
  ASSERT_NE(shelf, nullptr);
  EXPECT_FALSE(shelf->GetGameObject().ActiveInHierarchy());  // the menu never offers it
  // The shelf fills itself when it is switched on, and the frames after this give it time to.
  shelf->GetGameObject().SetActive(true);
  Frames(2);
  ASSERT_EQ(shelf->shelfItems.size(), 5u);
  // The list holds all five apps, the first of them shown big, which leaves four for the grid.
  EXPECT_EQ(shelf->bigBannerPrefab->bundleId, shelf->shelfItems.front()->bundleId);
  EXPECT_EQ(shelf->allGames->Children().size(), 4u);
  const std::string first = shelf->shelfItems.front()->bundleId;
  const std::int64_t before = Score(first);
  shelf->OnCloseButtonPresses();
  // One frame is enough for the menu to be there.
  Frames(1);
  EXPECT_EQ(engine.ActiveScene().Name(), "MainMenu");
  EXPECT_EQ(Score(first), before - 4);
}

TEST_F(ShelfViewsTest, TheParentsShelfWithoutACatalogueAsksTheRunningControllerWhichStartsNoSecondFetch) {
  // The capture has to be in place before the shelf asks, or the line looked for below would be
  // missed.
  qe::LogCapture log;
  // The address is a folder under the file root set below, which is "assets", so the fetch reads
  // the shipped shelf from disk and needs no network.
  engine.System<platform::AppSettings>().shelfServiceUrl = "file://shelf/";
  engine.CreateObject(ShelfData::kObjectName)->AddComponent<ShelfData>();
  qe::WebClientOptions options;
  options.fileRoot = kShipped.parent_path();
  engine.System<qe::WebClient>().Configure(options);
  // The web client has to be configured before this frame, because the controller's fetch begins
  // in it.
  Frames(1);  // the controller starts its fetch
  // The rest means nothing unless the fetch is still under way when the parents' page opens.
  ASSERT_TRUE(ShelfData::IsDownloading());
  ASSERT_TRUE(engine.LoadScene("ParentalPage"));
  Frames(1);
  ASSERT_NE(ParentsShelf(), nullptr);
  ParentsShelf()->GetGameObject().SetActive(true);
  Frames(1);
  EXPECT_TRUE(log.Contains("The shelf's catalogue is being fetched already"));
  // The fetch takes real time while frames only move the virtual clock, so the limit of 10 s is on
  // the steady clock and each round sleeps a millisecond.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (ShelfData::IsDownloading() && std::chrono::steady_clock::now() < end) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // This also fails when the time ran out. It shows that the first fetch came to its end
  // undisturbed by the second request.
  EXPECT_TRUE(ShelfData::canShowShelf);
}

}  // namespace
}  // namespace quillory
