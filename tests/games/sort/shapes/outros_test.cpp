// The sort-by-shape outros: what all of them do (the shelf leaves, the fanfare, the report after
// 1.6 s), what each biome's does, and a scene that hides an actor holding its own outro.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "framework/framework_fixture.h"
#include "framework/shelf/common_right_shelf.h"
#include "games/sort/outro_recorders.h"
#include "games/sort/shapes/sort_shapes_types.h"
#include "games/sort/test_skeletons.h"

namespace QuilloryApp::GameSortShapes::testing {
namespace {

using QuilloryApp::testing::OutroRecorder;
using QuilloryApp::testing::Playing;
using QuilloryApp::testing::SkeletonWith;

// Plays the sort-by-shape outros against a recording controller and samples the scene at chosen
// moments of engine time. The constructor gives the controller its fanfare and shelf, AddOutro
// puts an outro on an object of its own and points it at that controller, and Play returns the
// start time from which the checks count. Checks mostly stand in pairs around a due moment, such
// as 0.38 and 0.42 for 0.4 s, so an effect that comes too early or too late fails. An outro's
// fields have to be filled before Play, which runs a frame in which the outro starts.
class ShapeOutroTest : public QuilloryApp::testing::FrameworkTest {
 public:  // the table of every outro builds its cases through AddOutro
  ShapeOutroTest() {
    controller.fanFarsShort = AddClip("fanfare", 1);
    // Even while disabled, the controller takes the direct call that ends an outro: the tests read
    // it from outroFinished.
    controller.SetEnabled(false);
    auto* shelf = engine.CreateObject("Shelf")->AddComponent<Shelf::CommonRightShelf>();
    shelf->soundDisappear = AddClip("shelf-out");
    controller.shelf = &shelf->GetGameObject();
  }
  // Adds the outro of type O on its own object, wired to the controller.
  template <class O>
  O& AddOutro() {
    O* outro = engine.CreateObject("Outro")->AddComponent<O>();
    outro->gameController = &controller;
    return *outro;
  }
  // An actor with a skeleton that has the animations named, at `at`.
  qe::SkeletonAnimation& Actor(const std::string& name, const std::vector<std::string>& animations, qe::Vec3 at = {}) {
    qe::GameObject* actor = engine.CreateObject(name);
    actor->GetTransform().SetPosition(at);
    auto* skeleton = actor->AddComponent<qe::SkeletonAnimation>();
    skeleton->SetSkeletonData(SkeletonWith(animations));
    return *skeleton;
  }
  // Plays the outro; runs one frame first so that it has started.
  double Play(BaseSceneAnimation& outro) {
    Frames(1);
    // Read after the frame and directly before Play, so that start is the moment the outro's
    // delays count from. Read earlier, every offset below would be out by that frame.
    const double start = Now();
    outro.Play();
    return start;
  }

  // Initialized after the base fixture and before the constructor body, which already wires the
  // controller.
  OutroRecorder& controller = *engine.CreateObject("Controller")->AddComponent<OutroRecorder>();
};

// One row of the shared table. The outros are of different types, so a row holds a function that
// adds its own type and hands it back as the common base.
struct SharedCase {
  const char* name;
  std::function<BaseSceneAnimation&(ShapeOutroTest&)> add;
};

// Adds the parameter to the plain fixture: TEST_P cases run once per biome, while the TEST_F cases
// on ShapeOutroTest run once.
class EveryShapeOutroTest : public ShapeOutroTest, public ::testing::WithParamInterface<SharedCase> {};

// O is fixed by the template argument, so the lambda captures nothing. The table is built before
// any fixture exists, hence a row only stores how to add the outro, and the test calls it with
// itself.
template <class O>
SharedCase Case(const char* name) {
  return {name, [](ShapeOutroTest& test) -> BaseSceneAnimation& { return test.AddOutro<O>(); }};
}

// No biome's own fields are set here, no skeleton, sound or holder, so an outro must also reach
// its report with its actors absent.
TEST_P(EveryShapeOutroTest, HidesTheShelfSoundsTheFanfareAfterPointTwoAndReportsAfterOnePointSix) {
  BaseSceneAnimation& outro = GetParam().add(*this);
  const double start = Play(outro);
  EXPECT_TRUE(Sounding("shelf-out"));
  RunUntil(start, 0.18);
  EXPECT_FALSE(Sounding("fanfare"));
  RunUntil(start, 0.22);
  EXPECT_TRUE(Sounding("fanfare"));
  RunUntil(start, 1.58);
  EXPECT_TRUE(controller.outroFinished.empty());
  RunUntil(start, 1.62);
  ASSERT_EQ(controller.outroFinished.size(), 1u);
  // outroFinished holds engine times, not offsets, so start is added back. The pair above allows
  // 0.04 s in all; this narrows the report to 0.011 s either side of 1.6 s.
  EXPECT_NEAR(controller.outroFinished[0], start + 1.6, 0.011);
}

// The last argument names the instances by biome, so a failure ends in "/Arctic" instead of "/0".
// gtest wants these names unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Biomes, EveryShapeOutroTest,
                         ::testing::Values(Case<GameSortShapesArcticOutro>("Arctic"),
                                           Case<GameSortShapesAsiaOutro>("Asia"), Case<GameSortShapesCityOutro>("City"),
                                           Case<GameSortShapesDesertOutro>("Desert"),
                                           Case<GameSortShapesJungleOutro>("Jungle"),
                                           Case<GameSortShapesSeaOutro>("Sea"),
                                           Case<GameSortShapesSpaceOutro>("Space")),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShapeOutroTest, ArcticTheHiddenAnimalsPopUpTogetherAfterPointFour) {
  auto& outro = AddOutro<GameSortShapesArcticOutro>();
  qe::SkeletonAnimation& seal = Actor("Seal", {"idle", "out"});
  qe::SkeletonAnimation& bear = Actor("Bear", {"out"});
  outro.skeletons = {&seal, &bear};
  outro.soundAppear = AddClip("appear");
  const double start = Play(outro);
  EXPECT_FALSE(seal.GetGameObject().ActiveSelf());
  EXPECT_FALSE(bear.GetGameObject().ActiveSelf());

  RunUntil(start, 0.38);
  EXPECT_FALSE(bear.GetGameObject().ActiveSelf());
  RunUntil(start, 0.42);
  EXPECT_TRUE(Sounding("appear"));
  // About 0.02 s after they appear both animals are still under half size, which shows that they
  // grow into view instead of switching on at full size.
  for (qe::SkeletonAnimation* animal : {&seal, &bear}) {
    EXPECT_TRUE(animal->GetGameObject().ActiveSelf());
    EXPECT_LT(animal->GetTransform().LocalScale().x, 0.5f);
    EXPECT_EQ(Playing(*animal), "out");
  }
  RunUntil(start, 1.5);
  EXPECT_FLOAT_EQ(seal.GetTransform().LocalScale().x, 1);
  EXPECT_EQ(Playing(seal), "out");  // looping
}

// The windows come on in the order 0, 2, 1, the last at 1.0 s. Three lights stand against two
// shadows, so index 2 lies past the end of the shadow list and must light its window without one.
TEST_F(ShapeOutroTest, AsiaTheWindowsLightUpZeroTwoOneAndAMissingOneIsSkipped) {
  auto& outro = AddOutro<GameSortShapesAsiaOutro>();
  std::vector<qe::GameObject*> lights, shadows;
  for (const char* n : {"0", "1", "2"}) lights.push_back(engine.CreateObject(std::string("Light") + n));
  for (const char* n : {"0", "1"}) shadows.push_back(engine.CreateObject(std::string("Shadow") + n));
  for (qe::GameObject* light : lights) outro.lights.emplace_back(light);
  for (qe::GameObject* shadow : shadows) outro.lightsShadow.emplace_back(shadow);
  const double start = Play(outro);
  // Writes the scene as five characters, three lights and then two shadows: "L-LS-" means that
  // lights 0 and 2 and shadow 0 are on. Comparing the whole string also catches an object that is
  // lit out of turn.
  const auto lit = [&] {
    std::string on;
    for (qe::GameObject* object : lights) on += object->ActiveSelf() ? "L" : "-";
    for (qe::GameObject* object : shadows) on += object->ActiveSelf() ? "S" : "-";
    return on;
  };
  // The test never switches these objects off itself, so it is the outro that has darkened them by
  // the time Play returns.
  EXPECT_EQ(lit(), "-----");
  RunUntil(start, 0.38);
  EXPECT_EQ(lit(), "-----");
  RunUntil(start, 0.42);
  EXPECT_EQ(lit(), "L--S-");
  RunUntil(start, 0.82);
  EXPECT_EQ(lit(), "L-LS-");  // window 2 has no shadow
  RunUntil(start, 0.98);
  EXPECT_EQ(lit(), "L-LS-");
  RunUntil(start, 1.02);
  EXPECT_EQ(lit(), "LLLSS");
}

TEST_F(ShapeOutroTest, CityTheRunnerRunsToTheLowerRightInThreePointFiveSeconds) {
  auto& outro = AddOutro<GameSortShapesCityOutro>();
  qe::SkeletonAnimation& runner = Actor("Runner", {"idle", "run"}, {-2, -3, 0});
  outro.skeleton = &runner;
  outro.soundAppear = AddClip("appear");
  const double start = Play(outro);
  EXPECT_TRUE(runner.GetGameObject().ActiveSelf());  // nothing is hidden in the city
  RunUntil(start, 0.42);
  EXPECT_EQ(Playing(runner), "run");
  EXPECT_TRUE(Sounding("appear"));
  // A run of 3.5 s that begins at 0.4 s ends at 3.9 s. At 3.88 the runner is still short of x
  // 15.5, and at 3.92 the whole position has to equal the target.
  RunUntil(start, 3.88);
  EXPECT_LT(runner.GetTransform().Position().x, 15.5f);
  RunUntil(start, 3.92);
  EXPECT_EQ(runner.GetTransform().Position(), (qe::Vec3{15.5f, -4.5f, 0}));
}

TEST_F(ShapeOutroTest, DesertThePinataSwaysTheHolesFadeAndItBurstsOnceUnderTheController) {
  auto& outro = AddOutro<GameSortShapesDesertOutro>();
  qe::GameObject& holder = *engine.CreateObject("Holder");
  qe::SkeletonAnimation& penata = Actor("Pinata", {"idle", "out"});
  penata.GetTransform().SetParent(&holder.GetTransform(), false);
  qe::GameObject& frame = Box("Frame", {-2, 1, 0}, {2, 2});
  outro.skeleton = &penata;
  outro.penataHolder = &holder;
  outro.slots = {&frame};
  outro.soundEnd = AddClip("burst");
  // The sway belongs to the outro's start, not to Play, so one frame is enough to set it going,
  // and the holder must be assigned before it. The angle goes from -1 to 1 in 3 s and is back at
  // -1 after 6 s.
  Frames(1);
  const double swaying = Now();
  EXPECT_NEAR(holder.GetTransform().LocalRotation(), -1, 0.02);
  RunUntil(swaying, 3);
  EXPECT_NEAR(holder.GetTransform().LocalRotation(), 1, 0.02);
  RunUntil(swaying, 6);
  EXPECT_NEAR(holder.GetTransform().LocalRotation(), -1, 0.02);

  const double start = Play(outro);
  RunUntil(start, 0.2);
  EXPECT_FLOAT_EQ(frame.GetComponent<qe::SpriteRenderer>()->color.a, 0);
  EXPECT_EQ(penata.GetTransform().Parent(), &holder.GetTransform());
  RunUntil(start, 0.42);
  // The pinata changes parent between 0.2 and 0.42 s. From then on it no longer hangs under the
  // swaying holder, so the sway does not turn it while it bursts.
  EXPECT_EQ(penata.GetTransform().Parent(), &controller.GetTransform());
  EXPECT_TRUE(Sounding("burst"));
  EXPECT_EQ(Playing(penata), "out");
  EXPECT_FALSE(penata.State().GetCurrent(1)->loop);  // once
}

// The landing place is given only by where the monkey stands in the scene, (-3, -2), so the leap
// has to start off to the right and end exactly there.
TEST_F(ShapeOutroTest, JungleTheMonkeyLeapsInFromTheRightBackToItsPlace) {
  auto& outro = AddOutro<GameSortShapesJungleOutro>();
  qe::SkeletonAnimation& monkey = Actor("Monkey", {"out"}, {-3, -2, 0});
  outro.skeleton = &monkey;
  outro.soundMonkey = AddClip("monkey");
  const double start = Play(outro);
  EXPECT_FALSE(monkey.GetGameObject().ActiveSelf());
  RunUntil(start, 0.42);
  EXPECT_TRUE(monkey.GetGameObject().ActiveSelf());
  // The leap starts at -3 + 0.7 * 17.8 = 9.46, so just after 0.4 s the monkey is still well right
  // of 0.
  EXPECT_GT(monkey.GetTransform().Position().x, 0);  // 0.7 of the screen width (17.8) to the right
  EXPECT_EQ(Playing(monkey), "out");
  EXPECT_TRUE(Sounding("monkey"));
  RunUntil(start, 1.0);
  EXPECT_GT(monkey.GetTransform().Position().y, -2);  // in the air
  RunUntil(start, 1.71);
  EXPECT_NEAR(monkey.GetTransform().Position().x, -3, 1e-4);
  EXPECT_NEAR(monkey.GetTransform().Position().y, -2, 1e-4);
}

TEST_F(ShapeOutroTest, SeaTheFishPopUpOneAfterTheOtherAndSwimAwayToTheirSides) {
  auto& outro = AddOutro<GameSortShapesSeaOutro>();
  qe::SkeletonAnimation& left = Actor("LeftFish", {"out"}, {-2, 0, 0});
  qe::SkeletonAnimation& right = Actor("RightFish", {"out"}, {2, 0, 0});
  outro.skeletonLeft = &left;
  outro.skeletonRight = &right;
  outro.soundAppear = AddClip("appear");
  const double start = Play(outro);
  RunUntil(start, 0.42);
  EXPECT_TRUE(left.GetGameObject().ActiveSelf());
  EXPECT_FALSE(right.GetGameObject().ActiveSelf());
  EXPECT_EQ(Playing(left), "out");
  EXPECT_FLOAT_EQ(left.GetTransform().Position().x, -2);  // growing first
  RunUntil(start, 1.22);
  EXPECT_TRUE(right.GetGameObject().ActiveSelf());
  EXPECT_LT(left.GetTransform().Position().x, -2);
  RunUntil(start, 3.1);
  EXPECT_FLOAT_EQ(left.GetTransform().Position().x, -14);
  EXPECT_LT(right.GetTransform().Position().x, 14);
  RunUntil(start, 4.4);
  EXPECT_FLOAT_EQ(right.GetTransform().Position().x, 14);
}

TEST_F(ShapeOutroTest, SpaceTheAstronautPopsUpAndTheRocketFliesToTheUpperLeft) {
  auto& outro = AddOutro<GameSortShapesSpaceOutro>();
  qe::SkeletonAnimation& astronaut = Actor("Astronaut", {"out"});
  qe::GameObject& rocket = *engine.CreateObject("Rocket");
  outro.skeleton = &astronaut;
  outro.rocket = &rocket;
  outro.soundAppear = AddClip("appear");
  const double start = Play(outro);
  EXPECT_FALSE(astronaut.GetGameObject().ActiveSelf());
  RunUntil(start, 0.42);
  EXPECT_TRUE(astronaut.GetGameObject().ActiveSelf());
  EXPECT_EQ(Playing(astronaut), "out");
  EXPECT_TRUE(Sounding("appear"));
  // The flight is due to end at 2.9 s: x is still right of -17 at 2.88, and at 2.92 the position
  // equals the target in full.
  RunUntil(start, 2.88);
  EXPECT_GT(rocket.GetTransform().Position().x, -17);
  RunUntil(start, 2.92);
  EXPECT_EQ(rocket.GetTransform().Position(), (qe::Vec3{-17, 12, 0}));
}

// The outro sits on a child of the actor it would hide. An inactive parent makes its children
// inactive as well, so hiding the monkey would stop the outro before its report at 1.6 s.
TEST_F(ShapeOutroTest, AnOutroOnTheActorItHidesIsNamedAtLoadAndStillFinishes) {
  qe::LogCapture log;
  qe::GameObject& monkey = *engine.CreateObject("Monkey");
  qe::GameObject& seat = *engine.CreateObject("Seat", &monkey.GetTransform());
  auto* skeleton = monkey.AddComponent<qe::SkeletonAnimation>();
  skeleton->SetSkeletonData(SkeletonWith({"out"}));
  seat.SetActive(false);  // as a scene is built: the fields are set before the outro wakes
  auto* outro = seat.AddComponent<GameSortShapesJungleOutro>();
  outro->gameController = &controller;
  outro->skeleton = skeleton;
  // Activation wakes the outro with its fields filled, and the log line is expected at once,
  // before another frame runs.
  seat.SetActive(true);
  EXPECT_TRUE(log.Contains("the outro on 'Monkey/Seat' hides 'Monkey', which holds the outro"));

  const double start = Play(*outro);
  EXPECT_TRUE(monkey.ActiveSelf());  // left in view, or the outro would stop with it
  RunUntil(start, 1.62);
  EXPECT_EQ(controller.outroFinished.size(), 1u);
}

}  // namespace
}  // namespace QuilloryApp::GameSortShapes::testing
