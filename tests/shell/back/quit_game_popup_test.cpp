// The shipped quit confirmation on the virtual clock: its four states, the back key in the main
// menu's order (the menu's handler first, the popup's own second) and its buttons, clicked through
// the pointer.
#include "shell/back/quit_game_popup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "back_key_fixture.h"
#include "engine/document/document_scene_source.h"
#include "engine/document/engine_types.h"
#include "engine/input/raycast.h"
#include "engine/localization/text_tables.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/element_frame.h"
#include "engine/ui/text.h"
#include "shell/back/back_key_types.h"
#include "support/stand_in_assets.h"

namespace Zarvino::stage_utils::testing {
namespace {

using QuitGameScreen::QuitGamePopup;

// The height behind this is 1080 units: 1.2 × 1080 = 1296. The settled, visible panel is at 0.
constexpr float kParkedY = -1296;  // 1.2 interface heights below the centre

// The main menu's back-key rule: show the popup unless it is showing.
class MenuStandIn : public qe::Component {
 protected:
  // The popup is looked up at each press, so the callback holds no pointer that could go stale and
  // does nothing when there is no popup. IsPopupShowed stays false during the slide-in, so a press
  // then calls ShowPopup again and the popup itself has to ignore it.
  void Awake() override {
    BackButton::EscapeButtonClickHandler::Subscribe(*this, [] {
      if (QuitGamePopup* popup = QuitGamePopup::Instance(); popup && !popup->IsPopupShowed()) popup->ShowPopup();
    });
  }
};

class QuitGamePopupTest : public BackKeyFixture {
 protected:
  // Both sets of component types are registered before the prefab is loaded, because its document
  // names components from each. The documents only supply the prefab here; the engine's scenes
  // still come from the fixture's code-built source. No frame is run, so a test can add
  // subscribers ahead of the popup's own.
  QuitGamePopupTest() {
    qe::RegisterEngineTypes(registry);
    registry.Register<BackKeyTypes>();
    const std::filesystem::path assets = std::filesystem::path(QUILLORY_SOURCE_DIR) / "assets";
    documents.AddAssetFolder(assets);
    engine.System<qe::TextTables>().AddFolder(assets / "localization");
    qe::testing::UseStandInAssets(documents);
    auto prefab = documents.LoadPrefab(QuitGamePopup::kPrefabName);
    EXPECT_TRUE(prefab) << prefab.Message();
    qe::GameObject* copy = qe::Instantiate(prefab.ValueOr({}));
    popup = copy->GetTransform().Find("Panel")->GetGameObject().GetComponent<QuitGamePopup>();
  }

  float PanelY() const { return popup->GetGameObject().GetComponent<qe::RectTransform>()->anchoredPosition.y; }
  qe::Image& Blackout() const { return *popup->blackout.Get(); }
  // Presses and releases at the button's current place within one frame. The position is read at
  // each call, so a tap follows the panel as it slides, and it goes through the pointer input, so
  // whatever lies on top at that point gets it.
  void Tap(const qe::Button& button) {
    const qe::Vec2 at = qe::LayoutElement(button.GetGameObject())->PivotScreenPoint();
    auto& input = engine.System<qe::InputSystem>();
    input.InjectPointerDown(at);
    input.InjectPointerUp(at);
    engine.RunFrame();
  }

  qe::ComponentRegistry registry;
  // Built from `registry`, which must therefore be declared before it.
  qe::DocumentSceneSource documents{registry};
  QuitGamePopup* popup = nullptr;
};

TEST_F(QuitGamePopupTest, SlidesThroughItsFourStates) {
  // The popup starts in the first frame; the tests that drive it directly run one before calling
  // it.
  engine.RunFrame();
  EXPECT_EQ(QuitGamePopup::Instance(), popup);
  EXPECT_FLOAT_EQ(PanelY(), kParkedY);
  EXPECT_FALSE(Blackout().raycastTarget);

  const double shown = Now();
  popup->ShowPopup();
  EXPECT_TRUE(Blackout().raycastTarget) << "touches are caught from the start of the slide-in";
  RunUntil(shown, 0.25);
  // Half-way through the 0.5 s slide the popup does not yet count as shown, and half-way out it
  // still does: the answer changes only when a slide ends, while touch catching changes when one
  // begins.
  EXPECT_FALSE(popup->IsPopupShowed());
  EXPECT_GT(PanelY(), kParkedY);
  RunUntil(shown, 0.5);
  EXPECT_TRUE(popup->IsPopupShowed());
  EXPECT_FLOAT_EQ(PanelY(), 0);
  EXPECT_FLOAT_EQ(Blackout().color.a, 0.5f);

  const double hidden = Now();
  popup->HidePopup();
  EXPECT_FALSE(Blackout().raycastTarget) << "touches go through from the start of the slide-out";
  RunUntil(hidden, 0.25);
  EXPECT_TRUE(popup->IsPopupShowed());
  RunUntil(hidden, 0.5);
  EXPECT_FALSE(popup->IsPopupShowed());
  EXPECT_FLOAT_EQ(PanelY(), kParkedY);
  EXPECT_FLOAT_EQ(Blackout().color.a, 0);
}

TEST_F(QuitGamePopupTest, ABackPressDuringTheSlideInNeitherHidesNorRestartsIt) {
  engine.RunFrame();
  const double shown = Now();
  popup->ShowPopup();
  // At 0.3 s the slide has 0.2 s left. A restart would end it at 0.8 s and an accepted hide would
  // send the panel back, so being settled at 0.5 s rules out both.
  RunUntil(shown, 0.3);
  // What one press does in the menu: the menu shows the popup (not showed yet), then the popup hides.
  popup->ShowPopup();
  popup->HidePopup();
  RunUntil(shown, 0.5);
  EXPECT_TRUE(popup->IsPopupShowed());
  EXPECT_FLOAT_EQ(PanelY(), 0);
}

TEST_F(QuitGamePopupTest, BackOpensTheConfirmationInTheMenuAndClosesItOnceSettled) {
  engine.CreateObject("Menu")->AddComponent<MenuStandIn>();  // subscribed before the popup starts
  CreateHandler();
  // The menu's callback runs first and starts the slide-in, which should end at 0.7 + 0.5 = 1.2 s.
  PressAt(0.7);
  EXPECT_TRUE(Blackout().raycastTarget);
  RunUntil(created, 1.2);
  EXPECT_TRUE(popup->IsPopupShowed()) << "the popup's own HidePopup found it not yet shown";
  // Now the menu finds the popup shown and leaves it alone, so the popup's own handler hides it,
  // down by 1.4 + 0.5 = 1.9 s. The press is 0.7 s after the first, clear of the handler's 0.6 s
  // limit.
  PressAt(1.4);
  RunUntil(created, 1.9);
  EXPECT_FALSE(popup->IsPopupShowed());
  EXPECT_FLOAT_EQ(PanelY(), kParkedY);
}

TEST_F(QuitGamePopupTest, DeclineSlidesThePopupOutAndTheBlackoutCatchesTouchesAroundThePanel) {
  engine.RunFrame();
  popup->ShowPopup();
  RunUntil(Now(), 0.5);
  // A point near the screen's corner, outside the panel, where only the blackout can stop a touch
  // from reaching what lies below.
  const auto hit = qe::Raycast(engine, {40, 40});
  EXPECT_EQ(hit.object, &Blackout().GetGameObject());
  Tap(*popup->declineButton.Get());
  EXPECT_FALSE(Blackout().raycastTarget);
  RunUntil(Now(), 0.5);
  EXPECT_FALSE(popup->IsPopupShowed());
}

TEST_F(QuitGamePopupTest, AcceptQuitsTheApplication) {
  engine.RunFrame();
  popup->ShowPopup();
  RunUntil(Now(), 0.5);
  // Checked before the tap, so that the request seen afterwards can only come from the accept
  // button.
  EXPECT_FALSE(engine.QuitRequested());
  Tap(*popup->acceptButton.Get());
  EXPECT_TRUE(engine.QuitRequested());
}

// Back presses and taps on the decline button at random moments, as in the main menu: once they
// stop, the popup has settled shown or hidden, and catches touches exactly when shown.
TEST_F(QuitGamePopupTest, SettlesShownOrHiddenWhateverThePressesInterleave) {
  engine.CreateObject("Menu")->AddComponent<MenuStandIn>();
  CreateHandler();
  // The fixed seed and plain remainders give the same sequence on each run and platform, so a
  // failure can be replayed from the step it prints.
  std::mt19937 random(7);
  int shown = 0, hidden = 0;
  for (int step = 0; step < 400; ++step) {
    if (random() % 3 == 0)
      Tap(*popup->declineButton.Get());
    else
      engine.System<qe::InputSystem>().InjectBackKey();
    // Between 1 and 50 frames, up to about 0.83 s at 60 fps, so the next input may fall inside or
    // after both the 0.5 s slide and the 0.6 s back-key limit. At least one frame is needed to
    // deliver the injected key.
    Frames(static_cast<int>(random() % 50) + 1);
    if (random() % 8 == 0) {
      // No input arrives during these 0.6 s, which outlast a 0.5 s slide, so the popup must have
      // come to rest when it is examined.
      RunUntil(Now(), 0.6);
      ++(popup->IsPopupShowed() ? shown : hidden);
      if (popup->IsPopupShowed()) {
        ASSERT_FLOAT_EQ(PanelY(), 0) << step;
        ASSERT_TRUE(Blackout().raycastTarget) << step;
      } else {
        ASSERT_FLOAT_EQ(PanelY(), kParkedY) << step;
        ASSERT_FALSE(Blackout().raycastTarget) << step;
      }
    }
  }
  // Guards the test itself: if the sequence had only ever settled one way, the checks of the other
  // branch would never have run.
  EXPECT_GT(shown, 0);
  EXPECT_GT(hidden, 0);
}

TEST_F(QuitGamePopupTest, AsksInTheCurrentLanguage) {
  engine.RunFrame();
  const auto* title = popup->GetTransform().Find("Title")->GetGameObject().GetComponent<qe::Text>();
  // No language is chosen in this fixture, so the English row is expected.
  EXPECT_EQ(title->text, "Do you want to leave the app?");
}

TEST_F(QuitGamePopupTest, OnlyTheFirstLivePopupIsTheInstance) {
  engine.RunFrame();
  qe::GameObject* second = engine.CreateObject("Second");
  second->AddComponent<qe::RectTransform>();
  // It has no panel parts of its own and no frame is run afterwards; it is there only to compete
  // for the instance.
  second->AddComponent<QuitGamePopup>();
  EXPECT_EQ(QuitGamePopup::Instance(), popup);
  engine.Destroy(&popup->GetGameObject());
  // The instance must be empty at once, before the frame that removes the object ends, and the
  // second popup does not take its place.
  EXPECT_EQ(QuitGamePopup::Instance(), nullptr);
}

}  // namespace
}  // namespace Zarvino::stage_utils::testing
