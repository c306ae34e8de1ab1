// A paging scroll view in code for the tests: an engine on the virtual clock (1/60 s a frame) with a
// 1920 × 1080 screen, the main camera, interface input on, and a view of eight 620 × 820 cards with
// a gap of 11 whose hooks write what they hear to `heard`. The canvas is 1920 × 1080 units, so a card's
// canvas x is its screen x from the middle of the screen.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/audio_fixture.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "shell/scroll/menu_scrollview.h"
#include "support/frame_stepping.h"

namespace StageUtils::CustomScrollView::testing {

class RecordingScroll : public MenuScrollview {
 public:
  std::vector<std::string> heard;

  using MenuScrollview::ChildAt;
  using MenuScrollview::ChildCount;

 protected:
  void OnItemClicked(qe::GameObject* card) override { Hear("clicked", card); }
  void OnItemPressed(qe::GameObject* card) override { Hear("pressed", card); }
  void OnItemReleased(qe::GameObject* card) override { Hear("released", card); }
  void OnInnerItemClicked(qe::GameObject* hit) override { Hear("inner clicked", hit); }
  void OnInnerItemPressed(qe::GameObject* hit) override { Hear("inner pressed", hit); }
  void OnInnerItemReleased(qe::GameObject* hit) override { Hear("inner released", hit); }

 private:
  void Hear(const char* what, qe::GameObject* object) {
    heard.push_back(std::string(what) + " " + (object ? object->Name() : "nothing"));
  }
};

class ScrollTest : public ::testing::Test, protected qe::testing::FrameStepping {
 protected:
  static constexpr float kGap = 11;
  static constexpr float kCardWidth = 620;
  static constexpr float kDistance = kCardWidth + kGap;
  static constexpr qe::Vec2 kMiddle{960, 540};

  ScrollTest() : FrameStepping(engine) {
    qe::Camera::Main(engine);
    engine.CreateObject("EventSystem")->AddComponent<qe::EventSystem>();
  }

  RecordingScroll& MakeView(int cards = 8, Orientation orientation = Orientation::Horizontal) {
    scroll = engine.CreateObject("Menu")->AddComponent<RecordingScroll>();
    scroll->orientation = orientation;
    std::vector<qe::GameObject*> made;
    for (int i = 0; i < cards; ++i) {
      qe::GameObject* card = engine.CreateObject("card");
      card->AddComponent<qe::RectTransform>()->sizeDelta = {kCardWidth, 820};
      card->AddComponent<qe::Image>();
      qe::GameObject* inner = engine.CreateObject("inner", &card->GetTransform());
      inner->AddComponent<qe::RectTransform>()->sizeDelta = {200, 200};
      inner->AddComponent<qe::Image>();
      made.push_back(card);
    }
    scroll->CreateScrollView(made, kGap);
    scroll->SetTouchEnabled(true);
    return *scroll;
  }

  qe::InputSystem& Input() { return engine.System<qe::InputSystem>(); }
  void Press(qe::Vec2 at) {
    Input().InjectPointerDown(at);
    engine.RunFrame();
  }
  // One drag event a frame, in `steps` equal moves from the last position to `to`.
  void DragTo(qe::Vec2 from, qe::Vec2 to, int steps) {
    for (int i = 1; i <= steps; ++i) {
      Input().InjectPointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      engine.RunFrame();
    }
  }
  void Release(qe::Vec2 at) {
    Input().InjectPointerUp(at);
    engine.RunFrame();
  }
  void Tap(qe::Vec2 at) {
    Press(at);
    Release(at);
  }
  // Lets the glide end and the ring settle.
  void Settle() { RunUntil(Now(), 1.2); }

  std::string Centred() const {
    const qe::GameObject* centred = scroll->GetCurrentObjectInCenter();
    return centred ? centred->Name() : "nothing";
  }
  qe::GameObject& Card(const std::string& name) const {
    return scroll->scrollRect->GetTransform().Find(name)->GetGameObject();
  }
  float WorldX(const std::string& name) const { return MenuScrollview::WorldPositionOf(Card(name)).x; }

  SoundManager::Audio::testing::CleanAudioStatics clean;
  qe::Engine engine;
  RecordingScroll* scroll = nullptr;
};

}  // namespace StageUtils::CustomScrollView::testing
