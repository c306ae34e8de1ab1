/*
 * Checks that a scene can still be won after random input. The monkey plays out its events, the
 * engine runs on until their effects have settled, and then the scene decides the path: with a
 * game controller present RunAutoplay must reach the reward, otherwise open popups are closed and
 * AppAutoplay must win a game. A quit during the monkey's part or the settling ends the run early
 * with exit code 0.
 */
#include "app/autoplay/monkey_run.h"

#include "app/autoplay/app_autoplay.h"
#include "app/autoplay/autoplay_run.h"
#include "app/autoplay/monkey.h"
#include "engine/input/input_system.h"
#include "framework/base_game_controller.h"
#include "parents/gate/parental_gate_math.h"
#include "shell/back/quit_game_popup.h"

namespace quillory {
namespace {

// The back key counts again only after this much time (the escape handler's own guard).
constexpr double kBackKeyGapSeconds = 0.7;
// What the last events started (a scene change, a popup sliding in) is over after this long.
constexpr double kSettleSeconds = 2;

// The quit popup and the gate wait parked off the screen until they are shown.
bool PopupOpen() {
  using Zarvino::stage_utils::QuitGameScreen::QuitGamePopup;
  const QuitGamePopup* quit = QuitGamePopup::Instance();
  const ParentalGateMathUtils::ParentalGateMath* gate = ParentalGateMathUtils::ParentalGateMath::instance.Get();
  return (quit && quit->IsPopupShowed()) || (gate && gate->isPopupShown);
}

}  // namespace

MonkeyEnd RunMonkey(qe::Engine& engine, std::uint64_t seed, int events, int frames,
                    const std::function<void()>& afterFrame) {
  const auto frame = [&] {
    engine.RunFrame();
    if (afterFrame) afterFrame();
  };
  const std::string started = engine.ActiveScene().Name();
  // Reads the active scene when called, so the message shows both where the run began and where it
  // got stuck.
  const auto stuck = [&](const std::string& why) {
    return MonkeyEnd{3, "monkey: stuck after " + std::to_string(events) + " events (seed " + std::to_string(seed) +
                            ", started in " + started + ", now in " + engine.ActiveScene().Name() + "): " + why};
  };
  Monkey monkey(engine, seed, events);
  while (!monkey.Done() && !engine.QuitRequested()) {
    monkey.Step();
    frame();
  }
  for (const double end = engine.Time().time + kSettleSeconds; engine.Time().time < end && !engine.QuitRequested();)
    frame();
  // Counts the events begun: with 200 asked for and 50 left, the message says 150.
  if (engine.QuitRequested())
    return {0, "monkey: the game was quit after " + std::to_string(events - monkey.EventsLeft()) + " events"};

  if (engine.FindObjectOfType<QuilloryApp::BaseGameController>()) {
    const AutoplayOutcome outcome = RunAutoplay(engine, frames, afterFrame);
    if (!outcome.failure.empty()) return stuck(outcome.failure);
    if (!outcome.rewarded && !engine.QuitRequested())
      return stuck("no reward in " + std::to_string(frames) + " frames");
    return {0, "monkey: " + std::to_string(events) + " events, then the bot won " + engine.ActiveScene().Name()};
  }

  // The popups are looked at again before each press, so no key is sent once they are closed. The
  // wait before a press keeps the guard from swallowing it after an earlier one, and the wait
  // after gives the popup time to go.
  for (int presses = 0; PopupOpen() && presses < 3; ++presses) {
    engine.RunFor(kBackKeyGapSeconds);
    engine.System<qe::InputSystem>().InjectBackKey();
    frame();
    engine.RunFor(kBackKeyGapSeconds);
  }
  if (PopupOpen()) return stuck("a popup stays open after three presses of the back key");
  AppAutoplay app(engine);
  for (int i = 0; i < frames && !engine.QuitRequested(); ++i) {
    // An end matters only while no game has been won. A missing scene then counts as a pass, and
    // any other end as stuck.
    if (const auto end = app.Step(); end && app.GamesPlayed() == 0) {
      if (!end->sceneMissing) return stuck(end->message);
      return {0, "monkey: " + std::to_string(events) +
                     " events, then the app path went on to a game this build doesn't have (" + end->message + ")"};
    }
    // Tested before the frame runs, so a win noticed by this Step returns at once.
    if (app.GamesPlayed() > 0)
      return {0, "monkey: " + std::to_string(events) + " events, then the app path won a game from " + started};
    frame();
  }
  return stuck("the app path won no game in " + std::to_string(frames) + " frames");
}

}  // namespace quillory
