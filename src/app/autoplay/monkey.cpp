#include "app/autoplay/monkey.h"

#include <iterator>
#include <vector>

#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/video/sdl_input.h"
#include "shell/back/quit_game_popup.h"

namespace quillory {
namespace {

enum class Event { Tap, LongPress, FastDrag, DragOffScreen, DragCutByFocusLoss, PauseAndResume, BackKey };
// How often each comes, in that order: touches mostly, the back key seldom (it leaves a game, so a
// run would spend itself in the menus).
constexpr int kWeights[] = {30, 8, 20, 8, 6, 4, 1};
// Long enough for the quit popup to slide in or out (and the escape handler to count a press again).
constexpr int kPopupSlideFrames = 60;

}  // namespace

void Monkey::Step() {
  auto& input = engine_.System<qe::InputSystem>();
  if (finger_.Playing()) {
    finger_.Step(input);
    if (!finger_.Playing() && loseMidDrag_) {
      loseMidDrag_ = false;
      Pause(true);
    }
    return;
  }
  if (waitFrames_ > 0) {
    --waitFrames_;
    return;
  }
  if (paused_) {
    Pause(false);
    return;
  }
  if (left_ > 0) StartEvent();
}

void Monkey::StartEvent() {
  --left_;
  waitFrames_ = Between(0, 20);
  // The monkey doesn't want to leave: the quit question is answered with the back key (a run that
  // quits would explore nothing more), and after any back key it waits until such a popup is up.
  using Zarvino::stage_utils::QuitGameScreen::QuitGamePopup;
  if (const QuitGamePopup* quit = QuitGamePopup::Instance(); quit && quit->IsPopupShowed()) {
    engine_.System<qe::InputSystem>().InjectBackKey();
    waitFrames_ = kPopupSlideFrames;
    return;
  }
  std::discrete_distribution<int> kinds(std::begin(kWeights), std::end(kWeights));
  switch (static_cast<Event>(kinds(random_))) {
    case Event::Tap:
      finger_.Play(TapTouches(PressPoint()));
      break;
    case Event::LongPress: {
      const qe::Vec2 at = PressPoint();
      finger_.Play(DragTouches(at, at, 1, Between(40, 120)));
      break;
    }
    case Event::FastDrag:
      finger_.Play(DragTouches(PressPoint(), AnyPoint(), Between(2, 6), Between(0, 3)));
      break;
    case Event::DragOffScreen:
      finger_.Play(DragTouches(PressPoint(), OffScreenPoint(), Between(3, 10), 0));
      break;
    case Event::DragCutByFocusLoss: {
      // The release never comes: the drag stops half way and the window loses focus.
      std::vector<Touch> touches = DragTouches(PressPoint(), AnyPoint(), Between(3, 10), 0);
      touches.pop_back();
      finger_.Play(touches);
      loseMidDrag_ = true;
      break;
    }
    case Event::BackKey:
      engine_.System<qe::InputSystem>().InjectBackKey();
      waitFrames_ = kPopupSlideFrames;
      break;
    case Event::PauseAndResume:
      Pause(true);
      break;
  }
}

qe::Vec2 Monkey::PressPoint() {
  if (Between(0, 1) == 0) {
    std::vector<qe::GameObject*> touchable;
    for (auto* collider : engine_.FindObjectsOfType<qe::Collider2D>())
      if (collider->GetGameObject().ActiveInHierarchy()) touchable.push_back(&collider->GetGameObject());
    if (!touchable.empty()) {
      qe::GameObject* target = touchable[static_cast<std::size_t>(Between(0, static_cast<int>(touchable.size()) - 1))];
      return qe::Camera::Main(engine_).WorldToScreenPoint(target->GetTransform().Position());
    }
  }
  return AnyPoint();
}

qe::Vec2 Monkey::AnyPoint() {
  const qe::Vec2 screen = qe::ScreenPixels(engine_);
  return {std::uniform_real_distribution<float>(0, screen.x)(random_),
          std::uniform_real_distribution<float>(0, screen.y)(random_)};
}

qe::Vec2 Monkey::OffScreenPoint() {
  const qe::Vec2 screen = qe::ScreenPixels(engine_);
  const auto beyond = [&](float size) { return Between(0, 1) == 0 ? -Between(1, 200) : size + Between(1, 200); };
  qe::Vec2 point = AnyPoint();
  if (Between(0, 1) == 0)
    point.x = static_cast<float>(beyond(screen.x));
  else
    point.y = static_cast<float>(beyond(screen.y));
  return point;
}

void Monkey::Pause(bool paused) {
  // The front end's own way: a pause also lets go of whatever the pointer held.
  qe::Deliver({paused ? qe::FrontEndEvent::Kind::Pause : qe::FrontEndEvent::Kind::Resume, {}}, engine_);
  paused_ = paused;
  if (paused) waitFrames_ = Between(5, 40);
}

}  // namespace quillory
