// The back button of the gallery and the games: where a click leads, its sound, its place on long
// phones, and the back key that presses it through EscapeFunction.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio/audio_manager.h"
#include "engine/input/input_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "shell/shell_fixture.h"
#include "shell/widgets/back_button_prefab.h"
#include "shell/widgets/escape_function.h"

namespace StageUtils::testing {
namespace {

using Zarvino::stage_utils::BackButton::EscapeButtonClickHandler;

// Builds the button in an otherwise empty scene and presses it by a pointer at its place on the
// screen or by the back key, then checks the sound and the time at which the next scene is active.
// For the back key, three things work together: the handler that hears the key, an EscapeFunction
// in the scene, and the button on the same object as that function. BackKeyHandler() must run
// before PressBack(), or the key falls in the time in which it is ignored.
class BackButtonTest : public ShellSceneTest {
 protected:
  BackButtonTest() : ShellSceneTest({"Game", "MainMenu", "Gallery"}) {
    AddClip("click", 0.2);
    qe::GameObject* audioManager = engine.CreateObject("[Audio Manager]");
    // Tests load scenes after this constructor, and the player has to survive that for the click
    // to sound.
    engine.DontDestroyOnLoad(audioManager);
    audioManager->AddComponent<SoundManager::Audio::AudioManager>();
  }

  // The button as the prefab "BackButton" has it, 150 × 150 with its centre 110 units in from the
  // top-left corner of a canvas as large as the screen.
  BackButtonPrefab& Button(SceneToReturn sceneToReturn) {
    engine.CreateObject("EventSystem")->AddComponent<qe::EventSystem>();
    qe::GameObject* canvas = engine.CreateObject("Canvas");
    canvas->AddComponent<qe::Canvas>();
    qe::GameObject* button = engine.CreateObject("BackButton", &canvas->GetTransform());
    auto* rect = button->AddComponent<qe::RectTransform>();
    rect->anchorMin = rect->anchorMax = {0, 1};
    // Canvas y grows upwards and screen y downwards, so 110 units below the top-left anchor is the
    // screen point {110, 110} that the test taps.
    rect->anchoredPosition = {110, -110};
    rect->sizeDelta = {150, 150};
    button->AddComponent<qe::Image>();
    button->AddComponent<qe::Button>();
    auto* back = button->AddComponent<BackButtonPrefab>();
    back->sceneToReturn = sceneToReturn;
    back->soundClick = Clip("click");
    engine.RunFrame();
    return *back;
  }
  // The back key's handler, past the 0.6 s in which it takes no press.
  void BackKeyHandler() {
    engine.CreateObject("[Escape Button Click Handler]")->AddComponent<EscapeButtonClickHandler>();
    engine.RunFor(0.7);
  }
  void PressBack() { engine.System<qe::InputSystem>().InjectBackKey(); }
  void Tap(qe::Vec2 at) {
    auto& input = engine.System<qe::InputSystem>();
    input.InjectPointerDown(at);
    input.InjectPointerUp(at);
  }
};

TEST_F(BackButtonTest, AClickPlaysTheClickAndChangesToItsSceneInHalfASecond) {
  for (auto [sceneToReturn, scene] :
       {std::pair{SceneToReturn::MainMenu, "MainMenu"}, {SceneToReturn::Gallery, "Gallery"}}) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(engine.LoadScene("Game"));
    Button(sceneToReturn);
    const double tapped = Now();
    Tap({110, 110});
    engine.RunFrame();
    EXPECT_THAT(Played(), ::testing::ElementsAre("click"));
    // Half a second, give or take three frames (0.05 s), counted from before the frame that
    // delivers the tap.
    EXPECT_NEAR(TimeOfScene(scene) - tapped, 0.5, 3.0 / 60);
    engine.RunFor(1);  // the cover clears
    // The next round expects exactly one "click", so this round's must be forgotten.
    ClearPlayed();
  }
}

TEST_F(BackButtonTest, OnALongPhoneItMovesRightByTheSidePadding) {
  struct Case {
    int width, height;
    float x;
  };
  // Widths of about 1.78 and 1.33 times the height leave the button at 110; at about 2.17 times,
  // it moves by 86.4 units to 196.4.
  for (const Case c : {Case{1920, 1080, 110}, Case{2048, 1536, 110}, Case{2340, 1080, 110 + 86.4f}}) {
    SCOPED_TRACE(c.width);
    // The size must be set before Button(), whose one frame places the button.
    engine.Screen().width = c.width;
    engine.Screen().height = c.height;
    const BackButtonPrefab& back = Button(SceneToReturn::Gallery);
    EXPECT_FLOAT_EQ(back.GetGameObject().GetComponent<qe::RectTransform>()->anchoredPosition.x, c.x);
  }
}

TEST_F(BackButtonTest, TheBackKeyPressesTheScenesBackButton) {
  BackButtonPrefab& back = Button(SceneToReturn::MainMenu);
  back.GetGameObject().AddComponent<EscapeFunction>();
  BackKeyHandler();
  const double pressed = Now();
  PressBack();
  engine.RunFrame();
  // The click sound shows that the key went through the button's own click and did not just change
  // the scene.
  EXPECT_THAT(Played(), ::testing::ElementsAre("click"));
  EXPECT_NEAR(TimeOfScene("MainMenu") - pressed, 0.5, 3.0 / 60);
}

TEST_F(BackButtonTest, TheBackKeyDoesNothingInASceneWithoutABackButtonOrOnceItsFunctionIsGone) {
  engine.CreateObject("EventSystem")->AddComponent<qe::EventSystem>();
  qe::GameObject* alone = engine.CreateObject("EscapeFunction");
  alone->AddComponent<EscapeFunction>();
  BackKeyHandler();
  PressBack();
  // A change takes half a second, so after a full second one that had started would show in the
  // active scene.
  engine.RunFor(1);
  EXPECT_EQ(ActiveScene(), "Game");
  qe::Destroy(alone);

  BackButtonPrefab& back = Button(SceneToReturn::Gallery);
  auto* function = back.GetGameObject().AddComponent<EscapeFunction>();
  engine.RunFrame();
  // Only the function goes. The button stays in the scene and could still be clicked, yet the key
  // must no longer reach it.
  qe::Destroy(function);
  PressBack();
  engine.RunFor(1);
  EXPECT_EQ(ActiveScene(), "Game");
  // Nothing has been cleared since the start, so this covers both halves of the test.
  EXPECT_TRUE(Played().empty());
}

}  // namespace
}  // namespace StageUtils::testing
