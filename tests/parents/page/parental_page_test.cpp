// The parents' page as shipped: the layout a screen gets, the section menu, the sliding panel of the
// tall layout, the music switch and its stored form, the language picker, the links and buttons
// with what they hand to the device, and clearing downloaded content.
#include <gtest/gtest.h>

#include <set>

#include "audio/background_music.h"
#include "audio/stored_value.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "parental_page_fixture.h"
#include "platform/app_settings.h"

namespace parents_page_testing {
namespace {

using StageUtils::SoundManager::Audio::BackgroundMusic;

constexpr const char* kWide = "CanvasHorizontalIpad";
constexpr const char* kTall = "CanvasVerticalIphone";
constexpr const char* kMusicKey = "SoundManager.Audio.AudioController.musicEnabled";

// Both canvases hold pages of the same names, so a path has to start with the canvas it means.
std::string In(const char* layout, const std::string& path) { return std::string(layout) + "/" + path; }

// Shape and orientation both count. Upright 1080x1920 is 1.78 times as high as wide and gets the
// tall layout, while upright 1536x2048 is only 1.33 times as high and keeps the wide one. Every
// landscape screen here is wide.
TEST_F(ParentalPageTest, TheScreensShapeAndOrientationChooseTheLayout) {
  const struct {
    int width, height;
    const char* layout;
  } cases[] = {
      {1080, 1920, kTall},                       // a phone held upright
      {1080, 2340, kTall},                       // a long phone held upright
      {1920, 1080, kWide},                       // the same phone in landscape
      {2340, 1080, kWide}, {2048, 1536, kWide},  // a tablet, either way round
      {1536, 2048, kWide},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    // Open sets the size before it loads the scene, so each row starts a fresh page that sees its
    // own screen from the first frame.
    Open(c.width, c.height);
    // This compares pointers, not text. It works because the rows hold kWide and kTall themselves;
    // a row that spelled the name out as a literal might not compare equal.
    EXPECT_EQ(At(kWide).ActiveSelf(), c.layout == kWide);
    EXPECT_EQ(At(kTall).ActiveSelf(), c.layout == kTall);
  }
}

TEST_F(ParentalPageTest, AboutUsComesFirstWithItsLabelBoldAndDownloadsAndMoreAppsNeverShow) {
  const struct {
    int width, height;
    const char* layout;
    // The tall layout keeps its section buttons inside the sliding panel, so the menu has another
    // name there, while the cards have the same paths in both.
    const char* menu;
  } layouts[] = {{1920, 1080, kWide, "Menu"}, {1080, 1920, kTall, "MenuShelf"}};
  for (const auto& c : layouts) {
    Open(c.width, c.height);
    const char* layout = c.layout;
    const std::string menu = c.menu;
    SCOPED_TRACE(layout);
    const auto label = [&](const char* button) {
      return Get<qe::Text>(In(layout, menu + "/" + button + "/Text")).fontStyle;
    };
    EXPECT_EQ(label("ButtonAboutUs"), qe::FontStyle::Bold);
    EXPECT_EQ(label("ButtonSettings"), qe::FontStyle::Normal);
    EXPECT_EQ(label("ButtonHelpCenter"), qe::FontStyle::Normal);
    EXPECT_TRUE(At(In(layout, "Card/PageAboutUs")).ActiveSelf());
    for (const char* off : {"Card/PageSettings", "Card/PageHelpCenter", "Card/PageDownloads", "Card/PageMoreApps"})
      EXPECT_FALSE(At(In(layout, off)).ActiveSelf()) << off;
    for (const char* off : {"ButtonDownloads", "ButtonMoreApps"})
      EXPECT_FALSE(At(In(layout, menu + "/" + off)).ActiveSelf()) << off;
  }
}

TEST_F(ParentalPageTest, ASectionPressedShowsItsPageOnTopWithOnlyItsLabelBold) {
  Open(1920, 1080);
  Tap(In(kWide, "Menu/ButtonHelpCenter/Text"));  // a press on the label reaches its button
  EXPECT_TRUE(At(In(kWide, "Card/PageHelpCenter")).ActiveSelf());
  EXPECT_FALSE(At(In(kWide, "Card/PageAboutUs")).ActiveSelf());
  EXPECT_EQ(Get<qe::Text>(In(kWide, "Menu/ButtonHelpCenter/Text")).fontStyle, qe::FontStyle::Bold);
  EXPECT_EQ(Get<qe::Text>(In(kWide, "Menu/ButtonAboutUs/Text")).fontStyle, qe::FontStyle::Normal);
  // The page shown has become the last child of the card, which is what puts it on top. Comparing
  // addresses makes sure it is that very object and not another of the same name.
  const auto& card = At(In(kWide, "Card")).GetTransform();
  EXPECT_EQ(&card.GetChild(card.ChildCount() - 1)->GetGameObject(), &At(In(kWide, "Card/PageHelpCenter")));
}

class TallLayoutTest : public ParentalPageTest {
 protected:
  void SetUp() override { Open(1080, 1920); }
  float ShelfX() { return Get<qe::RectTransform>(In(kTall, "MenuShelf")).anchoredPosition.x; }
  bool InputOn() { return engine.Find("EventSystem")->GetComponent<qe::EventSystem>()->Enabled(); }
  // Tap runs a single frame, in which the slide only begins. The 0.35 s after it let the panel
  // arrive and input come back, without which the next tap of a test would be lost.
  void ShowShelf() {
    Tap(In(kTall, "MenuButton"));
    RunUntil(Now(), 0.35);
  }
};

TEST_F(TallLayoutTest, TheMenuPanelSlidesInOverTheDarkLayerWithInputOffMeanwhile) {
  EXPECT_FLOAT_EQ(ShelfX(), -640);
  // Only one frame has run after this, so the check below sees the slide under way, with the event
  // system disabled. It is enabled again once the panel has moved from -640 to 0.
  Tap(In(kTall, "MenuButton"));
  EXPECT_FALSE(InputOn());
  RunUntil(Now(), 0.35);
  EXPECT_FLOAT_EQ(ShelfX(), 0);
  EXPECT_TRUE(InputOn());
  const auto& dark = Get<qe::Image>(In(kTall, "DarkLayer"));
  // Colours run from 0 to 1, so an alpha of 30 out of 255 is about 0.118. The layer must also be a
  // raycast target, or clicks on it would pass to what lies beneath.
  EXPECT_NEAR(dark.color.a, 30.0f / 255, 1e-6);
  EXPECT_TRUE(dark.raycastTarget);
}

// The rows run in order on one page. The second one moves to the settings, so the third expects
// the settings page to be still there after a click that chooses nothing. As the scene is not
// loaded again between them, the shelf reference that the first row uses stays valid.
TEST_F(TallLayoutTest, AnyClickOnTheMenuContainerClosesThePanel) {
  const auto& shelf = At(In(kTall, "MenuShelf"));
  const struct {
    const char* what;
    std::function<void()> click;
    const char* page;
  } cases[] = {
      {"off every section",
       [&] {
         TapAt(qe::LayoutElement(shelf)->ScreenBounds().Center() + qe::Vec2{0, 600});
       },
       "Card/PageAboutUs"},
      {"on a section", [&] { Tap(In(kTall, "MenuShelf/ButtonSettings")); }, "Card/PageSettings"},
      {"on the dark layer",
       [&] {
         // At x = 1000 of 1080 the point is close to the right edge, beyond the open panel, where
         // only the dark layer can take the click.
         TapAt({1000, 900});
       },
       "Card/PageSettings"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ShowShelf();
    c.click();
    RunUntil(Now(), 0.35);
    EXPECT_FLOAT_EQ(ShelfX(), -640);
    // Once the panel is closed the layer must stop taking clicks, or it would cover the page's own
    // buttons.
    EXPECT_FALSE(Get<qe::Image>(In(kTall, "DarkLayer")).raycastTarget);
    EXPECT_TRUE(At(In(kTall, c.page)).ActiveSelf());
  }
}

TEST_F(ParentalPageTest, TheMusicSwitchMutesAtOnceStoresItAndComesUpOffNextTime) {
  Open(1920, 1080);
  Tap(In(kWide, "Menu/ButtonSettings"));
  const std::string switchPath = In(kWide, "Card/PageSettings/Main/Music/Switch");
  ASSERT_TRUE(Get<ButtonSwitcher>(switchPath).isSwitcherOn);
  Tap(switchPath);
  // Checked before any more time passes: the music is muted with the tap itself, while the knob
  // and the colour take up to 0.15 s to follow.
  EXPECT_TRUE(BackgroundMusic::IsBackgroundMusicMuted());
  RunUntil(Now(), 0.15);
  EXPECT_FLOAT_EQ(Get<qe::RectTransform>(switchPath + "/Knob").anchoredPosition.x, -30);
  EXPECT_EQ(Get<qe::Image>(switchPath).color, ButtonSwitcher::kOffColor);
  // Changes are held in memory until they are saved. The check after this opens a second
  // Preferences on the same folder, so it reads what reached the disk and not what the engine
  // remembers.
  engine.System<qe::Preferences>().Save();
  EXPECT_EQ(qe::Preferences(data.Path()).GetString(kMusicKey),
            StageUtils::SoundManager::Audio::EncodeStoredValue(false));

  // Loading the scene again makes a new switch in the same engine. It knows nothing of the earlier
  // tap, so it has to take its off state from the music setting, and its knob must end at -30
  // without being pressed.
  Open(1920, 1080);
  Tap(In(kWide, "Menu/ButtonSettings"));
  RunUntil(Now(), 0.15);
  EXPECT_FALSE(Get<ButtonSwitcher>(switchPath).isSwitcherOn);
  EXPECT_FLOAT_EQ(Get<qe::RectTransform>(switchPath + "/Knob").anchoredPosition.x, -30);
}

class LanguagePickerTest : public ParentalPageTest {
 protected:
  void SetUp() override {
    Open(1920, 1080);
    Tap(In(kWide, "Menu/ButtonSettings"));
  }
  const std::string& Label() { return Get<qe::Text>(In(kWide, "Card/PageSettings/Main/Language/Label")).text; }
  // Goes the way a user does: a tap on the language row opens the list, a tap on the item chooses.
  // The items can be pressed only while the list is active, hence the check in between. A failed
  // ASSERT leaves Pick but not the test that called it, so the checks after the call still run.
  void Pick(const std::string& item) {
    Tap(In(kWide, "Card/PageSettings/Main/Language"));
    ASSERT_TRUE(At(In(kWide, "Card/PageSettings/Languages")).ActiveSelf());
    Tap(In(kWide, "Card/PageSettings/Languages/Content/" + item));
  }
  const std::string& Current() { return engine.System<qe::Localization>().CurrentLanguage(); }
};

TEST_F(LanguagePickerTest, TheListHoldsTheThirtyNineLanguagesNamedInLowerCase) {
  const auto& content = At(In(kWide, "Card/PageSettings/Languages/Content")).GetTransform();
  ASSERT_EQ(content.ChildCount(), 39);
  // An item's object carries the name in lower case, which is what Pick uses in its path, while
  // its text keeps the capitals.
  EXPECT_EQ(content.GetChild(27)->GetGameObject().Name(), "portuguese-brazil");
  EXPECT_EQ(content.GetChild(27)->GetGameObject().GetComponent<qe::Text>()->text, "Portuguese-Brazil");
  EXPECT_EQ(Label(), "Language: <color=#ACA9BA>English</color>");
}

// The rows depend on their order, as each pick starts from the language the last one left. That is
// why the malayalam row still expects Fillipino. The label's first word changes only where the
// text tables have it: Japanese reads 言語, Portuguese-Brazil keeps "Language". The list closes
// after every pick, even one that changes nothing.
TEST_F(LanguagePickerTest, APickedLanguageIsSetAndShownAndTheListCloses) {
  const struct {
    const char* item;
    const char* current;
    const char* label;
  } cases[] = {
      {"portuguese-brazil", "Portuguese-Brazil", "Language: <color=#ACA9BA>Portuguese-Brazil</color>"},
      {"japanese", "Japanese", "言語: <color=#ACA9BA>Japanese</color>"},
      {"filipino", "Fillipino", "Language: <color=#ACA9BA>Filipino</color>"},  // the list's spelling
      // Unknown to the localization: neither the language nor the label moves.
      {"malayalam", "Fillipino", "Language: <color=#ACA9BA>Filipino</color>"},
      {"english", "English", "Language: <color=#ACA9BA>English</color>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    Pick(c.item);
    EXPECT_EQ(Current(), c.current);
    EXPECT_EQ(Label(), c.label);
    EXPECT_FALSE(At(In(kWide, "Card/PageSettings/Languages")).ActiveSelf());
    EXPECT_TRUE(At(In(kWide, "Card/PageSettings/Main")).ActiveSelf());
  }
}

TEST_F(LanguagePickerTest, EveryWordOfThePageFollowsTheLanguageWithEnglishWhereARowLacksIt) {
  Pick("japanese");
  EXPECT_EQ(Get<qe::Text>(In(kWide, "Title")).text, "保護者の方へ");
  EXPECT_EQ(Get<qe::Text>(In(kWide, "Menu/ButtonSettings/Text")).text, "設定");
  Pick("korean");  // no row of ours
  // Korean is picked while the page is in Japanese, so this also shows that a missing row goes
  // back to English and does not leave the last language standing.
  EXPECT_EQ(Get<qe::Text>(In(kWide, "Title")).text, "For parents");
  Pick("arabic");
  // Arabic is written from right to left, so the paragraph has to change its alignment along with
  // its words.
  EXPECT_EQ(Get<qe::Text>(In(kWide, "Card/PageAboutUs/Text")).alignment, qe::Alignment::UpperRight);
}

class PageLinksTest : public ParentalPageTest {
 protected:
  void SetUp() override {
    device.buildNumber = "57";
    settings.makerWebsite = "https://maker.example/";
    settings.supportMailbox = "help@maker.example";
    Open(1920, 1080);
  }
  std::vector<std::string>& Opened() { return device.openedAddresses; }

  // Members of the base class are constructed first, so the engine already exists when this
  // reference is bound. It refers to the engine's own settings, so a test can change them even
  // after the page is open.
  quillory::platform::AppSettings& settings = engine.System<quillory::platform::AppSettings>();
};

TEST_F(PageLinksTest, TheLinksAndButtonsHandTheirAddressesToTheDevice) {
  Tap(In(kWide, "Card/PageAboutUs/Privacy"));
  // A link opens at most once a second, so each of the two links is given a little more than that.
  // The three buttons after them are tapped in successive frames and all go through.
  RunUntil(Now(), 1.05);
  Tap(In(kWide, "Card/PageAboutUs/Terms"));
  RunUntil(Now(), 1.05);
  Tap(In(kWide, "Card/PageAboutUs/Website"));
  Tap(In(kWide, "Card/PageAboutUs/Rate"));
  Tap(In(kWide, "Card/PageAboutUs/Feedback"));
  EXPECT_EQ(Opened(), (std::vector<std::string>{
                          "https://maker.example/privacy-policy/",
                          "https://maker.example/terms-of-use",
                          "https://www.zarvino.com/",
                          "https://www.zarvino.com/quillory/",  // a build for no store: the other address
                          "mailto:help@maker.example?subject=Quillory%20build%2057%20Feedback",
                      }));
}

// Counted from the first tap, the second comes a frame later and the third after about 0.9 s, and
// both are dropped. At about 1.1 s the log line tells that the lock is gone. Since that is only
// 0.2 s after the third tap, a dropped tap does not start the second over again.
TEST_F(PageLinksTest, ALinkOpensOnceASecond) {
  qe::LogCapture log;
  const std::string privacy = In(kWide, "Card/PageAboutUs/Privacy");
  Tap(privacy);
  Tap(privacy);
  RunUntil(Now(), 0.9);
  Tap(privacy);
  EXPECT_EQ(Opened().size(), 1u);
  EXPECT_FALSE(log.Contains("CAN OPEN URL"));
  RunUntil(Now(), 0.2);
  EXPECT_TRUE(log.Contains("CAN OPEN URL"));
  Tap(privacy);
  EXPECT_EQ(Opened().size(), 2u);
}

TEST_F(PageLinksTest, WithoutAWebSiteThePrivacyLinkOpensNothing) {
  // The page is already open when the site is emptied, so the link must look it up at the press
  // and not keep an address from the start.
  settings.makerWebsite = "";
  Tap(In(kWide, "Card/PageAboutUs/Privacy"));
  EXPECT_TRUE(Opened().empty());
}

// Of the two ids only "privacy" has an address. It opens nothing either, because the press before
// it, with no time in between, took the lock although it had nothing to open.
TEST_F(PageLinksTest, AnUnknownIdOpensNothingButTakesTheLock) {
  auto& privacy = Get<LinkOpener>(In(kWide, "Card/PageAboutUs/Privacy"));
  privacy.OnLinkPressed("cookies");
  privacy.OnLinkPressed("privacy");
  EXPECT_TRUE(Opened().empty());
}

TEST_F(PageLinksTest, TheNotificationButtonAsksTheDeviceForItsPage) {
  Tap(In(kWide, "Menu/ButtonSettings"));
  Tap(In(kWide, "Card/PageSettings/Main/Notifications"));
  EXPECT_EQ(device.notificationSettingsOpened, 1);
  EXPECT_EQ(device.applicationSettingsOpened, 0);
}

TEST_F(ParentalPageTest, ClearingLeavesEverythingButTheDownloadedContent) {
  qe::testing::WriteFile(data / "checksum.json", "{}");
  std::filesystem::create_directories(data / "bundles/quillory");
  std::filesystem::create_directories(data / "shelf");
  qe::testing::WriteFile(data / "shelf/content.json", "{}");
  qe::testing::WriteFile(data / "notes.txt", "mine");
  Open(1920, 1080);
  // Puts prefs.json on the disk before the clearing, so that finding it afterwards means it was
  // spared.
  engine.System<qe::Preferences>().Save();
  Tap(In(kWide, "Menu/ButtonSettings"));
  Tap(In(kWide, "Card/PageSettings/Main/Clear"));
  std::set<std::string> names;
  // Only the top level is listed, so the folders "bundles" and "shelf" themselves must be gone,
  // not just their contents.
  for (const auto& entry : std::filesystem::directory_iterator(data.Path())) names.insert(entry.path().filename());
  EXPECT_EQ(names, (std::set<std::string>{"notes.txt", "prefs.json"}));
}

TEST_F(ParentalPageTest, AnAnswerFoldsOutUnderItsQuestionAndPushesTheNextOnesDown) {
  Open(1920, 1080);
  Tap(In(kWide, "Menu/ButtonHelpCenter"));
  const std::string entry = In(kWide, "Card/PageHelpCenter/Questions/Entry1");
  const auto nextTop = [&] {
    return Get<qe::RectTransform>(In(kWide, "Card/PageHelpCenter/Questions/Entry3")).anchoredPosition.y;
  };
  const float folded = nextTop();
  EXPECT_FALSE(At(entry + "/Answer").ActiveSelf());
  EXPECT_TRUE(At(entry + "/Question/Hidden").ActiveSelf());
  Tap(entry + "/Question");
  // The tap's own frame switches the answer on. One more frame lets the layout move the entries
  // before their positions are read.
  Frames(1);
  EXPECT_TRUE(At(entry + "/Answer").ActiveSelf());
  EXPECT_TRUE(At(entry + "/Question/Shown").ActiveSelf());
  EXPECT_FALSE(At(entry + "/Question/Hidden").ActiveSelf());
  // y falls on the way down the page. The entry moves by the answer's height plus a gap of 8, so
  // an answer 100 high would lower it by 108. Folding it again must restore the first position
  // exactly.
  EXPECT_FLOAT_EQ(nextTop(), folded - 8 - Get<qe::RectTransform>(entry + "/Answer").sizeDelta.y);
  Tap(entry + "/Question");
  Frames(1);
  EXPECT_FALSE(At(entry + "/Answer").ActiveSelf());
  EXPECT_FLOAT_EQ(nextTop(), folded);
}

TEST(ParentalPageBackTest, BackLeadsToThePreviousSceneOrElseTheMainMenu) {
  StageUtils::SoundManager::Audio::testing::CleanAudioStatics clean;
  qe::Engine engine;
  auto* transition = engine.CreateObject("[Scene Transition Controller]")->AddComponent<StageUtils::SceneTransition>();
  // SceneToReturnTo is static and takes no argument, so it finds the transition through this
  // static instance; the test points it at its own object.
  StageUtils::SceneTransition::_internalInstance = qe::Weak<StageUtils::SceneTransition>(transition);
  // An empty name means that no scene came before. The page's own name also leads to the main
  // menu, as going back to it would keep the user on the same page.
  for (const auto& [previous, expected] : {std::pair{"", "MainMenu"}, std::pair{"ParentalPage", "MainMenu"},
                                           std::pair{"ShelfScene", "ShelfScene"}, std::pair{"MainMenu", "MainMenu"}}) {
    transition->previouSceneName = previous;
    EXPECT_EQ(ParentalPageMenu::SceneToReturnTo(), expected) << previous;
  }
}

}  // namespace
}  // namespace parents_page_testing
