/*
 * Feeds hand-built SDL events to SdlEventTranslator and checks the front-end events that come out,
 * then passes such events to an Engine with Deliver and checks what a listening component gets.
 * The translator remembers a held press and the finger that made it, so a sequence has to go
 * through one translator in order. Mouse positions are multiplied by the pixels per point; finger
 * positions are fractions and are multiplied by the window's pixel size. The tests run a frame
 * before reading the pointer and back-key events, while pause and resume show as soon as Deliver
 * returns.
 */
#include "engine/video/sdl_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input_system.h"
#include "engine/scene/engine.h"

namespace qe {
namespace {

using Kind = FrontEndEvent::Kind;

// `which` is the mouse's id; SDL uses SDL_TOUCH_MOUSEID there for mouse events it makes from
// touches.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// A move with the left button held, unless `buttons` says otherwise.
SDL_Event MouseMotion(int x, int y, Uint32 which = 0, Uint32 buttons = SDL_BUTTON_LMASK) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.state = buttons;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// `x` and `y` run from 0 to 1 across the window, as SDL reports touches. The touch device is the
// same throughout, so fingers are told apart by `finger` alone.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Builds presses only. SDL sets a nonzero `repeat` on the further presses it sends while a key is
// held.
SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  return e;
}

// All window events share one type; what happened is in `window.event`, so a translator has to
// look at both.
SDL_Event Window(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = id;
  return e;
}

// The window's size in pixels, by which finger positions are scaled: (0.25, 0.75) becomes (100,
// 150).
constexpr Vec2 kPixels{400, 200};

// One translator takes the whole list, so a press early in it affects how later events are read.
// Events that translate to nothing are left out, so the result may be shorter than the input.
std::vector<FrontEndEvent> TranslateAll(const std::vector<SDL_Event>& events, float pixelsPerPoint = 1) {
  SdlEventTranslator translator;
  std::vector<FrontEndEvent> out;
  for (const SDL_Event& e : events)
    if (auto t = translator.Translate(e, pixelsPerPoint, kPixels)) out.push_back(*t);
  return out;
}

// With 2 pixels per point the press at (10, 20) comes out at (20, 40); the window's pixel size
// plays no part for the mouse.
TEST(SdlInputTest, LeftMouseButtonIsThePointerAtPixelPositions) {
  EXPECT_EQ(
      TranslateAll(
          {MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), MouseMotion(15, 25), MouseButton(SDL_MOUSEBUTTONUP, 16, 26)}, 2),
      (std::vector<FrontEndEvent>{
          {Kind::PointerDown, {20, 40}}, {Kind::PointerMove, {30, 50}}, {Kind::PointerUp, {32, 52}}}));
}

// A button let go outside the window sends no release; the next move, without the button, is the
// release. A hover with no press before it stays a move.
TEST(SdlInputTest, AMoveWithoutTheButtonAfterAPressIsItsUnseenRelease) {
  // The release is made up once only: (40, 30) becomes PointerUp, and (41, 30), equally without
  // the button, is a hover again.
  EXPECT_EQ(TranslateAll({MouseMotion(1, 1, 0, 0), MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), MouseMotion(0, 25),
                          MouseMotion(40, 30, 0, 0), MouseMotion(41, 30, 0, 0)}),
            (std::vector<FrontEndEvent>{{Kind::PointerMove, {1, 1}},
                                        {Kind::PointerDown, {10, 20}},
                                        {Kind::PointerMove, {0, 25}},
                                        {Kind::PointerUp, {40, 30}},
                                        {Kind::PointerMove, {41, 30}}}));
}

// SDL can send a mouse event beside each touch event, so taking both would report one touch twice.
TEST(SdlInputTest, OtherButtonsAndMouseEventsMadeFromTouchesAreIgnored) {
  EXPECT_TRUE(TranslateAll({MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT),
                            MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                            MouseMotion(2, 2, SDL_TOUCH_MOUSEID)})
                  .empty());
}

TEST(SdlInputTest, OnlyTheFirstFingerIsThePointer) {
  const auto events = TranslateAll({
      Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f),  // a second finger: ignored
      Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f),                                       // ignored
      MouseMotion(3, 3),  // the mouse waits while a finger is down
      Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f), Finger(SDL_FINGERUP, 8, 0.2f, 0.2f),  // ignored
      Finger(SDL_FINGERUP, 7, 0.25f, 0.75f),
      Finger(SDL_FINGERDOWN, 8, 1, 1),  // after the first lifts, the next press is the pointer
  });
  // Of eight events four come through. Finger 7 gives (200, 100), (100, 100) and (100, 150);
  // finger 8, ignored until then even when it lifts, is the pointer once it presses anew at the
  // far corner, (400, 200).
  EXPECT_EQ(events, (std::vector<FrontEndEvent>{{Kind::PointerDown, {200, 100}},
                                                {Kind::PointerMove, {100, 100}},
                                                {Kind::PointerUp, {100, 150}},
                                                {Kind::PointerDown, {400, 200}}}));
}

// One event and the kind it should become; an empty `kind` means that the translator should return
// nothing.
struct KindCase {
  const char* what;
  SDL_Event event;
  std::optional<Kind> kind;
};

// GoogleTest finds this by argument lookup and prints the case's name, where it would otherwise
// dump the bytes of the struct.
void PrintTo(const KindCase& c, std::ostream* out) { *out << c.what; }

class SdlEventKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(SdlEventKindTest, Translates) {
  SdlEventTranslator translator;
  const auto translated = translator.Translate(GetParam().event, 1, kPixels);
  // An ASSERT, so that past this line either both hold a value or neither does, and `kind` can be
  // dereferenced below.
  ASSERT_EQ(translated.has_value(), GetParam().kind.has_value()) << GetParam().what;
  if (translated) {
    EXPECT_EQ(translated->kind, *GetParam().kind) << GetParam().what;
  }
}

// For events whose type says everything, such as SDL_QUIT, with no further fields to fill.
SDL_Event Plain(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

// Several SDL events share a kind, so one act of the user may yield two pauses in a row. No name
// generator is passed: these names contain spaces, which GoogleTest doesn't allow in test names,
// so the cases are numbered.
INSTANTIATE_TEST_SUITE_P(
    Cases, SdlEventKindTest,
    ::testing::Values(KindCase{"escape", Key(SDLK_ESCAPE), Kind::BackKey},
                      KindCase{"android back", Key(SDLK_AC_BACK), Kind::BackKey},
                      KindCase{"held escape repeats nothing", Key(SDLK_ESCAPE, 1), std::nullopt},
                      KindCase{"other keys", Key(SDLK_a), std::nullopt},
                      KindCase{"focus lost", Window(SDL_WINDOWEVENT_FOCUS_LOST), Kind::Pause},
                      KindCase{"minimised", Window(SDL_WINDOWEVENT_MINIMIZED), Kind::Pause},
                      KindCase{"focus gained", Window(SDL_WINDOWEVENT_FOCUS_GAINED), Kind::Resume},
                      KindCase{"restored", Window(SDL_WINDOWEVENT_RESTORED), Kind::Resume},
                      KindCase{"resized", Window(SDL_WINDOWEVENT_SIZE_CHANGED), Kind::Resized},
                      KindCase{"window closed", Window(SDL_WINDOWEVENT_CLOSE), Kind::Quit},
                      KindCase{"quit", Plain(SDL_QUIT), Kind::Quit},
                      KindCase{"app to background", Plain(SDL_APP_WILLENTERBACKGROUND), Kind::Pause},
                      KindCase{"app to foreground", Plain(SDL_APP_DIDENTERFOREGROUND), Kind::Resume},
                      KindCase{"window moved", Window(SDL_WINDOWEVENT_MOVED), std::nullopt}));

// Listens to every pointer and back-key event of the scene.
class Listener : public Component {
 public:
  // Events in the order they arrived: "type@x,y" for the pointer, with the type as its enum
  // number, and "back" for the back key.
  std::vector<std::string> heard;
  // Counts every call of OnApplicationPause, whether it tells of pausing or of resuming, since the
  // argument is ignored.
  int pauses = 0;

  void Awake() override {
    auto& input = GetEngine().System<InputSystem>();
    // Positions are cut to whole numbers, which keeps the expected strings short; the tests use
    // positions that are whole already.
    input.ListenToPointer(*this, [this](const PointerEventData& e) {
      heard.push_back(std::to_string(static_cast<int>(e.type)) + "@" + std::to_string(static_cast<int>(e.position.x)) +
                      "," + std::to_string(static_cast<int>(e.position.y)));
    });
    input.ListenToBackKey(*this, [this] { heard.push_back("back"); });
  }
  void OnApplicationPause(bool) override { ++pauses; }
};

TEST(SdlInputTest, DeliveredEventsReachTheEngine) {
  Engine engine;
  auto* listener = engine.CreateObject("listener")->AddComponent<Listener>();
  SdlEventTranslator translator;
  // Each of these four events translates to something, which the loop relies on when it
  // dereferences the result unchecked.
  for (const SDL_Event& e : {MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), MouseMotion(30, 40),
                             MouseButton(SDL_MOUSEBUTTONUP, 30, 40), Key(SDLK_ESCAPE)})
    Deliver(*translator.Translate(e, 1, kPixels), engine);
  engine.RunFrame();
  const auto down = std::to_string(static_cast<int>(PointerEventType::Down));
  const auto drag = std::to_string(static_cast<int>(PointerEventType::Drag));
  const auto up = std::to_string(static_cast<int>(PointerEventType::Up));
  // The move was made with the button held, so the listener hears it as a Drag and not as a plain
  // move.
  EXPECT_EQ(listener->heard, (std::vector<std::string>{down + "@10,20", drag + "@30,40", up + "@30,40", "back"}));
}

TEST(SdlInputTest, FocusPausesAndResumesOnlyOnChange) {
  Engine engine;
  auto* listener = engine.CreateObject("listener")->AddComponent<Listener>();
  Deliver({Kind::Pause, {}}, engine);
  EXPECT_TRUE(engine.ApplicationPaused());
  Deliver({Kind::Pause, {}}, engine);  // minimised after losing focus: still one pause
  EXPECT_EQ(listener->pauses, 1);
  Deliver({Kind::Resume, {}}, engine);
  EXPECT_FALSE(engine.ApplicationPaused());
  // Two, because the resume counts as well: one call for the first pause, none for the second, one
  // for the resume.
  EXPECT_EQ(listener->pauses, 2);
}

// Focus lost in the middle of a drag: the engine lets go of the press where the pointer was last
// seen, and after the window comes back a new press is taken (the finger's state is forgotten too).
TEST(SdlInputTest, LosingFocusLetsGoOfAHeldPress) {
  Engine engine;
  auto* listener = engine.CreateObject("listener")->AddComponent<Listener>();
  SdlEventTranslator translator;
  SDL_Event focusLost{};
  focusLost.type = SDL_WINDOWEVENT;
  focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_Event focusGained = focusLost;
  focusGained.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  // No finger-up is fed at all. Finger 9 is accepted although finger 7 never lifted, which needs
  // the translator to see the focus loss too and drop finger 7.
  for (const SDL_Event& e : {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), Finger(SDL_FINGERMOTION, 7, 0.05f, 0.5f), focusLost,
                             focusGained, Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f)})
    if (auto translated = translator.Translate(e, 1, kPixels)) Deliver(*translated, engine);
  engine.RunFrame();
  const auto down = std::to_string(static_cast<int>(PointerEventType::Down));
  const auto drag = std::to_string(static_cast<int>(PointerEventType::Drag));
  const auto up = std::to_string(static_cast<int>(PointerEventType::Up));
  // The Up at (20, 100) is the engine's own, placed where the drag last was: 0.05 * 400 = 20. It
  // has to come before the second Down, or the listener would see two presses at once.
  EXPECT_EQ(listener->heard,
            (std::vector<std::string>{down + "@200,100", drag + "@20,100", up + "@20,100", down + "@200,100"}));
}

}  // namespace
}  // namespace qe
