// The scene transition on the virtual clock: the cover's timings, the touches it swallows, the
// previous scene's name, the instance made on demand and the changes that can't happen.
#include "shell/scene_transition.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "audio/audio_fixture.h"
#include "engine/core/log.h"
#include "engine/document/document_scene_source.h"
#include "engine/document/engine_types.h"
#include "engine/input/input_system.h"
#include "engine/routine/start_routine.h"
#include "engine/scene/engine.h"
#include "engine/storage/temp_folder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_events.h"
#include "support/frame_stepping.h"

namespace StageUtils {
namespace {

// Counts the presses that reach it.
class TapCounter : public qe::Component, public qe::PointerDownHandler {
 public:
  // Static, because a scene change replaces the counters: presses on the old scene and on the new
  // one add up in one number, which the cases reset themselves.
  static inline int taps = 0;
  void OnPointerDown(const qe::PointerEventData& /*eventData*/) override { ++taps; }
};

// A component of the scene that starts a change, as a menu button would.
class Caller : public qe::Component {};

// A scene whose whole screen is a button that counts taps: on the canvas, or as a world item when
// the scene has no interface input.
std::string TapSceneDocument(bool withEventSystem) {
  const std::string camera = R"({"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]})";
  if (!withEventSystem)
    return R"({"format": 1, "objects": [)" + camera +
           R"(, {"name": "Item", "components": [{"type": "BoxCollider2D", "size": [40, 40]}, {"type": "TapCounter"}]}]})";
  // Anchors from 0 to 1 with a size delta of 0 stretch the button over the whole canvas, so a tap
  // in the middle hits it whenever nothing lies above.
  return R"({"format": 1, "objects": [)" + camera + R"(,
    {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Button", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Image"}, {"type": "TapCounter"}]}]}]})";
}

// Each case has its own folder of scene documents, registry and engine, and starts in scene A with
// an idle transition and a live caller. Time moves only when frames are run, so times can be
// compared almost exactly.
class SceneTransitionTest : public ::testing::Test, protected qe::testing::FrameStepping {
 protected:
  SceneTransitionTest() : FrameStepping(engine) {
    std::filesystem::create_directories(root / "scenes");
    for (const char* name : {"A", "B", "C"})
      qe::testing::WriteFile(root / "scenes" / (std::string(name) + ".json"), TapSceneDocument(true));
    qe::testing::WriteFile(root / "scenes" / "NoInput.json", TapSceneDocument(false));
    // The document exists and is well formed, but its component type is not registered. The scene
    // is therefore found by name and fails in the load itself, unlike a name that has no document.
    qe::testing::WriteFile(root / "scenes" / "Broken.json",
                           R"({"format": 1, "objects": [{"name": "X", "components": [{"type": "Unknown"}]}]})");
    qe::RegisterEngineTypes(registry);
    registry.Register<OriginColorToFade, SceneTransition>();
    registry.Register<TapCounter>("TapCounter");
    documents.AddAssetFolder(root.Path());
    // The temporary folder holds only scenes; the template the transition is made from comes out
    // of the project's own assets.
    documents.AddAssetFolder(std::filesystem::path(QUILLORY_SOURCE_DIR) / "assets");
    engine.SetSceneSource(&documents);
  }

  // Opens `scene` with a transition made from the template, and a caller in the scene.
  void Open(const std::string& scene) {
    ASSERT_TRUE(engine.LoadScene(scene));
    // The first read makes the instance and later ones return the same, since it outlives scene
    // loads. The caller is made anew on each call because it belongs to the scene.
    transition = SceneTransition::_instance();
    ASSERT_NE(transition, nullptr);
    caller = engine.CreateObject("Menu")->AddComponent<Caller>();
    engine.RunFrame();
    TapCounter::taps = 0;
  }
  void SetUp() override { Open("A"); }

 public:  // the cases below name these two by member pointer
  // The two faded changes to `scene` with duration 1.
  void StartAsyncChange(const std::string& scene, std::optional<qe::Color> color = std::nullopt) {
    // The routine runs on the caller, so it ends if the caller is switched off before the change
    // has been handed over. After a change that replaced the scene, the caller is gone, and this
    // may not be used again until Open has made another.
    qe::StartRoutine(*caller, transition->LoadSceneAsyncWithTransition(scene, 1, color));
  }
  // Needs only the transition, so it also works after a scene change. Calls through a member
  // pointer don't get the default colour, which is why the cases pass std::nullopt themselves.
  void StartTweenChange(const std::string& scene, std::optional<qe::Color> color = std::nullopt) {
    transition->LoadSceneWithTransition(scene, false, 1, color);
  }
  using Start = void (SceneTransitionTest::*)(const std::string&, std::optional<qe::Color>);

 protected:
  qe::Image& Cover() const { return *transition->imageForTransition(); }
  float Alpha() const { return Cover().color.a; }
  bool Catching() const { return Cover().raycastTarget; }
  std::string GetScene() { return engine.ActiveScene().Name(); }
  double Now() const { return engine.Time().time; }
  // Only queues the press and the release; they are handled in the next frame, so a caller must
  // run one before reading the count.
  void TapTheMiddle() {
    auto& input = engine.System<qe::InputSystem>();
    input.InjectPointerDown({960, 540});
    input.InjectPointerUp({960, 540});
  }
  // Runs frames until the cover is clear and catches nothing, for at most `limit` seconds.
  void RunUntilUncovered(double limit = 3.4) {
    // Both conditions are needed: at the start of a change the cover already catches touches while
    // its alpha is still 0, and alpha alone would end the wait before anything had happened.
    TimeWhen([&] { return !Catching() && Alpha() <= 0; }, limit);
  }

  StageUtils::SoundManager::Audio::testing::CleanAudioStatics clean;
  qe::testing::TempFolder root;
  qe::ComponentRegistry registry;
  qe::DocumentSceneSource documents{registry};
  // Declared after the document source it points to, and that after the registry it refers to, so
  // that destruction in reverse order takes the engine first.
  qe::Engine engine;
  SceneTransition* transition = nullptr;
  Caller* caller = nullptr;
};

TEST_F(SceneTransitionTest, AOneSecondChangeCoversInHalfASecondAndClearsHalfASecondAfterTheLoad) {
  // The order matters. The asynchronous start needs the caller, which goes away with scene A; the
  // second pass, back from B to A, uses only the transition.
  for (Start start : {&SceneTransitionTest::StartAsyncChange, &SceneTransitionTest::StartTweenChange}) {
    const double requested = Now();
    (this->*start)(GetScene() == "A" ? "B" : "A", std::nullopt);
    const std::string from = GetScene();
    // A negative value means not seen yet; each moment is recorded once, at the first frame that
    // shows it.
    double covered = -1, loaded = -1, cleared = -1;
    for (int frame = 0; frame < 120 && cleared < 0; ++frame) {
      engine.RunFrame();
      if (covered < 0 && Alpha() == 1) covered = Now();
      if (loaded < 0 && GetScene() != from) {
        loaded = Now();
        EXPECT_EQ(Alpha(), 1) << "the new scene loads under the full cover";
      }
      // Alpha is 0 before the cover comes in as well, so a clear screen counts only after the
      // load.
      if (loaded >= 0 && Alpha() == 0) cleared = Now();
      if (cleared < 0) {
        EXPECT_TRUE(Catching());
      }
    }
    EXPECT_NEAR(covered - requested, 0.5, 1e-6);
    EXPECT_GE(loaded, covered);
    // Two frames of 1/60 s, about 0.033 s, are allowed between the full cover and the new scene.
    // With half a second on either side, the change ends after some 62 of the loop's 120 frames.
    EXPECT_LE(loaded - covered, 2 / 60.0 + 1e-6) << "loaded as soon as the screen is covered";
    EXPECT_NEAR(cleared - loaded, 0.5, 1e-6);
    // The cover may still catch touches in the frame where its alpha reaches 0, so the release is
    // checked one frame later.
    engine.RunFrame();
    EXPECT_FALSE(Catching());
    EXPECT_EQ(Cover().color, (qe::Color{1, 1, 1, 0}));
  }
}

TEST_F(SceneTransitionTest, TheAsynchronousChangeLogsItsFadeOut) {
  // Opened after SetUp, so lines from making the transition are not in it and the comparison can
  // demand exactly these two.
  qe::LogCapture log;
  StartAsyncChange("B");
  RunUntilUncovered();
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"fading out white", "faded out"}));
}

TEST_F(SceneTransitionTest, TouchesReachNothingBelowTheCoverForTheWholeChange) {
  struct Case {
    std::string from;
    Start start;
  };
  for (const Case& c :
       {Case{"A", &SceneTransitionTest::StartAsyncChange}, Case{"A", &SceneTransitionTest::StartTweenChange},
        Case{"NoInput", &SceneTransitionTest::StartAsyncChange},
        Case{"NoInput", &SceneTransitionTest::StartTweenChange}}) {
    Open(c.from);
    // Proves that a tap does reach the button from this scene; without it, a count of 0 during the
    // change would show nothing.
    TapTheMiddle();
    engine.RunFrame();
    ASSERT_EQ(TapCounter::taps, 1) << "the scene's button answers before the change";
    TapCounter::taps = 0;

    (this->*c.start)(c.from == "NoInput" ? "NoInput" : "B", std::nullopt);
    // A tap goes in before each frame, the first one included, so a gap of a single frame in the
    // cover's hold on touches would raise the count. The 200 frames only keep a cover that never
    // clears from hanging the case.
    for (int frame = 0; frame < 200 && (Catching() || Alpha() > 0); ++frame) {
      TapTheMiddle();
      engine.RunFrame();
    }
    EXPECT_EQ(TapCounter::taps, 0) << "from " << c.from;
    TapTheMiddle();
    engine.RunFrame();
    EXPECT_EQ(TapCounter::taps, 1) << "from " << c.from << ": the new scene answers after the change";
  }
}

TEST_F(SceneTransitionTest, AGivenColourStillStartsFromTransparent) {
  for (Start start : {&SceneTransitionTest::StartAsyncChange, &SceneTransitionTest::StartTweenChange}) {
    (this->*start)(GetScene() == "A" ? "B" : "A", qe::Color::Black());
    // Read before any frame has run: the start itself must already have set the given colour with
    // an alpha of 0, or the old white would show for a frame.
    EXPECT_EQ(Cover().color, (qe::Color{0, 0, 0, 0}));
    // 15 frames are 0.25 s, half of the half second the cover takes to come in, so alpha must lie
    // strictly between 0 and 1.
    engine.RunFrames(15);
    EXPECT_EQ(Cover().color.r, 0);
    EXPECT_GT(Alpha(), 0);
    EXPECT_LT(Alpha(), 1);
    RunUntilUncovered();
  }
}

TEST_F(SceneTransitionTest, ATransparentChangeNeverCoversTheScreenButStillLoads) {
  transition->LoadSceneWithTransition("B", true, 1);
  // Reading the clock after the call gives the same time as before it, as only frames move it.
  const double requested = Now();
  double loaded = -1;
  // 90 frames are 1.5 s, past the end of the one-second change, so a cover that showed up late
  // would be caught too.
  for (int frame = 0; frame < 90; ++frame) {
    engine.RunFrame();
    EXPECT_EQ(Alpha(), 0);
    if (loaded < 0 && GetScene() == "B") loaded = Now();
  }
  EXPECT_NEAR(loaded - requested, 0.5, 1e-6);
  EXPECT_FALSE(Catching());
}

TEST_F(SceneTransitionTest, ThePreviousSceneIsTheOneTheLastChangeLeft) {
  // Before any change the name is already that of the scene the transition was made in, not empty.
  EXPECT_EQ(transition->previouSceneName, "A");
  StartAsyncChange("B");
  RunUntilUncovered();
  ASSERT_EQ(GetScene(), "B");
  EXPECT_EQ(transition->previouSceneName, "A");

  // The argument is the very field this change rewrites: it must open "A" although the field says
  // "B" afterwards.
  transition->LoadSceneWithTransition(transition->previouSceneName, false, 1);  // back, as the shelf does
  RunUntilUncovered();
  EXPECT_EQ(GetScene(), "A");
  EXPECT_EQ(transition->previouSceneName, "B");

  transition->LoadScene("C");
  EXPECT_EQ(transition->previouSceneName, "A");
  EXPECT_EQ(GetScene(), "C");  // between frames the load is at once
  EXPECT_FALSE(Catching());
}

TEST_F(SceneTransitionTest, TheTransitionIsKeptAcrossLoads) {
  StartAsyncChange("B");
  RunUntilUncovered();
  EXPECT_EQ(SceneTransition::_instance(), transition);
  // Living in the persistent scene is what keeps the instance, and the pointer the fixture holds,
  // through loads.
  EXPECT_EQ(&transition->GetGameObject().GetScene(), &engine.PersistentScene());
  EXPECT_EQ(engine.Find(SceneTransition::kObjectName), &transition->GetGameObject());
}

TEST_F(SceneTransitionTest, AChangeToASceneThatDoesNotExistLogsOneLineAndChangesNothing) {
  // The four ways to ask for a change. The last one runs its routine on the transition itself and
  // not on the caller.
  const std::vector<std::function<void()>> changes = {
      [&] { StartAsyncChange("Nowhere"); },
      [&] { StartTweenChange("Nowhere"); },
      [&] { transition->LoadScene("Nowhere"); },
      [&] { qe::StartRoutine(*transition, transition->LoadSceneAsync("Nowhere", 1)); },
  };
  for (const auto& change : changes) {
    // A new capture for each way, so the single line expected below belongs to this change alone.
    qe::LogCapture log;
    change();
    // Runs past the whole duration of 1 s, so neither a late cover nor a late second log line goes
    // unseen.
    for (int frame = 0; frame < 90; ++frame) {
      engine.RunFrame();
      EXPECT_EQ(Alpha(), 0);
      EXPECT_FALSE(Catching());
    }
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines().front(), "Scene transition: there is no scene named 'Nowhere'; 'A' goes on");
    EXPECT_EQ(GetScene(), "A");
    EXPECT_EQ(transition->previouSceneName, "A");
  }
  TapTheMiddle();
  engine.RunFrame();
  EXPECT_EQ(TapCounter::taps, 1);
}

TEST_F(SceneTransitionTest, ASceneThatFailsToLoadLeavesTheCurrentOneAndUncovers) {
  for (Start start : {&SceneTransitionTest::StartAsyncChange, &SceneTransitionTest::StartTweenChange}) {
    qe::LogCapture log;
    (this->*start)("Broken", std::nullopt);
    RunUntilUncovered();
    EXPECT_TRUE(log.Contains("Scene 'Broken' couldn't be loaded"));
    EXPECT_EQ(GetScene(), "A");
    EXPECT_EQ(Alpha(), 0);
    // Reset in each pass, because the tap of the first one has already been counted.
    TapCounter::taps = 0;
    TapTheMiddle();
    engine.RunFrame();
    EXPECT_EQ(TapCounter::taps, 1);
  }
}

TEST_F(SceneTransitionTest, TheCoverGoesAwayWhenTheCallerStopsBeforeHandingOver) {
  StartAsyncChange("B");
  // 12 frames are 0.2 s: the cover is partly in, but the load, due at 0.5 s, has not begun, so the
  // change still hangs on the caller's routine.
  engine.RunFrames(12);
  ASSERT_GT(Alpha(), 0);
  caller->GetGameObject().SetActive(false);  // its routines end with it
  RunUntilUncovered(1);
  EXPECT_EQ(Alpha(), 0);
  EXPECT_FALSE(Catching());
  // Runs well past the moment at which B would have loaded, to show that the change was dropped
  // and not merely delayed.
  engine.RunFor(1);
  EXPECT_EQ(GetScene(), "A");
  TapTheMiddle();
  engine.RunFrame();
  EXPECT_EQ(TapCounter::taps, 1);
}

// Loads scene A without touching the instance, so a case can watch it being made. `transition` and
// `caller` stay null here: Cover, Alpha, Catching and the two start helpers must not be used.
class SceneTransitionInstanceTest : public SceneTransitionTest {
 protected:
  void SetUp() override { ASSERT_TRUE(engine.LoadScene("A")); }
};

TEST_F(SceneTransitionInstanceTest, ReadingTheInstanceWhereThereIsNoneMakesOneFromTheTemplate) {
  ASSERT_EQ(engine.Find(SceneTransition::kObjectName), nullptr);
  SceneTransition* made = SceneTransition::_instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(SceneTransition::_instance(), made);
  qe::GameObject& object = made->GetGameObject();
  EXPECT_EQ(object.Name(), "[Scene Transition Controller]");
  EXPECT_EQ(&object.GetScene(), &engine.PersistentScene());
  EXPECT_EQ(object.GetComponent<qe::Canvas>()->sortingOrder, 9999);
  ASSERT_NE(made->imageForTransition(), nullptr);
  EXPECT_EQ(made->imageForTransition()->color, (qe::Color{1, 1, 1, 0}));
  EXPECT_FALSE(made->imageForTransition()->raycastTarget);
  // Scene A brings an event system of its own, and the instance's stays off beside it.
  EXPECT_FALSE(object.GetComponent<qe::EventSystem>()->Enabled());
  EXPECT_EQ(made->previouSceneName, "A");

  // With the object destroyed, the next read must make a new instance and not hand back the old
  // pointer; the count of 1 shows that the two don't exist side by side.
  engine.Destroy(&object);
  SceneTransition* again = SceneTransition::_instance();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(&again->GetGameObject(), nullptr);
  EXPECT_EQ(engine.FindObjectsOfType<SceneTransition>().size(), 1u);
}

TEST_F(SceneTransitionInstanceTest, AnInstanceMadeOnDemandCarriesAnImmediateLoadInTheSameFrame) {
  struct Starter : qe::Component {
    void Update() override {
      if (started) return;
      // Set before the load, which takes away the scene this component lives in, so that no member
      // is touched afterwards.
      started = true;
      SceneTransition::_instance()->LoadScene("B");
    }
    bool started = false;
  };
  engine.CreateObject("starter")->AddComponent<Starter>();
  // A single frame has to be enough for the instance to be made from inside an update and for B to
  // be loaded.
  engine.RunFrame();
  EXPECT_EQ(GetScene(), "B");
  ASSERT_NE(SceneTransition::_instance(), nullptr);
  EXPECT_EQ(SceneTransition::_instance()->previouSceneName, "A");
  EXPECT_EQ(engine.FindObjectsOfType<SceneTransition>().size(), 1u);
}

TEST_F(SceneTransitionInstanceTest, TheIdleCoverTakesTheOriginColour) {
  struct Case {
    OriginColorToFade origin;
    qe::Color expected;
  };
  // Black and White give their colour with an alpha of 0, while Custom is taken as it stands, with
  // its alpha of 0.5.
  for (const Case& c : {Case{OriginColorToFade::Black, {0, 0, 0, 0}}, Case{OriginColorToFade::White, {1, 1, 1, 0}},
                        Case{OriginColorToFade::Custom, {0.2f, 0.4f, 0.6f, 0.5f}}}) {
    qe::GameObject* canvas = engine.CreateObject("canvas");
    // Inactive while it is put together: the component must find its image and its origin settings
    // in place when SetActive(true) wakes it, or the cover would take its colour from the
    // defaults.
    canvas->SetActive(false);
    qe::GameObject* image = engine.CreateObject("Image", &canvas->GetTransform());
    image->AddComponent<qe::Image>();
    auto* made = canvas->AddComponent<SceneTransition>();
    made->originColorToFade = c.origin;
    // Set in all three cases, so the first two also show that it is ignored unless the origin is
    // Custom.
    made->originColor = {0.2f, 0.4f, 0.6f, 0.5f};
    canvas->SetActive(true);
    EXPECT_EQ(made->imageForTransition()->color, c.expected);
    // Removed before the next pass, so that each transition is tested with no other one around.
    engine.Destroy(canvas);
  }
}

TEST(SceneTransitionTemplateTest, WithoutSceneDocumentsThereIsNoInstanceButALogLine) {
  StageUtils::SoundManager::Audio::testing::CleanAudioStatics clean;
  // This engine gets no scene source, so the template can't be found; the read must then return
  // null and log the reason.
  qe::Engine engine;
  qe::LogCapture log;
  EXPECT_EQ(SceneTransition::_instance(), nullptr);
  EXPECT_TRUE(log.Contains("the template 'SceneTransitionCanvas' couldn't be made"));
}

}  // namespace
}  // namespace StageUtils
