// The quit confirmation on the virtual clock: its four states, the back key in the main menu's
// order (the menu's handler first, the popup's own second) and its buttons, clicked through the
// pointer.
#include "shell/back/quit_game_popup.h"

#include <gtest/gtest.h>

#include "back_key_fixture.h"
#include "engine/scene/game_object.h"
#include "engine/input/raycast.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/element_frame.h"
#include "engine/ui/rect_transform.h"

namespace Zarvino::stage_utils::testing {
namespace {

using QuitGameScreen::QuitGamePopup;

constexpr float kParkedY = -1296;  // 1.2 interface heights below the centre

// The main menu's back-key rule: show the popup unless it is showing.
class MenuStandIn : public qe::Component {
 protected:
  void Awake() override {
    BackButton::EscapeButtonClickHandler::Subscribe(*this, [] {
      if (QuitGamePopup* popup = QuitGamePopup::Instance(); popup && !popup->IsPopupShowed()) popup->ShowPopup();
    });
  }
};

class QuitGamePopupTest : public BackKeyFixture {
 protected:
  QuitGamePopupTest() {
    qe::GameObject* canvas = engine.CreateObject("QuitGamePopup");
    canvas->AddComponent<qe::Canvas>()->sortingOrder = 9000;
    auto* scaler = canvas->AddComponent<qe::CanvasScaler>();
    scaler->uiScaleMode = qe::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1080};
    scaler->matchWidthOrHeight = 1;
    qe::GameObject* shade = engine.CreateObject("Blackout", &canvas->GetTransform());
    shade->AddComponent<qe::RectTransform>()->Stretch();
    qe::GameObject* panel = engine.CreateObject("Panel", &canvas->GetTransform());
    panel->SetActive(false);
    panel->AddComponent<qe::RectTransform>()->sizeDelta = {1000, 620};
    popup = panel->AddComponent<QuitGamePopup>();
    popup->blackout = shade->AddComponent<qe::Image>();
    popup->acceptButton = AddButton(*panel, "Accept", -220);
    popup->declineButton = AddButton(*panel, "Decline", 220);
    panel->SetActive(true);
  }

  qe::Button* AddButton(qe::GameObject& panel, const char* name, float x) {
    qe::GameObject* object = engine.CreateObject(name, &panel.GetTransform());
    auto* rect = object->AddComponent<qe::RectTransform>();
    rect->sizeDelta = {200, 200};
    rect->anchoredPosition = {x, -150};
    object->AddComponent<qe::Image>();
    return object->AddComponent<qe::Button>();
  }
  float PanelY() const { return popup->GetGameObject().GetComponent<qe::RectTransform>()->anchoredPosition.y; }
  qe::Image& Blackout() const { return *popup->blackout.Get(); }
  void Tap(const qe::Button& button) {
    const qe::Vec2 at = qe::LayoutElement(button.GetGameObject())->PivotScreenPoint();
    auto& input = engine.System<qe::InputSystem>();
    input.InjectPointerDown(at);
    input.InjectPointerUp(at);
    engine.RunFrame();
  }

  QuitGamePopup* popup = nullptr;
};

TEST_F(QuitGamePopupTest, SlidesThroughItsFourStates) {
  engine.RunFrame();
  EXPECT_EQ(QuitGamePopup::Instance(), popup);
  EXPECT_FLOAT_EQ(PanelY(), kParkedY);
  EXPECT_FALSE(Blackout().raycastTarget);

  const double shown = Now();
  popup->ShowPopup();
  EXPECT_TRUE(Blackout().raycastTarget) << "touches are caught from the start of the slide-in";
  RunUntil(shown, 0.25);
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
  PressAt(0.7);
  EXPECT_TRUE(Blackout().raycastTarget);
  RunUntil(created, 1.2);
  EXPECT_TRUE(popup->IsPopupShowed()) << "the popup's own HidePopup found it not yet shown";
  PressAt(1.4);
  RunUntil(created, 1.9);
  EXPECT_FALSE(popup->IsPopupShowed());
  EXPECT_FLOAT_EQ(PanelY(), kParkedY);
}

TEST_F(QuitGamePopupTest, DeclineSlidesThePopupOutAndTheBlackoutCatchesTouchesAroundThePanel) {
  engine.RunFrame();
  popup->ShowPopup();
  RunUntil(Now(), 0.5);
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
  EXPECT_FALSE(engine.QuitRequested());
  Tap(*popup->acceptButton.Get());
  EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(QuitGamePopupTest, OnlyTheFirstLivePopupIsTheInstance) {
  engine.RunFrame();
  qe::GameObject* second = engine.CreateObject("Second");
  second->AddComponent<qe::RectTransform>();
  second->AddComponent<QuitGamePopup>();
  EXPECT_EQ(QuitGamePopup::Instance(), popup);
  engine.Destroy(&popup->GetGameObject());
  EXPECT_EQ(QuitGamePopup::Instance(), nullptr);
}

}  // namespace
}  // namespace Zarvino::stage_utils::testing
