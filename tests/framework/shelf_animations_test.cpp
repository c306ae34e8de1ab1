// The shelf animations: what each does to its shelf and which controller callback it reports, when.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/animations/middle_shelf_outro.h"
#include "framework/animations/middle_shelf_round_intro_animation.h"
#include "framework/animations/right_shelf_intro.h"
#include "framework/animations/right_shelf_outro.h"
#include "framework/animations/right_shelf_round_intro_animation.h"
#include "framework/animations/top_shelf_round_intro.h"
#include "framework/base_game_controller.h"
#include "framework/outro_slot.h"
#include "framework/shelf/common_right_shelf.h"
#include "framework/shelf/middle_shelf.h"
#include "framework/shelf/top_shelf.h"
#include "framework_fixture.h"

namespace QuilloryApp::testing {
namespace {

// Records the animation callbacks instead of going on with the game.
class CallbackRecorder : public BaseGameController {
 public:
  // Callback names in the order they arrive, each paired with the engine time of its call, so a
  // missing, repeated or wrong callback shows in the list.
  std::vector<std::pair<std::string, double>> calls;
  void OnIntroAnimationFinished() override { Record("intro"); }
  void OnOutroAnimationFinished() override { Record("outro"); }
  void OnRoundIntroAnimationFinished() override { Record("round-intro"); }
  void OnRoundOutroAnimationFinished() override { Record("round-outro"); }

 private:
  void Record(const char* name) { calls.emplace_back(name, GetEngine().Time().time); }
};

// The outro is handed game objects, so this must be a component to sit on one and an OutroSlot to
// be told to play. It counts calls rather than setting a flag, so a second call would show too.
class GroupSlot : public qe::Component, public OutroSlot {
 public:
  int outros = 0;
  void PlayOutro() override { ++outros; }
};

// One row of the table. The two functions hide the concrete animation and shelf types, so a single
// test body can run every pairing; `seconds` runs from Play() to the callback.
struct AnimationCase {
  const char* name;
  std::function<BaseSceneAnimation*(qe::GameObject&)> add;
  std::function<void(qe::GameObject&)> addShelf;
  const char* callback;
  double seconds;
};

// Returns the base pointer so that the instances for different animations all fit the same
// std::function.
template <class A>
BaseSceneAnimation* Add(qe::GameObject& object) {
  return object.AddComponent<A>();
}
template <class S>
void AddShelf(qe::GameObject& object) {
  object.AddComponent<S>();
}

class ShelfAnimationTest : public FrameworkTest, public ::testing::WithParamInterface<AnimationCase> {
 protected:
  // The members below are initialised before this body runs, so the shelf object and the
  // controller already exist here.
  ShelfAnimationTest() {
    controller.shelf = &shelfObject;
    controller.fanFarsShort = AddClip("fanfare", 1);
    controller.itemsForRounds = {Round{}};  // the controller does not complete by itself meanwhile
    controller.SetEnabled(false);           // and does not start
  }
  qe::GameObject& shelfObject = *engine.CreateObject("Shelf");
  CallbackRecorder& controller = *engine.CreateObject("Controller")->AddComponent<CallbackRecorder>();
};

// Brackets the callback to 0.02 s on either side: for a time of 0.8 s nothing may have come by
// 0.78 s, and exactly one call must be there by 0.82 s.
TEST_P(ShelfAnimationTest, ReportsItsEndThroughItsCallbackAfterItsTime) {
  const AnimationCase& c = GetParam();
  c.addShelf(shelfObject);
  BaseSceneAnimation* animation = c.add(*engine.CreateObject("Animation"));
  animation->gameController = &controller;
  // Gives the new components a frame before the clock is read, so that `start` is the moment of
  // Play().
  engine.RunFrame();
  const double start = Now();
  animation->Play();
  RunUntil(start, c.seconds - 0.02);
  EXPECT_TRUE(controller.calls.empty());
  RunUntil(start, c.seconds + 0.02);
  // Must stop the test on failure, because the next line reads the first entry.
  ASSERT_EQ(controller.calls.size(), 1u);
  EXPECT_EQ(controller.calls[0].first, c.callback);
}

INSTANTIATE_TEST_SUITE_P(
    Animations, ShelfAnimationTest,
    ::testing::Values(
        AnimationCase{"RightShelfIntro", Add<RightShelfIntro>, AddShelf<Shelf::CommonRightShelf>, "intro", 0.8},
        AnimationCase{"RightShelfRoundIntroAnimation", Add<RightShelfRoundIntroAnimation>,
                      AddShelf<Shelf::CommonRightShelf>, "round-intro", 0.8},
        AnimationCase{"RightShelfOutro", Add<RightShelfOutro>, AddShelf<Shelf::CommonRightShelf>, "outro", 1.5},
        AnimationCase{"MiddleShelfRoundIntroAnimation", Add<MiddleShelfRoundIntroAnimation>,
                      AddShelf<Shelf::MiddleShelf>, "round-intro", 0.8},
        AnimationCase{"MiddleShelfOutro", Add<MiddleShelfOutro>, AddShelf<Shelf::MiddleShelf>, "outro", 2},
        AnimationCase{"TopShelfRoundIntro", Add<TopShelfRoundIntro>, AddShelf<Shelf::TopShelf>, "round-intro", 0.8},
        AnimationCase{"WithoutItsShelf", Add<RightShelfIntro>, AddShelf<Shelf::MiddleShelf>, "intro", 0.8}),
    [](const auto& info) { return std::string(info.param.name); });

// A suite of its own, since gtest does not mix TEST_F and TEST_P in one suite. These tests carry
// no parameter, so GetParam() must not be called in them.
class OutroTest : public ShelfAnimationTest {};

TEST_F(OutroTest, TheRightShelfOutroHidesTheShelfAndSoundsTheFanfareAfterHalfASecond) {
  auto& shelf = *shelfObject.AddComponent<Shelf::CommonRightShelf>();
  auto& outro = *engine.CreateObject("Outro")->AddComponent<RightShelfOutro>();
  outro.gameController = &controller;
  engine.RunFrame();
  const double start = Now();
  outro.Play();
  RunUntil(start, 0.45);
  EXPECT_FALSE(Sounding("fanfare"));
  RunUntil(start, 0.55);
  EXPECT_TRUE(Sounding("fanfare"));
  // The shelf is already out of view here, long before the outro reports its end at 1.5 s.
  EXPECT_NEAR(shelfObject.GetTransform().Position().x, shelf.hiddenPosition.x, 1e-4);
}

TEST_F(OutroTest, TheMiddleShelfOutroPlaysEveryGroupSlotsOutro) {
  shelfObject.AddComponent<Shelf::MiddleShelf>();
  auto& outro = *engine.CreateObject("Outro")->AddComponent<MiddleShelfOutro>();
  outro.gameController = &controller;
  outro.outroSound = AddClip("outro-sound");
  std::vector<GroupSlot*> slots;
  for (int n = 0; n < 3; ++n) {
    qe::GameObject* object = engine.CreateObject("slot");
    slots.push_back(object->AddComponent<GroupSlot>());
    outro.slots.emplace_back(object);
  }
  // An object without an OutroSlot among the real ones: the outro has to get past it.
  outro.slots.emplace_back(engine.CreateObject("not-a-slot"));
  engine.RunFrame();
  const double start = Now();
  outro.Play();
  // No frame has run since Play(), so the slots must be told within that call.
  for (const GroupSlot* slot : slots) EXPECT_EQ(slot->outros, 1);
  EXPECT_TRUE(Sounding("outro-sound"));
  RunUntil(start, 0.12);
  EXPECT_TRUE(Sounding("fanfare"));
}

}  // namespace
}  // namespace QuilloryApp::testing
