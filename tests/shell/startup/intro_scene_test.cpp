// The application's intro on the virtual clock: the main menu follows the animation, skip leaves at
// once and only once, the animation's sounds, the device's language, the orientation and the
// services that outlive the scene.
#include "shell/startup/intro_scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "audio/background_music.h"
#include "engine/input/input_system.h"
#include "engine/scene/device_settings.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "intro_fixture.h"
#include "parents/locale/chosen_language.h"
#include "parents/rate_us.h"
#include "shell/startup/plain_intro_scene.h"

namespace StageUtils::testing {
namespace {

using QuilloryApp::IntroScene;
using SoundManager::Audio::AudioManager;

// Starts an intro in the empty start-up scene and steps the virtual clock to see when it begins to
// leave, when the main menu is active, and what it played or set on the way. Most checks of the
// application's intro need one frame after StartIntro() or a run through the 2 s animation. The
// four languages are set before any intro exists, since an intro picks the current one from them
// as it starts. The tests on the plain IntroTest fixture use the base intro and look at device
// settings and long-lived services.
class ApplicationIntroTest : public IntroTest {
 protected:
  ApplicationIntroTest() {
    localization.SetLanguages({{"en", "English"}, {"hr", "Croatian"}, {"de", "German"}, {"fi", "Finnish"}});
  }

  // The skip button at the bottom-right corner of an overlay canvas, 170 × 170.
  qe::Button& SkipButton() {
    engine.CreateObject("EventSystem")->AddComponent<qe::EventSystem>();
    qe::GameObject* canvas = engine.CreateObject("Canvas");
    canvas->AddComponent<qe::Canvas>();
    qe::GameObject* skip = engine.CreateObject("SkipButton", &canvas->GetTransform());
    auto* rect = skip->AddComponent<qe::RectTransform>();
    rect->anchorMin = rect->anchorMax = {1, 0};
    // On the 1920 × 1080 screen the centre is at x = 1920 - 120 = 1800 and, counted from the top,
    // y = 1080 - 120 = 960, which is where TapSkip() presses.
    rect->anchoredPosition = {-120, 120};
    rect->sizeDelta = {170, 170};
    skip->AddComponent<qe::Image>();
    return *skip->AddComponent<qe::Button>();
  }
  void TapSkip() {
    auto& input = engine.System<qe::InputSystem>();
    // Both events are only queued here; the test has to run a frame before the button hears the
    // click.
    input.InjectPointerDown({1800, 960});
    input.InjectPointerUp({1800, 960});
  }
};

TEST_F(ApplicationIntroTest, TheMainMenuFollowsOnceTheIntroHasPlayedThrough) {
  const double start = Now();
  IntroScene& intro = StartIntro<IntroScene>();
  const double left = TimeWhen([&] { return intro.IsLeaving(); }, 5);
  EXPECT_NEAR(left - start, kIntroSeconds, 2.0 / 60);
  EXPECT_EQ(ActiveScene(), "StartUp");
  // The start-up scene stays active for the half second of the change, so leaving and arriving are
  // timed apart, each to within two frames.
  EXPECT_NEAR(TimeOfMainMenu() - left, 0.5, 2.0 / 60);
}

TEST_F(ApplicationIntroTest, SkipStartsTheSameChangeAtOnceAndOnlyOnce) {
  // Skipped just before the animation ends: its end must not start a second change, which would
  // fade a cover of its own over the first.
  qe::Button& skip = SkipButton();
  IntroScene& intro = StartIntro<IntroScene>(IntroSkeleton(), [&](IntroScene& made) { made.skipButton = &skip; });
  engine.RunFor(1.9);
  TapSkip();
  engine.RunFrame();
  EXPECT_TRUE(intro.IsLeaving());
  const double skipped = Now();
  // The skip comes at about 1.9 s, so 0.3 s later the 2 s animation is over, while the change, due
  // to end at about 2.4 s, is still running.
  RunUntil(skipped, 0.3);  // past the animation's end
  EXPECT_EQ(ActiveScene(), "StartUp");
  EXPECT_EQ(engine.System<qe::TweenManager>().ActiveCount(), 1u);  // the one fade of the cover
  EXPECT_NEAR(TimeOfMainMenu() - skipped, 0.5, 2.0 / 60);
}

TEST_F(ApplicationIntroTest, PlaysTheMusicThenTheClipEachSoundEventNamesWithOrWithoutItsExtension) {
  StartIntro<IntroScene>();
  EXPECT_EQ(Played(), std::vector<std::string>{"bg"});
  engine.RunFor(kIntroSeconds);
  // "intro-chime" comes once, from the event at 1.5 s. The "wave" event at 1.2 s names the same
  // clip, but only events called "sound" play.
  EXPECT_EQ(Played(), (std::vector<std::string>{"bg", "intro-pop", "intro-pop", "intro-chime"}));
}

TEST_F(ApplicationIntroTest, ASoundEventNamingNoClipOfTheIntroPlaysNothing) {
  StartIntro<IntroScene>(IntroSkeleton(R"([{"time": 0.5, "name": "sound", "value": "click.wav"},
                                           {"time": 0.6, "name": "sound", "value": ""}])"));
  AddClip("click", 0.2);  // known, but not one of the intro's
  engine.RunFor(1);
  EXPECT_EQ(Played(), std::vector<std::string>{"bg"});
}

TEST_F(ApplicationIntroTest, WithoutItsAnimationTheIntroLeavesAtOnce) {
  // The skeleton is valid but has only an animation called "other", so there is no end of "intro"
  // to wait for.
  IntroScene& intro = StartIntro<IntroScene>(IntroSkeleton("[]", "other"));
  EXPECT_TRUE(intro.IsLeaving());
  // This is a time on the clock and not a span: the starting frame and the half-second change come
  // to about 0.52 s.
  EXPECT_LT(TimeOfMainMenu(), 0.6);
}

// One device and the language expected from it. Where the device must change the language,
// `before` differs from `language`; where the intro must leave it alone, the two are equal.
struct LanguageCase {
  const char* systemLanguage;
  const char* windowsName;
  const char* before;  // the current language before the intro
  const char* language;
  const char* code;
};

TEST_F(ApplicationIntroTest, TakesTheDevicesLanguageWithItsCorrections) {
  const LanguageCase cases[] = {
      {"SerboCroatian", "HRV", "English", "Croatian", "hr"},
      {"German", "DEU", "English", "German", "de"},
      {"Unknown", "DEU", "German", "German", "de"},   // the localization's own choice stays
      {"", "", "German", "German", "de"},             // a device that reports nothing
      {"Klingon", "DEU", "German", "German", "de"},   // a language the game doesn't have
      {"Unknown", "IVL", "German", "English", "en"},  // the invariant culture plays in English
      {"Unknown", "FIN", "German", "Finnish", "fi"},
  };
  for (const LanguageCase& c : cases) {
    SCOPED_TRACE(std::string(c.systemLanguage) + " " + c.windowsName);
    // The localization keeps the result of the row before, so each row sets its own starting
    // language.
    localization.SetCurrentLanguage(c.before);
    localization.SetDevice({"", "", c.windowsName, c.systemLanguage});
    IntroScene& intro = StartIntro<IntroScene>();
    EXPECT_EQ(localization.CurrentLanguage(), c.language);
    EXPECT_EQ(localization.CurrentLanguageCode(), c.code);
    // Each intro lives for one frame, so none reaches the end of its animation and changes the
    // scene in the middle of the table.
    qe::Destroy(&intro.GetGameObject());
  }
}

TEST_F(ApplicationIntroTest, ALanguagePickedOnTheParentsPageWinsOverTheDevicesEveryStart) {
  for (const char* windowsName : {"DEU", "IVL", "FIN"}) {
    SCOPED_TRACE(windowsName);
    localization.SetCurrentLanguage("Croatian");
    RememberChosenLanguage(engine);
    // Croatian is remembered by now. Moving the current language away from it means that Croatian
    // can come back only from the remembered choice, and the device alone would not give it
    // either.
    localization.SetCurrentLanguage("English");
    localization.SetDevice({"", "", windowsName, "German"});
    IntroScene& intro = StartIntro<IntroScene>();
    EXPECT_EQ(localization.CurrentLanguage(), "Croatian");
    qe::Destroy(&intro.GetGameObject());
  }
  engine.System<qe::Preferences>().SetString(kChosenLanguageKey, "Klingon");  // no longer in the list
  localization.SetDevice({"", "", "DEU", "German"});
  StartIntro<IntroScene>();
  // The loop leaves Croatian current, so German shows that the unknown choice was passed over and
  // the device's language taken.
  EXPECT_EQ(localization.CurrentLanguage(), "German");
}

TEST_F(ApplicationIntroTest, LogsTheDevicesLanguageWhenCreated) {
  localization.SetDevice({"de-DE", "deu", "DEU", "German"});
  qe::LogCapture log;
  // No frame is run: the line is logged as the component is added, so the device has to be set
  // before that.
  engine.CreateObject("Intro")->AddComponent<IntroScene>();
  EXPECT_THAT(log.Lines(), ::testing::Contains("device language: deu, German"));
}

// Landscape allows both landscape sides and not portrait upside down; portrait is the exact
// reverse. One flag therefore stands for both landscape sides.
struct OrientationCase {
  Orientation orientation;
  bool landscape;
  bool upsideDown;
};

TEST_F(IntroTest, TheOrientationAllowsEitherLandscapeOrPortraitBothWaysUp) {
  for (const OrientationCase c :
       {OrientationCase{Orientation::Landscape, true, false}, OrientationCase{Orientation::Portrait, false, true}}) {
    auto& intro = *engine.CreateObject("Intro")->AddComponent<StageUtils::IntroScene>();
    // Has to be set before the first frame, in which the intro passes it on to the device
    // settings.
    intro.orientation = c.orientation;
    engine.RunFrame();
    const qe::AllowedOrientations& allowed = engine.System<qe::DeviceSettings>().allowedOrientations;
    EXPECT_EQ(allowed.landscapeLeft, c.landscape);
    EXPECT_EQ(allowed.landscapeRight, c.landscape);
    EXPECT_EQ(allowed.portraitUpsideDown, c.upsideDown);
    qe::Destroy(&intro.GetGameObject());
  }
}

TEST_F(IntroTest, OneFingerAndSixtyFramesASecond) {
  StartIntro<StageUtils::IntroScene>();
  EXPECT_FALSE(engine.System<qe::DeviceSettings>().multiTouchEnabled);
  EXPECT_EQ(engine.System<qe::DeviceSettings>().targetFrameRate, 60);
}

TEST_F(IntroTest, TheServicesItCreatesOutliveTheScene) {
  StartIntro<StageUtils::IntroScene>();
  ASSERT_TRUE(AudioManager::audioController);
  // Run for its effect, not its result: the start-up scene must be gone before the objects are
  // looked for.
  TimeOfMainMenu();
  for (const char* name : {"[Scene Transition Controller]", "[Background Music Controller]", "[Rate Us Controller]"}) {
    qe::GameObject* object = engine.Find(name);
    ASSERT_NE(object, nullptr) << name;
    EXPECT_EQ(&object->GetScene(), &engine.PersistentScene()) << name;
  }
  EXPECT_TRUE(RateUs::instance);
  // The music player is the audio controller itself and not a second one, so both must point to
  // the same object.
  EXPECT_EQ(SoundManager::Audio::BackgroundMusic::iMusicPlayer.Get(), AudioManager::audioController.Get());
}

TEST_F(IntroTest, KeepsTheAudioPlayerAndServicesThatExistAlready) {
  // The game binary makes them before its first scene, whichever that is.
  engine.CreateObject("[Audio Manager]")->AddComponent<AudioManager>();
  const SoundManager::Audio::AudioController* player = AudioManager::audioController.Get();
  SceneTransition* transition = SceneTransition::_instance();
  StartIntro<StageUtils::IntroScene>();
  EXPECT_EQ(AudioManager::audioController.Get(), player);
  EXPECT_EQ(SceneTransition::_instance(), transition);
  // Equal pointers alone would not show a second transition added beside the first, so the objects
  // are counted too.
  EXPECT_EQ(engine.FindObjectsOfType<SceneTransition>().size(), 1u);
}

}  // namespace
}  // namespace StageUtils::testing
