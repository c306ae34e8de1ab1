// The main menu scene on the virtual clock: the cards' poses, the first voice and the input held
// until it, the voice's volume, a tap on the centred card and on a side card, the press tint, the
// back key and the parents' button.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"
#include "engine/storage/preferences.h"
#include "engine/ui/element_frame.h"
#include "engine/ui/image.h"
#include "parents/gate/parental_gate_math.h"
#include "session/game_manager.h"
#include "shell/back/quit_game_popup.h"
#include "shell/menu/main_menu.h"
#include "shell/menu/menu_item_clip.h"
#include "shell/menu/menu_item_play_sound.h"
#include "shell/menu/menu_item_prefab.h"
#include "shipped_scene_fixture.h"

namespace quillory {
namespace {

using QuilloryApp::MainMenu;
using QuilloryApp::MenuItemClip;
using QuilloryApp::MenuItemPlaySound;
using QuilloryApp::MenuItemPrefab;
using QuilloryHelpers::GameManager;
using QuilloryHelpers::Pack;

// The middle of a 1920x1080 screen, where the centred card lies.
constexpr qe::Vec2 kMiddle{960, 540};

// Gives the tests two ways in: one stops before any component has started, so its data can still
// be changed, and the other runs on until the first voice has had time to begin.
class MainMenuSceneTest : public testing::ShippedSceneTest {
 protected:
  // Loads the menu; its components have woken, none has started.
  void Load(Pack pack, bool fromIntro = false) {
    // The pack and the intro flag have to be stored before the load, because the menu takes its
    // centred card and the delay of its first voice from them.
    GameManager::SetCurrentPack(pack);
    engine.System<qe::Preferences>().SetInt("comingFromIntro", fromIntro ? 1 : 0);
    ASSERT_TRUE(engine.LoadScene("MainMenu"));
    menu = engine.FindObjectOfType<MainMenu>();
    ASSERT_NE(menu, nullptr);
    // The voice component sits on the same object as the menu, so no second search of the scene is
    // needed.
    voice = menu->GetGameObject().GetComponent<MenuItemPlaySound>();
  }
  // The first voice starts after about 0.1 seconds when the menu is not entered from the intro.
  // Running for 0.2 seconds therefore leaves the voice begun and the interface accepting touches.
  void Open(Pack pack) {
    Load(pack);
    RunUntil(Now(), 0.2);
  }
  // This object is inactive until the first voice is due; while it is off, taps do not reach the
  // cards.
  qe::GameObject* EventSystem() { return voice->eventSystems.Get(); }
  qe::AudioSource& Source() { return *voice->audioSource.Get(); }
  // Searches by the pack each card reports, not by its place in the list. A missing pack throws,
  // so callers can use the reference without a check.
  qe::GameObject& CardOf(Pack pack) {
    for (const auto& card : menu->menuItems)
      if (card->GetComponent<MenuItemPrefab>()->GetPack() == pack) return *card.Get();
    throw std::logic_error("no card");
  }
  // Scale and tilt are applied to this child and not to the card itself, so a card's pose has to
  // be read here.
  qe::GameObject& Content(qe::GameObject& card) { return card.GetTransform().Find("content")->GetGameObject(); }
  float TitleAlpha(qe::GameObject& card) {
    return card.GetTransform().Find("content/title-rect/title")->GetGameObject().GetComponent<qe::Image>()->color.a;
  }
  MainMenu* menu = nullptr;
  MenuItemPlaySound* voice = nullptr;
};

// Compares the centred card with the neighbour on each side. The tilt has opposite signs left and
// right, so checking one side alone would miss a lost sign.
TEST_F(MainMenuSceneTest, TheCentredCardIsUprightAndFullSizeAndTheOthersShrinkTiltAndLoseTheirTitle) {
  Open(Pack::Jungle);
  qe::GameObject& centred = CardOf(Pack::Jungle);
  EXPECT_EQ(menu->GetCurrentObjectInCenter(), &centred);
  EXPECT_NEAR(Content(centred).GetTransform().LocalScale().x, 1, 1e-3);
  EXPECT_NEAR(Content(centred).GetTransform().LocalRotation(), 0, 0.01f);
  EXPECT_NEAR(TitleAlpha(centred), 1, 1e-3);
  const auto* title =
      centred.GetTransform().Find("content/title-rect/title")->GetGameObject().GetComponent<qe::Image>();
  ASSERT_NE(title->sprite, nullptr);
  EXPECT_EQ(title->sprite->name, "title-jungle");  // the localized term, in English here
  qe::GameObject& right = CardOf(Pack::City);      // the pack after Jungle
  qe::GameObject& left = CardOf(Pack::Arctic);
  EXPECT_LT(Content(right).GetTransform().LocalScale().x, 0.9f);
  EXPECT_LT(Content(right).GetTransform().LocalRotation(), -5);  // leaning away from the centre
  EXPECT_GT(Content(left).GetTransform().LocalRotation(), 5);
  EXPECT_LT(TitleAlpha(right), 0.5f);
}

// The offset is x divided by the distance, held between -1 and 1: 5 / 10 gives 0.5, while -20 / 10
// = -2 becomes -1. A distance of 0 gives 0 instead of a division by zero.
TEST(MenuItemPrefabTest, TheOffsetIsClampedAndAZeroDistanceGivesNone) {
  struct Case {
    float x, distance, offset;
  };
  for (const Case& c : {Case{0, 10, 0}, Case{5, 10, 0.5f}, Case{-20, 10, -1}, Case{20, 10, 1}, Case{3, 0, 0}})
    EXPECT_FLOAT_EQ(MenuItemPrefab::Offset(c.x, c.distance), c.offset) << c.x << " " << c.distance;
}

TEST_F(MainMenuSceneTest, TheFirstVoiceComesLaterAfterTheIntroAndTheInterfaceWaitsForIt) {
  struct Case {
    bool fromIntro;
    double firstVoice;
    const char* line;
  };
  for (const Case& c : {Case{true, 1.0, "1Sec"}, Case{false, 0.1, "0.1Sec"}}) {
    // A new capture for each case keeps the line logged in the first one from satisfying the check
    // in the second.
    qe::LogCapture log;
    Load(Pack::Sea, c.fromIntro);
    // The clock is read after the load and before any frame, so the delay is counted from the
    // opening of the menu and not from the start of the test.
    const double opened = Now();
    const double heard = TimeWhen([&] { return Source().IsPlaying(); }, 2);
    EXPECT_NEAR(heard - opened, c.firstVoice, 0.02) << c.line;
    EXPECT_TRUE(log.Contains(c.line));
    EXPECT_EQ(Source().clip->Name(), "voice-sea");
    EXPECT_TRUE(EventSystem()->ActiveSelf());
    // The flag counts for one opening only. If it stayed at 1, the next visit to the menu would
    // again wait the longer time.
    EXPECT_EQ(engine.System<qe::Preferences>().GetInt("comingFromIntro"), 0);
  }
}

TEST_F(MainMenuSceneTest, NoTouchReachesTheMenuBeforeTheFirstVoice) {
  // The intro case is used for its 1 second delay, which leaves room to tap and wait before the
  // voice.
  Load(Pack::Sea, true);
  Frames(1);
  EXPECT_FALSE(EventSystem()->ActiveSelf());
  // Aims to the right of the centre, at a side card. With the interface on, such a tap would
  // scroll the menu away from Sea.
  Tap(kMiddle + qe::Vec2{631, 0});
  // Together with the frames before it this stays short of the 1 second mark, so the check is made
  // while touches are still held back.
  RunUntil(Now(), 0.5);
  EXPECT_EQ(menu->GetCurrentObjectInCenter(), &CardOf(Pack::Sea));
}

TEST_F(MainMenuSceneTest, TheWildWestVoiceIsQuieterThanTheOthers) {
  // The scene is opened anew for each pack, so the volume is the one set for the first voice and
  // not a value left by the other pack.
  for (Pack pack : {Pack::WildWest, Pack::Space}) {
    Open(pack);
    ASSERT_TRUE(Source().IsPlaying());
    EXPECT_FLOAT_EQ(Source().volume, pack == Pack::WildWest ? 0.35f : 0.8f);
  }
}

TEST_F(MainMenuSceneTest, ACardWithoutAVoiceStillSwitchesTheInterfaceBackOn) {
  // Loading without running matters here: the clips must be removed before the components start
  // and the first voice is chosen.
  Load(Pack::Desert);
  for (const auto& card : menu->menuItems) {
    auto* clips = card->GetComponent<MenuItemClip>();
    // Both fields are emptied on every card, so neither can supply a voice for the Desert card in
    // the centre.
    clips->desert = nullptr;
    clips->clip = nullptr;
  }
  RunUntil(Now(), 0.2);
  EXPECT_FALSE(Source().IsPlaying());
  // The interface must not depend on a sound having been played; otherwise a card with no clip
  // would leave the menu deaf to touches.
  EXPECT_TRUE(EventSystem()->ActiveSelf());
}

TEST_F(MainMenuSceneTest, ChoosingTheCentredCardSetsThePackBeforeTheGalleryOpens) {
  Open(Pack::Space);
  auto& input = engine.System<qe::InputSystem>();
  input.InjectPointerDown(kMiddle);
  Frames(1);
  qe::GameObject& card = CardOf(Pack::Space);
  auto* title = card.GetTransform().Find("content/title-rect/title")->GetGameObject().GetComponent<qe::Image>();
  EXPECT_FLOAT_EQ(title->color.r, 0.9f);  // the press tints the whole card
  // Changed between press and release on purpose: Space below can then only come from the release,
  // not from the pack the menu was opened with.
  GameManager::SetCurrentPack(Pack::Asia);
  input.InjectPointerUp(kMiddle);
  Frames(1);
  EXPECT_FLOAT_EQ(title->color.r, 1);
  EXPECT_EQ(GameManager::GetCurrentPack(), Pack::Space);
  EXPECT_TRUE(menu->LevelChangeCalled());
  EXPECT_EQ(engine.System<qe::Preferences>().GetString("Biom"), "Space");
  // The level change has been asked for but the menu is still the active scene, which shows that
  // the pack is already set when the gallery loads.
  EXPECT_EQ(engine.ActiveScene().Name(), "MainMenu");
  TimeWhen([&] { return engine.ActiveScene().Name() != "MainMenu"; }, 1.5);
  EXPECT_EQ(engine.ActiveScene().Name(), "Gallery");
}

TEST_F(MainMenuSceneTest, ATapOnASideCardScrollsToItAndNamesItsBiome) {
  Open(Pack::Space);
  // The position is taken before the tap, since the card moves to the centre afterwards.
  const qe::Vec2 side = ScreenPointOf(CardOf(Pack::Sea));
  Tap(side);
  EXPECT_EQ(menu->GetCurrentObjectInCenter(), &CardOf(Pack::Sea));
  // Scrolling to a card does not choose it; the current pack changes only when the centred card is
  // tapped.
  EXPECT_EQ(GameManager::GetCurrentPack(), Pack::Space);
  RunUntil(Now(), 0.15);
  EXPECT_EQ(Source().clip->Name(), "voice-sea");
  EXPECT_TRUE(Source().IsPlaying());
}

TEST_F(MainMenuSceneTest, TheBackKeyAsksToQuitUnlessAPopupIsShowing) {
  Open(Pack::Space);
  auto* quit = Zarvino::stage_utils::QuitGameScreen::QuitGamePopup::Instance();
  ASSERT_NE(quit, nullptr);
  menu->OnClick_EscapeFromMenu();
  RunUntil(Now(), 0.6);
  EXPECT_TRUE(quit->IsPopupShowed());
  // The popup is closed and confirmed closed first, so the last check cannot be confused by the
  // one opened here.
  quit->HidePopup();
  RunUntil(Now(), 0.6);
  ASSERT_FALSE(quit->IsPopupShowed());
  auto* gate = ParentalGateMathUtils::ParentalGateMath::instance.Get();
  ASSERT_NE(gate, nullptr);
  // Setting the flag alone is enough to stand for a visible gate, so the test needs no real popup
  // in front of the menu.
  gate->isPopupShown = true;
  menu->OnClick_EscapeFromMenu();
  RunUntil(Now(), 0.6);
  EXPECT_FALSE(quit->IsPopupShowed());
}

TEST_F(MainMenuSceneTest, TheParentsButtonOpensTheGateAndAPassedGateOpensTheParentsPage) {
  Open(Pack::Space);
  qe::GameObject* button = menu->parentButton.Get();
  ASSERT_NE(button, nullptr);
  Tap(ScreenPointOf(*button));
  RunUntil(Now(), 0.5);
  auto* gate = ParentalGateMathUtils::ParentalGateMath::instance.Get();
  ASSERT_NE(gate, nullptr);
  EXPECT_TRUE(gate->isPopupShown);
  // Reports success directly, which skips solving the sum; the test is about what follows a passed
  // gate.
  gate->OnMathCompleted(true);
  TimeWhen([&] { return engine.ActiveScene().Name() == "ParentalPage"; }, 4);
  EXPECT_EQ(engine.ActiveScene().Name(), "ParentalPage");
}

}  // namespace
}  // namespace quillory
