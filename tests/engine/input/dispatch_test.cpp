/*
 * Follows pointer and back-key input from injection to the components and listeners that receive
 * it. Injected events are queued, and a frame's input phase hands them out before Update runs. A
 * press picks an owner by climbing from the hit object to the nearest one with a working handler,
 * and later drags, the release and the click go to that owner. Components here write what they
 * receive into a shared journal, which the tests compare entry by entry, so order counts as much
 * as content. Events must be followed by a frame before the journal is read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "input_fixture.h"

namespace qe {
namespace {

using Journal = std::vector<std::string>;

// Writes "<object>.<event>" for every pointer event it handles.
class Recorder : public Component,
                 public PointerDownHandler,
                 public DragHandler,
                 public PointerUpHandler,
                 public PointerClickHandler {
 public:
  // The journal is kept by reference and has to outlive the last event this component can receive.
  explicit Recorder(Journal& journal) : journal_(journal) {}
  // Optional; a test sets it to do something in the middle of handling a press, such as destroying
  // the object.
  std::function<void()> onDown;

  void OnPointerDown(const PointerEventData&) override {
    // Noted before the callback runs, so the press is on record whatever the callback does to the
    // object.
    Note("down");
    if (onDown) onDown();
  }
  void OnDrag(const PointerEventData&) override { Note("drag"); }
  void OnPointerUp(const PointerEventData&) override { Note("up"); }
  void OnPointerClick(const PointerEventData&) override { Note("click"); }

 private:
  void Note(const char* what) { journal_.push_back(GetGameObject().Name() + "." + what); }
  Journal& journal_;
};

// Only takes presses; drags, releases and clicks are not its business.
class PressOnly : public Component, public PointerDownHandler {
 public:
  explicit PressOnly(Journal& journal) : journal_(journal) {}
  void OnPointerDown(const PointerEventData&) override { journal_.push_back(GetGameObject().Name() + ".press-only"); }

 private:
  Journal& journal_;
};

// Runs a callback in its Update.
class UpdateProbe : public Component {
 public:
  // Must be set before the first frame in which the component updates, since calling an empty
  // std::function throws. Tests that need the component merely as a listener's owner set an empty
  // lambda.
  std::function<void()> onUpdate;

 protected:
  void Update() override { onUpdate(); }
};

// The switch has no default, so a compiler can warn when a new event type is not handled; the "?"
// covers values outside the enum.
const char* TypeName(PointerEventType type) {
  switch (type) {
    case PointerEventType::Down:
      return "down";
    case PointerEventType::Move:
      return "move";
    case PointerEventType::Drag:
      return "drag";
    case PointerEventType::Up:
      return "up";
    case PointerEventType::Click:
      return "click";
  }
  return "?";
}

class DispatchTest : public InputTest {
 protected:
  Recorder* Handler(GameObject* object) { return object->AddComponent<Recorder>(journal); }
  // Empties the journal while returning it, so each check sees just what happened since the one
  // before.
  Journal Take() { return std::exchange(journal, {}); }
  // Takes world coordinates and converts them to the screen position that input works with. Like
  // the two helpers below it queues the event and runs no frame.
  void Press(Vec2 world) { Input().InjectPointerDown(ScreenOf(world)); }
  void MoveTo(Vec2 world) { Input().InjectPointerMove(ScreenOf(world)); }
  void Release(Vec2 world) { Input().InjectPointerUp(ScreenOf(world)); }

  Journal journal;
};

TEST_F(DispatchTest, EventsWaitForTheInputPhaseOfTheNextFrameAndKeepTheirOrder) {
  Handler(Item("item", {0, 0}));
  Press({0, 0});
  MoveTo({0.5f, 0});
  Release({0.5f, 0});
  EXPECT_EQ(Input().QueuedEvents(), 3u);
  EXPECT_TRUE(journal.empty());
  // Something that runs in the update phase sees the events already handled.
  Journal seenInUpdate;
  engine.CreateObject("probe")->AddComponent<UpdateProbe>()->onUpdate = [&] {
    // Keeps the first non-empty state it sees. Had the events been handled after Update, it would
    // still be empty when the frame ends.
    if (seenInUpdate.empty()) seenInUpdate = journal;
  };
  engine.RunFrame();
  EXPECT_EQ(seenInUpdate, (Journal{"item.down", "item.drag", "item.up", "item.click"}));
  EXPECT_EQ(Input().QueuedEvents(), 0u);
}

TEST_F(DispatchTest, EventsInjectedDuringAFrameWaitForTheNextOne) {
  Handler(Item("item", {0, 0}));
  bool injected = false;
  engine.CreateObject("bot")->AddComponent<UpdateProbe>()->onUpdate = [&] {
    // exchange returns the old value, so the press is injected in the first update and not again.
    // By then that frame's input phase is over, which leaves the press in the queue for the second
    // frame.
    if (!std::exchange(injected, true)) Press({0, 0});
  };
  engine.RunFrame();
  EXPECT_TRUE(journal.empty());
  engine.RunFrame();
  EXPECT_EQ(Take(), (Journal{"item.down"}));
}

TEST_F(DispatchTest, ThePressGoesToTheNearestAncestorWithAHandler) {
  // Card, frame and picture are nested and drawn in that order, so a tap at the centre hits the
  // picture. It has no handler at first, and neither has the frame, so the search climbs two
  // levels to the card.
  GameObject* card = Item("card", {0, 0}, {4, 4}, "Default", 0);
  Handler(card);
  GameObject* frame = Item("frame", {0, 0}, {4, 4}, "Default", 1, &card->GetTransform());
  GameObject* picture = Item("picture", {0, 0}, {1, 1}, "Default", 2, &frame->GetTransform());
  // A child of the card with a handler, but not an ancestor of the picture, so it must not show up
  // in the journal.
  Handler(engine.CreateObject("sibling", &card->GetTransform()));
  Tap(ScreenOf({0, 0}));
  EXPECT_EQ(Take(), (Journal{"card.down", "card.up", "card.click"}));
  // The frame is now the nearer ancestor and takes the press; the card, further up, hears nothing
  // of it.
  Handler(frame);
  Tap(ScreenOf({0, 0}));
  EXPECT_EQ(Take(), (Journal{"frame.down", "frame.up", "frame.click"}));
  // A handler that only takes presses still takes the press: the rest goes to it and is not handled.
  picture->AddComponent<PressOnly>(journal);
  Tap(ScreenOf({0, 0}));
  EXPECT_EQ(Take(), (Journal{"picture.press-only"}));
}

TEST_F(DispatchTest, DragsAndTheReleaseFollowThePressOwnerAfterItIsLeft) {
  Handler(Item("item", {-3, 0}));
  Handler(Item("slot", {3, 0}));
  Press({-3, 0});
  MoveTo({0, 0});   // over nothing
  MoveTo({3, 0});   // over the slot
  Release({3, 0});  // released on the slot: the item's release, and no click anywhere
  engine.RunFrame();
  EXPECT_EQ(Take(), (Journal{"item.down", "item.drag", "item.drag", "item.up"}));

  // Passing over the slot on the way does not spoil the click: what counts is where the release
  // happens, not the path to it.
  Press({-3, 0});
  MoveTo({3, 0});
  MoveTo({-3, 0});
  Release({-3, 0});  // back on the item: that is a click
  engine.RunFrame();
  EXPECT_EQ(Take(), (Journal{"item.down", "item.drag", "item.drag", "item.up", "item.click"}));
}

TEST_F(DispatchTest, OnePointerAtATime) {
  Handler(Item("a", {-3, 0}));
  Handler(Item("b", {3, 0}));
  Release({-3, 0});  // a release without a press is ignored
  Press({-3, 0});
  // Had this press been accepted, b would have become the owner and the journal would hold b.down.
  // Instead the release that follows still ends the press on a, over a, and so clicks it.
  Press({3, 0});  // a second press before the release is ignored
  Release({-3, 0});
  engine.RunFrame();
  EXPECT_EQ(Take(), (Journal{"a.down", "a.up", "a.click"}));
  EXPECT_FALSE(Input().PointerPressed());
}

TEST_F(DispatchTest, ALostPointerEndsTheHeldPressWhereItWasLastSeenWithoutAClick) {
  Handler(Item("item", {-3, 0}));
  Handler(Item("other", {3, 0}));
  std::vector<Vec2> releasedAt;
  auto* spy = engine.CreateObject("spy")->AddComponent<UpdateProbe>();
  spy->onUpdate = [] {};
  // The item's journal holds no positions, so a scene-wide listener is needed to learn where the
  // release was reported.
  Input().ListenToPointer(*spy, [&](const PointerEventData& event) {
    if (event.type == PointerEventType::Up) releasedAt.push_back(event.position);
  });
  Press({-3, 0});
  MoveTo({-2.5f, 0});  // still over the item: a release here would click it
  Input().InjectPointerLost();
  engine.RunFrame();
  EXPECT_EQ(Take(), (Journal{"item.down", "item.drag", "item.up"}));
  // The loss itself carries no position. The release is reported at the last move, -2.5, and not
  // at the press, -3.
  EXPECT_EQ(releasedAt, (std::vector<Vec2>{ScreenOf({-2.5f, 0})}));
  EXPECT_FALSE(Input().PointerPressed());

  // Stays queued until the frame that Tap runs, so the loss and the new press are handled in the
  // same frame, in this order.
  Input().InjectPointerLost();  // nothing held: nothing to end
  Tap(ScreenOf({3, 0}));        // and the next press is taken as usual
  EXPECT_EQ(Take(), (Journal{"other.down", "other.up", "other.click"}));
}

TEST_F(DispatchTest, SceneWideListenersGetEveryEventWithTheHitObject) {
  GameObject* item = Item("item", {-3, 0});
  Handler(item);
  GameObject* controller = engine.CreateObject("controller");
  auto* owner = controller->AddComponent<UpdateProbe>();
  owner->onUpdate = [] {};
  Journal seen;
  std::vector<PointerEventData> events;
  Input().ListenToPointer(*owner, [&](const PointerEventData& e) {
    const GameObject* hit = e.hitObject.Get();
    const GameObject* pressed = e.pressObject.Get();
    // Written as type:hit:pressed, with "-" for no object. Thus "drag:-:item" is a drag now over
    // nothing that began on the item.
    seen.push_back(std::string(TypeName(e.type)) + ":" + (hit ? hit->Name() : "-") + ":" +
                   (pressed ? pressed->Name() : "-"));
    events.push_back(e);
  });
  // With nothing pressed this is reported as a move; the same movement after the press below is
  // reported as a drag.
  MoveTo({0, 0});
  Press({-3, 0});
  MoveTo({0, 0});
  Release({-3, 0});
  // A press on empty space still reaches the listeners as a down and an up, but with no object
  // pressed there is no click.
  Press({0, 0});
  Release({0, 0});
  engine.RunFrame();
  EXPECT_EQ(seen, (Journal{"move:-:-", "down:item:item", "drag:-:item", "up:item:item", "click:item:item", "down:-:-",
                           "up:-:-"}));
  // An ASSERT, because the checks below index into the list; entry 1 is the press and entry 2 the
  // drag.
  ASSERT_EQ(events.size(), 7u);
  EXPECT_EQ(events[2].position, ScreenOf({0, 0}));
  EXPECT_EQ(events[2].pressPosition, ScreenOf({-3, 0}));
  // The delta is in screen units and measured from the previous event, here the press, so it spans
  // the whole way from -3 to 0 in the world.
  EXPECT_NEAR(events[2].delta.x, ScreenOf({0, 0}).x - ScreenOf({-3, 0}).x, 1e-3);
  EXPECT_NEAR(events[1].worldPosition.x, -3, 1e-4);
  EXPECT_NEAR(events[1].worldPosition.y, 0, 1e-4);
  EXPECT_EQ(Take(), (Journal{"item.down", "item.drag", "item.up", "item.click"}));  // handlers first, too
}

TEST_F(DispatchTest, ListenersFollowTheirOwner) {
  GameObject* controller = engine.CreateObject("controller");
  auto* owner = controller->AddComponent<UpdateProbe>();
  int heard = 0;
  const auto id = Input().ListenToPointer(*owner, [&](const PointerEventData&) { ++heard; });
  // There is no item in this test, so a tap gives two events, down and up, and no click. That is
  // why heard goes up by 2.
  auto tapAnywhere = [&] { Tap({10, 10}); };
  owner->onUpdate = [] {};
  tapAnywhere();
  EXPECT_EQ(heard, 2);
  controller->SetActive(false);
  tapAnywhere();
  // Swaps one reason for silence for the other: the object is active again, but now the owning
  // component is disabled.
  owner->SetEnabled(false);
  controller->SetActive(true);
  tapAnywhere();
  EXPECT_EQ(heard, 2);
  // Enabled again first, so that the silence after this can come from StopListening alone.
  owner->SetEnabled(true);
  Input().StopListening(id);
  tapAnywhere();
  EXPECT_EQ(heard, 2);
  // A fresh listener on an active, enabled owner would count the next tap; destroying the owner's
  // object is what stops it.
  Input().ListenToPointer(*owner, [&](const PointerEventData&) { ++heard; });
  engine.Destroy(controller);
  tapAnywhere();
  EXPECT_EQ(heard, 2);
}

TEST_F(DispatchTest, DestroyedOrDeactivatedHandlersAreSkipped) {
  GameObject* item = Item("item", {0, 0});
  Recorder* recorder = Handler(item);
  // The drag queued behind this press is handled in the same frame. The object still exists then,
  // yet its handler is already passed over.
  recorder->onDown = [&] { engine.Destroy(item); };  // gone at the end of this frame
  GameObject* watcher = engine.CreateObject("watcher");
  auto* owner = watcher->AddComponent<UpdateProbe>();
  owner->onUpdate = [] {};
  Journal heard;
  Input().ListenToPointer(*owner, [&](const PointerEventData& e) {
    heard.push_back(std::string(TypeName(e.type)) + (e.pressObject ? ":pressed" : ":none"));
  });
  Press({0, 0});
  MoveTo({1, 0});
  engine.RunFrame();
  MoveTo({1, 0});
  Release({1, 0});
  engine.RunFrame();
  EXPECT_EQ(Take(), (Journal{"item.down"}));
  // In the first frame the pressed object can still be reached, so the drag names it. By the
  // second it is gone: the drag and the release carry no object, and no click follows.
  EXPECT_EQ(heard, (Journal{"down:pressed", "drag:pressed", "drag:none", "up:none"}));

  GameObject* other = Item("other", {0, 0});
  Handler(other);
  Press({0, 0});
  engine.RunFrame();
  // Deactivated while held: it misses the drag, but the press is not given up. Once active again
  // it gets the release and, as that lands on it, the click.
  other->SetActive(false);
  MoveTo({0.5f, 0});
  engine.RunFrame();
  other->SetActive(true);
  Release({0, 0});
  engine.RunFrame();
  EXPECT_EQ(Take(), (Journal{"other.down", "other.up", "other.click"}));
}

TEST_F(DispatchTest, ButtonsAreClickedThroughTheSamePath) {
  // Element also creates the canvas and the event system on its first call, so it has to run
  // before eventSystem is used further down.
  GameObject* element = Element("next", {0, 0}, {200, 100});
  auto* button = element->AddComponent<Button>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  Handler(Item("world-item", {0, 0}));
  // The centre of the 1920 × 1080 screen, where the button and the world item both lie. The button
  // covers 860 to 1060 across and 490 to 590 up, so (10, 10) below is well outside it.
  Tap({960, 540});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(journal.empty());  // the button is on top of the item

  Input().InjectPointerDown({960, 540});
  Input().InjectPointerUp({10, 10});  // released off the button
  engine.RunFrame();
  EXPECT_EQ(clicks, 1);

  button->interactable = false;  // still catches the tap, does nothing
  Tap({960, 540});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(journal.empty());

  button->interactable = true;
  eventSystem->SetActive(false);  // interface input off: the tap reaches the world
  Tap({960, 540});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Take(), (Journal{"world-item.down", "world-item.up", "world-item.click"}));
}

TEST_F(DispatchTest, ADisabledButtonLetsThePressBubbleUp) {
  GameObject* panel = Element("panel", {0, 0}, {400, 400});
  Handler(panel);
  GameObject* element = Element("close", {0, 0}, {100, 100}, &panel->GetTransform());
  auto* button = element->AddComponent<Button>();
  // Unlike interactable = false, which keeps the button as the one that takes the press, disabling
  // the component removes it from the search. The element's image is still hit, and the climb goes
  // on to the panel.
  button->SetEnabled(false);
  Tap({960, 540});
  EXPECT_EQ(Take(), (Journal{"panel.down", "panel.up", "panel.click"}));
}

TEST_F(DispatchTest, TheBackKeyIsOneEventWithItsOwnListeners) {
  GameObject* menu = engine.CreateObject("menu");
  auto* first = menu->AddComponent<UpdateProbe>();
  auto* second = engine.CreateObject("popup")->AddComponent<UpdateProbe>();
  Journal heard;
  Input().ListenToBackKey(*first, [&] { heard.push_back("menu"); });
  const auto id = Input().ListenToBackKey(*second, [&] { heard.push_back("popup"); });
  Handler(Item("item", {0, 0}));
  Input().InjectBackKey();
  EXPECT_TRUE(heard.empty());
  // Set here because the first frame comes next, and Update calls both without checking for an
  // empty function.
  first->onUpdate = second->onUpdate = [] {};
  engine.RunFrame();
  EXPECT_EQ(heard, (Journal{"menu", "popup"}));
  EXPECT_TRUE(journal.empty());  // pointer handlers hear nothing of it
  Input().StopListening(id);
  // Each listener is now silent for its own reason, popup removed and menu's owner inactive, so
  // neither key press adds an entry.
  menu->SetActive(false);
  Input().InjectBackKey();
  Input().InjectBackKey();
  engine.RunFrame();
  EXPECT_EQ(heard, (Journal{"menu", "popup"}));
  menu->SetActive(true);
  // Two key presses in one frame stay two events: the menu listener runs twice.
  Input().InjectBackKey();
  Input().InjectBackKey();
  engine.RunFrame();
  EXPECT_EQ(heard, (Journal{"menu", "popup", "menu", "menu"}));
}

TEST_F(DispatchTest, ListenersMayAddAndRemoveListenersWhileCalled) {
  auto* owner = engine.CreateObject("owner")->AddComponent<UpdateProbe>();
  owner->onUpdate = [] {};
  Journal heard;
  // Declared ahead of the call so that the lambda can capture it by reference. The id is assigned
  // when ListenToBackKey returns, well before the first key event is handed out.
  InputSystem::ListenerId self = 0;
  self = Input().ListenToBackKey(*owner, [&] {
    heard.push_back("once");
    Input().StopListening(self);
    // The new listener is added while the key event is being handed out and is not called for that
    // same event; its first call comes with the next key press.
    Input().ListenToBackKey(*owner, [&] { heard.push_back("added"); });
  });
  Input().InjectBackKey();
  engine.RunFrame();
  EXPECT_EQ(heard, (Journal{"once"}));
  Input().InjectBackKey();
  engine.RunFrame();
  EXPECT_EQ(heard, (Journal{"once", "added"}));
}

}  // namespace
}  // namespace qe
