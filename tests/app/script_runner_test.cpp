// The script runner on the fixture scenes: waits on the virtual clock, touches at world objects and
// interface elements that the scenes see as pointer events, the back key, pausing, expectations of
// scene, log and preferences, the parental gate passed by its shown sum, and the failures that name
// the line and what was seen.
#include "app/script/script_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "app/game_services.h"
#include "app/script/script_parser.h"
#include "app/script/script_run.h"
#include "engine/core/random.h"
#include "engine/document/prefab.h"
#include "engine/input/input_system.h"
#include "engine/scene/engine.h"
#include "engine/storage/preferences.h"
#include "engine/storage/temp_folder.h"
#include "fixtures/fixtures.h"
#include "fixtures/script_fixtures.h"
#include "parents/gate/parental_gate_math.h"
#include "support/chosen_data_folder.h"

namespace quillory {
namespace {

// 3600 frames, a minute at 60 frames a second. It turns a script that never ends into a failed
// test instead of a hang, and leaves ample room for the 5 s that pass-gate may wait.
constexpr int kFrameLimit = 60 * 60;

// Holds an engine with the fixture scenes added and a data folder of its own, so preferences
// written by one test are not found by the next.
class ScriptRunnerTest : public ::testing::Test {
 protected:
  // The fixture scenes have to be added before the first load of one by name. The constructor body
  // is early enough, as it runs once all members are built.
  ScriptRunnerTest() { AddFixtures(services); }

  // Starts "FixtureScriptStart" and runs `script` to its end. Fails the test when it never ends.
  ScriptEnd Run(const std::string& script, ScriptRunner::SaveScreenshot save = {}) {
    // A function that returns a value cannot use the ASSERT macros, which return nothing, so
    // EXPECT is used here and for the scene.
    auto commands = ParseScript(script);
    EXPECT_TRUE(commands) << commands.Message();
    ScriptRunner runner(engine, std::move(*commands), std::move(save));
    EXPECT_TRUE(engine.LoadScene("FixtureScriptStart"));
    return RunToTheEnd(runner);
  }
  // Steps the runner before each frame and stops at the first step that reports an end. No frame
  // follows the end, so the tests see the engine just as the last command left it.
  ScriptEnd RunToTheEnd(ScriptRunner& runner) {
    for (int frame = 0; frame < kFrameLimit; ++frame) {
      if (auto end = runner.Step()) return *end;
      engine.RunFrame();
    }
    // ADD_FAILURE marks the test as failed but does not return, so an empty end has to be handed
    // back for the caller to go on with.
    ADD_FAILURE() << "the script did not end";
    return {};
  }

  // The order of these members matters: they are built from top to bottom and destroyed in
  // reverse. The folder exists before it is chosen as the data folder, that choice is made before
  // the engine is built, and the services, which refer to the engine, go first.
  qe::testing::TempFolder folder;
  qe::testing::ChosenDataFolder chosen{folder.Path()};
  qe::Engine engine;
  GameServices services{engine, std::filesystem::path(QUILLORY_SOURCE_DIR) / "assets", DefaultSoundsFolder()};
};

// 1.5 s is 90 frames at 60 a second. The tolerance of one frame also shows that "wait 0" adds next
// to nothing.
TEST_F(ScriptRunnerTest, WaitsOnTheVirtualClock) {
  const ScriptEnd end = Run("wait 1.5\nwait 0");

  // The message after << is evaluated only when the check fails, that is only when there is a
  // failure to dereference. The other tests rely on this too.
  EXPECT_FALSE(end.failure) << *end.failure;
  EXPECT_NEAR(engine.Time().unscaledTime, 1.5, 1.0 / 60);
}

// The ball is tapped twice to show that each tap is a press and release of its own: one merged
// touch would leave the count at 1. The scene check before the button shows that the ball's taps
// load nothing, so the new scene comes from the button.
TEST_F(ScriptRunnerTest, TapsWorldObjectsAndInterfaceElementsAndWaitsForTheSceneTheyLoad) {
  const ScriptEnd end =
      Run("tap Ball\n"
          "tap Ball\n"
          "expect-log tapped Ball\n"
          "expect-pref int fixture.ball-taps 2\n"
          "expect-scene FixtureScriptStart\n"
          "tap Canvas/Panel/NextButton\n"
          "wait-scene FixtureScriptGate 2\n"
          "expect-scene FixtureScriptGate\n");

  EXPECT_FALSE(end.failure) << *end.failure;
  EXPECT_EQ(engine.ActiveScene().Name(), "FixtureScriptGate");
}

// A press holds across commands until its release, and the two at one object also make a tap. The
// drag has to carry the block to the goal's x of 3, which is checked in the log and then on the
// object itself.
TEST_F(ScriptRunnerTest, PressesReleasesAndDragsAtObjects) {
  const ScriptEnd end =
      Run("press Ball\n"
          "wait 0.2\n"
          "expect-log pressed Ball\n"
          "release Ball\n"
          "expect-log released Ball\n"
          "expect-log tapped Ball\n"
          "drag Block Goal\n"
          "expect-log moved to 3.0\n");

  EXPECT_FALSE(end.failure) << *end.failure;
  EXPECT_NEAR(engine.Find("Block")->GetTransform().Position().x, 3, 0.01);
}

// The script has to go on while the app is paused, or the "resume" line would never be reached.
TEST_F(ScriptRunnerTest, PressesTheBackKeyAndPausesAndResumesTheApp) {
  const ScriptEnd end =
      Run("back\n"
          "expect-log back key\n"
          "pause\n"
          "expect-log paused\n"
          "resume\n"
          "expect-log resumed\n");

  EXPECT_FALSE(end.failure) << *end.failure;
  EXPECT_FALSE(engine.ApplicationPaused());
}

TEST_F(ScriptRunnerTest, SwipesAcrossTheScreenCentreInTheNamedDirection) {
  std::vector<qe::PointerEventData> seen;
  // The scene is loaded by hand and not through Run, because the listener needs an object of the
  // scene as its owner before the first command runs.
  ASSERT_TRUE(engine.LoadScene("FixtureScriptStart"));
  auto commands = ParseScript("swipe left\nswipe right");
  ASSERT_TRUE(commands);
  ScriptRunner runner(engine, std::move(*commands), {});
  auto* owner = engine.Find("Block")->GetComponent<FixtureAppProbe>();
  // The listener holds `seen` by reference, so frames may run only while this test body does.
  engine.System<qe::InputSystem>().ListenToPointer(*owner, [&](const qe::PointerEventData& e) { seen.push_back(e); });
  // An end of any kind stops the loop. If the limit is reached instead, the counts below do not
  // match.
  for (int frame = 0; frame < kFrameLimit && !runner.Step(); ++frame) engine.RunFrame();

  // Only the two ends of each swipe are compared; other pointer events, such as moves, are left
  // out.
  std::vector<qe::PointerEventData> presses, releases;
  for (const auto& e : seen) {
    if (e.type == qe::PointerEventType::Down) presses.push_back(e);
    if (e.type == qe::PointerEventType::Up) releases.push_back(e);
  }
  // The elements are read by index below, so the counts have to be right first.
  ASSERT_EQ(presses.size(), 2u);
  ASSERT_EQ(releases.size(), 2u);
  const float centre = engine.Screen().width / 2.0f;
  // A swipe covers a fifth of the screen's height, half of it on each side of the centre, whatever
  // the width. On a 1920 by 1080 screen the centre is 960 and the half is 108, so a left swipe
  // goes from 1068 to 852.
  const float half = 0.1f * static_cast<float>(engine.Screen().height);
  EXPECT_FLOAT_EQ(presses[0].position.x, centre + half);   // left: from the right of the centre...
  EXPECT_FLOAT_EQ(releases[0].position.x, centre - half);  // ...to its left
  EXPECT_FLOAT_EQ(presses[1].position.x, centre - half);
  EXPECT_FLOAT_EQ(releases[1].position.x, centre + half);
  EXPECT_FLOAT_EQ(presses[0].position.y, engine.Screen().height / 2.0f);
}

TEST_F(ScriptRunnerTest, PassesTheGateByTappingTheShownSum) {
  // The generator is seeded before the gate is reached, so each round repeats exactly and a
  // failure can be traced by its seed. Several seeds keep the test from resting on one lucky sum.
  for (const std::uint64_t seed : {1u, 2u, 3u}) {
    qe::Random::Seed(seed);
    const ScriptEnd end =
        Run("tap Canvas/Panel/NextButton\n"
            "wait-scene FixtureScriptGate 2\n"
            "pass-gate\n"
            "expect-log fixture gate: passed\n"
            "expect-scene ParentalPage\n");

    EXPECT_FALSE(end.failure) << "seed " << seed << ": " << *end.failure;
  }
}

// The same command against the game's own gate prefab, which is put into the start scene by hand
// and reports its outcome through two callbacks.
TEST_F(ScriptRunnerTest, PassesTheGameGateByItsShownSum) {
  for (const std::uint64_t seed : {1u, 2u, 3u, 4u}) {
    qe::Random::Seed(seed);
    ASSERT_TRUE(engine.LoadScene("FixtureScriptStart"));
    auto gatePrefab = services.Documents().LoadPrefab(ParentalGateMathUtils::ParentalGateMath::kPrefabName);
    ASSERT_TRUE(gatePrefab) << gatePrefab.Message();
    qe::GameObject* gate = qe::Instantiate(*gatePrefab, engine.ActiveScene());
    int passed = 0, refused = 0;
    engine.RunFrame();  // the gate wakes and parks its panel, as it is when a scene holds it
    // The callbacks count instead of setting a flag, so a gate that answered twice would be
    // noticed. They refer to this round's counters.
    gate->GetComponent<ParentalGateMathUtils::ParentalGateMath>()->ShowPopup([&] { ++passed; }, [&] { ++refused; },
                                                                             true);
    // RunToTheEnd stops with the script's last command. The wait keeps frames running for another
    // 1.5 s, so an answer that comes late, or a second one, is still counted.
    auto commands = ParseScript("pass-gate\nwait 1.5");
    ASSERT_TRUE(commands);
    ScriptRunner runner(engine, std::move(*commands), {});

    const ScriptEnd end = RunToTheEnd(runner);

    EXPECT_FALSE(end.failure) << "seed " << seed << ": " << *end.failure;
    EXPECT_EQ(passed, 1) << "seed " << seed;
    EXPECT_EQ(refused, 0) << "seed " << seed;
    // The gate's callbacks refer to counters that end with this round, so it is destroyed here.
    // The frame after it lets the engine catch up before the next seed loads the scene again.
    engine.Destroy(gate);
    engine.RunFrame();
  }
}

// The runner writes no picture itself: it hands the path, just as the script spells it, to this
// function and takes true as success. Run without such a function makes the command fail, which is
// the screenshot case among the failures below.
TEST_F(ScriptRunnerTest, WritesPicturesThroughItsScreenshotFunction) {
  std::vector<std::filesystem::path> written;
  const ScriptEnd end = Run("wait 0.1\nscreenshot shots/start.png", [&](const std::filesystem::path& file) {
    written.push_back(file);
    return true;
  });

  EXPECT_FALSE(end.failure) << *end.failure;
  EXPECT_EQ(written, std::vector<std::filesystem::path>{"shots/start.png"});
}

// A script that parses but fails while it runs.
struct FailingScript {
  const char* script;
  const char* failure;  // the whole text of the failure
};

void PrintTo(const FailingScript& script, std::ostream* out) { *out << script.script; }

// TestWithParam would bring in a second ::testing::Test base beside the one in ScriptRunnerTest,
// so only the parameter interface is added.
class ScriptFailureTest : public ScriptRunnerTest, public ::testing::WithParamInterface<FailingScript> {};

// The whole text is compared, so the cases fix the line number, the source line, the complaint and
// the scene named at the end.
TEST_P(ScriptFailureTest, NamesTheLineAndWhatWasSeen) {
  const ScriptEnd end = Run(GetParam().script);

  ASSERT_TRUE(end.failure);
  EXPECT_EQ(*end.failure, GetParam().failure);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ScriptFailureTest,
    ::testing::Values(
        FailingScript{"wait 0.1\nexpect-scene Gallery",
                      "line 2: expect-scene Gallery\n"
                      "  the scene is not 'Gallery' (the scene is 'FixtureScriptStart')"},
        FailingScript{"tap Ball\n# two taps?\nexpect-pref int fixture.ball-taps 2",
                      "line 3: expect-pref int fixture.ball-taps 2\n"
                      "  the preference 'fixture.ball-taps' holds 1 (int) (the scene is 'FixtureScriptStart')"},
        FailingScript{"tap Ball\nexpect-pref text fixture.ball-taps 1",
                      "line 2: expect-pref text fixture.ball-taps 1\n"
                      "  the preference 'fixture.ball-taps' holds 1 (int) (the scene is 'FixtureScriptStart')"},
        FailingScript{"expect-pref float fixture.volume 0.5",
                      "line 1: expect-pref float fixture.volume 0.5\n"
                      "  the preference 'fixture.volume' holds nothing (the scene is 'FixtureScriptStart')"},
        FailingScript{"tap Ball\nexpect-log tapped Block",
                      "line 2: expect-log tapped Block\n"
                      "  no line logged since the script started holds 'tapped Block'; the last lines:\n"
                      "    pressed Ball\n    released Ball\n    tapped Ball (the scene is 'FixtureScriptStart')"},
        FailingScript{"wait 0.1\ntap Canvas/Panel/Next",
                      "line 2: tap Canvas/Panel/Next\n"
                      "  there is no object 'Canvas/Panel/Next'; 'Canvas/Panel' holds: NextButton, Hidden "
                      "(the scene is 'FixtureScriptStart')"},
        FailingScript{"tap Canvas/Panel/Hidden",
                      "line 1: tap Canvas/Panel/Hidden\n"
                      "  the object 'Canvas/Panel/Hidden' is inactive (the scene is 'FixtureScriptStart')"},
        FailingScript{"drag Block Marker/Tip",
                      "line 1: drag Block Marker/Tip\n"
                      "  there is no object 'Marker/Tip'; 'Marker' holds: nothing (the scene is 'FixtureScriptStart')"},
        FailingScript{"tap Marker",
                      "line 1: tap Marker\n"
                      "  the object 'Marker' has neither a collider nor a rectangle to touch "
                      "(the scene is 'FixtureScriptStart')"},
        FailingScript{"wait-scene FixtureScriptGate 0.5",
                      "line 1: wait-scene FixtureScriptGate 0.5\n"
                      "  no scene 'FixtureScriptGate' came within the limit (the scene is 'FixtureScriptStart')"},
        FailingScript{"pass-gate",
                      "line 1: pass-gate\n"
                      "  no parental gate stood still on the screen within 5 s; no parental gate is there (no keys "
                      "named 0 to 9 side by side) (the scene is 'FixtureScriptStart')"},
        FailingScript{"screenshot start.png",
                      "line 1: screenshot start.png\n"
                      "  the picture could not be written to 'start.png' (the scene is 'FixtureScriptStart')"}));

// The text is searched and not compared whole, so only the first part of the list is fixed here;
// roots may follow after Canvas.
TEST_F(ScriptRunnerTest, ANotFoundRootListsTheRootsOfBothScenes) {
  const ScriptEnd end = Run("tap Nowhere/Ball");

  ASSERT_TRUE(end.failure);
  EXPECT_NE(end.failure->find("there is no object 'Nowhere/Ball'; the roots are: Main Camera, EventSystem, Ball, "
                              "Block, Marker, Goal, Canvas"),
            std::string::npos)
      << *end.failure;
}

// GetInt gives 0 for a key that was never written. The second line would have made it 1, so 0
// shows that it never ran.
TEST_F(ScriptRunnerTest, StopsAtTheFirstFailedLine) {
  const ScriptEnd end = Run("expect-scene Nowhere\ntap Ball");

  ASSERT_TRUE(end.failure);
  EXPECT_EQ(engine.System<qe::Preferences>().GetInt("fixture.ball-taps"), 0);
}

TEST_F(ScriptRunnerTest, EndsWithoutFailureWhenTheAppQuitsAndLeavesThePreferencesSaved) {
  // Neither line may finish: the wait outlasts the quit by far, and the expectation after it would
  // fail if it were reached.
  auto commands = ParseScript("wait 30\nexpect-scene Nowhere");
  ASSERT_TRUE(commands);
  ScriptRunner runner(engine, std::move(*commands), {});
  ASSERT_TRUE(engine.LoadScene("FixtureQuit"));

  // 0 is the result of a run without failure, so quitting early counts as a good end.
  EXPECT_EQ(RunScript(engine, runner, "quit.script", {}), 0);

  EXPECT_TRUE(engine.QuitRequested());
  // Under a second of the 30 has passed, so the quit cut the wait short.
  EXPECT_LT(engine.Time().unscaledTime, 1);
  // A new Preferences object reads the folder afresh, so the key must have been saved to disk and
  // not just held in the engine's memory.
  EXPECT_TRUE(qe::Preferences(folder.Path()).HasKey("fixture-quit"));
}

}  // namespace
}  // namespace quillory
