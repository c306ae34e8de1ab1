// The back key on the virtual clock: at most one event per 0.6 s of frame time, counted from the
// handler's creation and from the last press that counted; only with interface input on and no
// scene change covering the screen; subscribers called in order and never after they are destroyed.
#include "shell/back/escape_button_click_handler.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "back_key_fixture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "shell/scene_transition.h"

namespace Zarvino::stage_utils::testing {
namespace {

using BackButton::EscapeButtonClickHandler;

// Does nothing itself: it gives a callback an owner whose destruction must end the subscription.
class Subscriber : public qe::Component {};

class EscapeButtonClickHandlerTest : public BackKeyFixture {
 protected:
  // The recorder subscribes in its Awake, so its place among the subscribers is the moment of this
  // call.
  BackKeyRecorder& NewRecorder(const std::string& name = "Menu") {
    return *engine.CreateObject(name)->AddComponent<BackKeyRecorder>();
  }
};

// One row of the timing test. The moments are seconds after the handler's creation and must
// ascend, because PressAt only runs the clock forward; `raised` is how many of the presses must
// reach the recorder.
struct PressCase {
  const char* what;
  std::vector<double> pressesAfterCreation;
  std::size_t raised;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its sentence
// instead of dumping its bytes.
void PrintTo(const PressCase& c, std::ostream* out) { *out << c.what; }

class BackPressTiming : public EscapeButtonClickHandlerTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(BackPressTiming, RaisesAtMostOncePerSixTenthsOfASecond) {
  CreateHandler();
  BackKeyRecorder& recorder = NewRecorder();
  for (double at : GetParam().pressesAfterCreation) PressAt(at);
  EXPECT_EQ(recorder.heard.size(), GetParam().raised);
}

// The last two rows tell a limit counted from the last press that counted from one counted from
// any press. With {0.7, 1.0, 1.35} the third press comes 0.65 s after the first and counts; had
// the ignored press at 1.0 restarted the wait, only 0.35 s would have passed and one event would
// be raised. Likewise 0.65 s counts from creation, not from the ignored press at 0.3 s.
INSTANTIATE_TEST_SUITE_P(
    Cases, BackPressTiming,
    ::testing::Values(PressCase{"the first press within 0.6 s of creation is ignored", {0.3}, 0},
                      PressCase{"a press 0.7 s after creation counts", {0.7}, 1},
                      PressCase{"two presses 0.3 s apart raise once", {0.7, 1.0}, 1},
                      PressCase{"two presses 0.7 s apart raise twice", {0.7, 1.4}, 2},
                      PressCase{"an ignored press does not restart the 0.6 s", {0.7, 1.0, 1.35}, 2},
                      PressCase{"an early press does not delay the first one that counts", {0.3, 0.65}, 1}));

TEST_F(EscapeButtonClickHandlerTest, SubscribersAreCalledInOrderAndNeverOnceDestroyed) {
  CreateHandler();
  std::vector<std::string> calls;
  std::map<std::string, qe::GameObject*> objects;
  std::map<std::string, EscapeButtonClickHandler::SubscriptionId> ids;
  bool closeTheGate = false;  // the first subscriber then destroys the last one during the event
  qe::GameObject* closer = engine.CreateObject("closer");
  // Subscribed before the loop below, so it runs ahead of the gate's callback in the same event.
  // The captures are references because `objects` is filled later and the flag is switched between
  // presses.
  EscapeButtonClickHandler::Subscribe(*closer->AddComponent<Subscriber>(), [&] {
    if (closeTheGate) engine.Destroy(objects["gate"]);
  });
  for (const std::string name : {"menu", "popup", "gate"}) {
    objects[name] = engine.CreateObject(name);
    // `name` is captured by value, since the callback runs long after the loop variable is gone;
    // `calls` is shared by all three.
    ids[name] = EscapeButtonClickHandler::Subscribe(*objects[name]->AddComponent<Subscriber>(),
                                                    [&calls, name] { calls.push_back(name); });
  }
  PressAt(0.7);
  EXPECT_EQ(calls, (std::vector<std::string>{"menu", "popup", "gate"}));

  // Destroyed during the event: its object lingers to the end of the frame, and it never unsubscribed.
  calls.clear();
  closeTheGate = true;
  PressAt(1.4);
  EXPECT_EQ(calls, (std::vector<std::string>{"menu", "popup"}));

  calls.clear();
  // Without this reset the closer would pass the pointer of an object that no longer exists to
  // Destroy.
  closeTheGate = false;  // the gate is gone
  EscapeButtonClickHandler::Unsubscribe(ids["popup"]);
  PressAt(2.1);
  EXPECT_EQ(calls, (std::vector<std::string>{"menu"}));
}

TEST_F(EscapeButtonClickHandlerTest, ASubscriberMaySubscribeAndUnsubscribeWhileTheEventRuns) {
  CreateHandler();
  BackKeyRecorder& owner = NewRecorder();
  int later = 0;
  EscapeButtonClickHandler::SubscriptionId self = 0;
  // `self` must be captured by reference: the id is only assigned when Subscribe returns, after
  // the callback has been built. The second press is 0.7 s after the first, so the 0.6 s limit
  // lets it through.
  self = EscapeButtonClickHandler::Subscribe(owner, [&] {
    EscapeButtonClickHandler::Unsubscribe(self);
    EscapeButtonClickHandler::Subscribe(owner, [&] { ++later; });
  });
  PressAt(0.7);
  EXPECT_EQ(later, 0) << "a subscriber added during the event waits for the next press";
  PressAt(1.4);
  EXPECT_EQ(later, 1);
  // The recorder's own subscription is older than the two made here. Hearing both presses once
  // each shows that editing the list during an event neither skips nor repeats an existing
  // subscriber.
  EXPECT_EQ(owner.heard.size(), 2u);
}

TEST_F(EscapeButtonClickHandlerTest, ASecondHandlerRemovesItselfAndTheFirstIsKeptAcrossLoads) {
  EscapeButtonClickHandler& first = CreateHandler();
  EXPECT_EQ(EscapeButtonClickHandler::_instance.Get(), &first);
  // The copy is expected to be gone after one frame together with its object, hence the search by
  // name rather than a look at the component.
  engine.CreateObject("copy")->AddComponent<EscapeButtonClickHandler>();
  // The builder has to be in place before LoadScene asks for "Next". The "Page" here is an object
  // inside that scene, unrelated to the scene of the same name.
  scenes.builders["Next"] = [](qe::Scene& scene) { scene.CreateObject("Page")->AddComponent<BackKeyRecorder>(); };
  engine.RunFrame();
  EXPECT_EQ(engine.Find("copy"), nullptr);
  ASSERT_TRUE(engine.LoadScene("Next"));
  auto* recorder = engine.Find("Page")->GetComponent<BackKeyRecorder>();
  PressAt(0.7);
  EXPECT_EQ(EscapeButtonClickHandler::_instance.Get(), &first);
  // A surviving copy would have made this 2, and a handler lost with the old scene would have made
  // it 0.
  EXPECT_EQ(recorder->heard.size(), 1u) << "one handler, one event";
}

TEST_F(EscapeButtonClickHandlerTest, PressesWithoutInterfaceInputAreIgnoredAndDoNotRestartTheCount) {
  CreateHandler();
  BackKeyRecorder& recorder = NewRecorder();
  auto* input = engine.Find(qe::EventSystem::kObjectName)->GetComponent<qe::EventSystem>();
  input->SetEnabled(false);
  PressAt(0.7);
  // The object is switched off before the component is switched on again, so each of the two
  // presses is blocked by one cause alone: first a disabled component, then an inactive object.
  input->GetGameObject().SetActive(false);
  input->SetEnabled(true);
  PressAt(0.8);
  EXPECT_TRUE(recorder.heard.empty());
  input->GetGameObject().SetActive(true);
  PressAt(0.9);
  // Had either ignored press restarted the count, this one would come only 0.2 s or 0.1 s after it
  // and be dropped.
  EXPECT_EQ(recorder.heard.size(), 1u) << "0.9 s since creation, none counted before";
}

// A page whose back key returns to the other page through the scene transition, as the parents'
// page does.
class Navigator : public qe::Component {
 protected:
  // The destination is worked out at the moment of the press, so the same component serves both
  // pages. Owning the subscription with `this` matters, because the page and its Navigator go away
  // with each scene change while the handler stays.
  void Awake() override {
    EscapeButtonClickHandler::Subscribe(*this, [this] {
      const std::string to = GetEngine().ActiveScene().Name() == "Page" ? "Previous" : "Page";
      StageUtils::SceneTransition::_internalInstance->LoadSceneWithTransition(to, false, 1);
    });
  }
};

TEST_F(EscapeButtonClickHandlerTest, PressesWhileASceneChangeCoversTheScreenAreIgnored) {
  qe::GameObject* cover = engine.CreateObject(StageUtils::SceneTransition::kObjectName);
  cover->AddComponent<qe::Canvas>();
  qe::GameObject* image = engine.CreateObject(StageUtils::SceneTransition::kImageName, &cover->GetTransform());
  image->AddComponent<qe::RectTransform>()->Stretch();
  image->AddComponent<qe::Image>();
  const qe::Image& coverImage = *image->GetComponent<qe::Image>();
  // Added last, once the canvas and the image it works with are in place.
  cover->AddComponent<StageUtils::SceneTransition>();

  int loads = 0;
  // The fixture has already loaded "Page" with its empty builder, so replacing the builder here
  // leaves `loads` at 0, and the page now showing needs its Navigator added by hand below.
  for (const char* page : {"Page", "Previous"})
    scenes.builders[page] = [&loads](qe::Scene& scene) {
      ++loads;
      scene.CreateObject("Navigator")->AddComponent<Navigator>();
    };
  CreateHandler();
  engine.CreateObject("Navigator")->AddComponent<Navigator>();

  PressAt(0.7);
  ASSERT_TRUE(coverImage.raycastTarget) << "the change has begun";
  // This press comes 0.7 s after the one that counted, so the 0.6 s limit would let it pass; only
  // the cover can stop it.
  PressAt(1.4);  // "Previous" has loaded at 1.2 s; its cover clears until 1.7 s
  // Long enough for a wrongly accepted second press to show itself: a change begun at 1.4 s would
  // load "Page" at about 1.9 s and raise `loads` to 2.
  RunUntil(created, 2.6);
  EXPECT_FALSE(coverImage.raycastTarget);
  EXPECT_EQ(loads, 1) << "the second press must not leave the page that is arriving";
  EXPECT_EQ(engine.ActiveScene().Name(), "Previous");

  // Once the screen is clear, the back key works again.
  PressAt(2.7);
  RunUntil(created, 4);
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(engine.ActiveScene().Name(), "Page");
}

}  // namespace
}  // namespace Zarvino::stage_utils::testing
