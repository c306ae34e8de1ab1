/*
 * Plays a list of script commands against the engine, a bit at each call of Step. A call first
 * lets the finger send what it still has; once the finger is idle it polls the ongoing command,
 * and when that is done it starts further commands until one needs a frame. Start carries out
 * instant commands on the spot and leaves longer ones as a closure in ongoing_ or as touches given
 * to finger_. Failures travel up as text, with an empty optional for success, and Step turns the
 * first one into the script's end.
 */
#include "app/script/script_runner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

#include "app/script/gate_passing.h"
#include "app/script/object_path.h"
#include "engine/input/input_system.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"

namespace quillory {
namespace {

// A swipe: the finger crosses the screen centre sideways by a fifth of the screen's height in 12
// frames and lifts at once. A paging scroll view that snaps from the speed of the last few moves
// then goes on by about one card of the menu (620 canvas units and a gap, of a 1080-high canvas).
constexpr float kSwipeLengthOfHeight = 0.2f;
constexpr int kSwipeFrames = 12;
// A script's drag: about 0.4 s of moves, as the autoplay bot drags, and a short hold.
constexpr int kDragFrames = 24;
constexpr int kDragHoldFrames = 6;
constexpr int kLastLinesShown = 5;

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// What the store holds under `key`, as "3 (int)", "0.5 (float)", "'en' (text)" or "nothing".
// Each getter gives its fallback for another type, so a value is of the type whose two fallbacks
// both come back as the value.
std::string StoredPreference(const qe::Preferences& preferences, const std::string& key) {
  // A missing key would otherwise fail both number tests below and be reported as a text.
  if (!preferences.HasKey(key)) return "nothing";
  // A stored 3 comes back as 3 both times; a stored text comes back as 0 and then 1, which differ.
  if (preferences.GetInt(key, 0) == preferences.GetInt(key, 1))
    return std::to_string(preferences.GetInt(key)) + " (int)";
  if (preferences.GetFloat(key, 0) == preferences.GetFloat(key, 1)) {
    char text[32];
    // to_chars writes the shortest text that reads back as the same float and no terminating zero,
    // so the string is built from both ends.
    const auto end = std::to_chars(text, text + sizeof text, preferences.GetFloat(key)).ptr;
    return std::string(text, end) + " (float)";
  }
  return Quoted(preferences.GetString(key)) + " (text)";
}

bool PreferenceMatches(const qe::Preferences& preferences, const ScriptCommand& command) {
  const std::string& key = command.subject;
  if (!preferences.HasKey(key)) return false;
  switch (command.preference) {
    case PreferenceKind::Int: {
      std::int64_t expected = 0;
      std::from_chars(command.target.data(), command.target.data() + command.target.size(), expected);
      // With one fallback alone, expecting 0 would match a key that holds a text. Two different
      // fallbacks cannot both equal the expected number.
      return preferences.GetInt(key, 0) == expected && preferences.GetInt(key, 1) == expected;
    }
    case PreferenceKind::Float: {
      float expected = 0;
      std::from_chars(command.target.data(), command.target.data() + command.target.size(), expected);
      // A value of another type gives NaN here, and the comparison below is false for NaN, so it
      // does not match.
      const float stored = preferences.GetFloat(key, NAN);
      // The tolerance is absolute up to 1 and relative above it: 1e-6 for an expected 0.5, 2e-4
      // for an expected 200.
      return std::abs(stored - expected) <= 1e-6f * std::max(1.0f, std::abs(expected));
    }
    case PreferenceKind::Text:
      return preferences.GetString(key, "a") == command.target && preferences.GetString(key, "b") == command.target;
  }
  return false;
}

}  // namespace

ScriptRunner::ScriptRunner(qe::Engine& engine, std::vector<ScriptCommand> commands, SaveScreenshot saveScreenshot)
    : engine_(engine), commands_(std::move(commands)), saveScreenshot_(std::move(saveScreenshot)) {}

std::optional<ScriptEnd> ScriptRunner::Step() {
  for (;;) {
    // Touches come before everything else, so no later command starts until the finger has
    // finished.
    if (finger_.Playing()) {
      finger_.Step(engine_.System<qe::InputSystem>());
      return std::nullopt;
    }
    if (ongoing_) {
      switch (ongoing_()) {
        case Progress::Running:
          // Going round again sends the first of these touches in this frame instead of the next.
          if (finger_.Playing()) continue;  // the command has just given the finger a touch
          return std::nullopt;
        case Progress::Failed:
          // next_ was moved on when the command started, so the ongoing one is just before it.
          return Fail(commands_[next_ - 1], ongoingFailure_);
        case Progress::Done:
          ongoing_ = nullptr;
      }
    }
    // Tested only after the finger and the ongoing command, so a script ending in a tap or a wait
    // is not over before that has run its course.
    if (next_ == commands_.size()) return ScriptEnd{};
    const ScriptCommand& command = commands_[next_++];
    // A command that started a touch or a wait falls through to the next turn of the loop, which
    // gives it this same frame.
    if (const auto failure = Start(command)) return Fail(command, *failure);
    if (command.verb == ScriptVerb::Back) return std::nullopt;  // the key goes in with the next frame
  }
}

std::optional<std::string> ScriptRunner::Start(const ScriptCommand& command) {
  switch (command.verb) {
    case ScriptVerb::Wait: {
      // The end is fixed once, at the start: a wait of 2.5 s begun at 10 s ends at the first step
      // where the time is 12.5 s or more.
      const double until = Now() + command.seconds;
      ongoing_ = [this, until] { return Now() < until ? Progress::Running : Progress::Done; };
      return std::nullopt;
    }
    case ScriptVerb::WaitScene:
      ongoing_ = WaitForScene(command);
      return std::nullopt;
    case ScriptVerb::Tap:
    case ScriptVerb::Press:
    case ScriptVerb::Release:
    case ScriptVerb::Drag:
    case ScriptVerb::Swipe:
      return StartTouch(command);
    case ScriptVerb::Back:
      engine_.System<qe::InputSystem>().InjectBackKey();
      return std::nullopt;
    case ScriptVerb::Pause:
    case ScriptVerb::Resume:
      engine_.SetApplicationPaused(command.verb == ScriptVerb::Pause);
      return std::nullopt;
    case ScriptVerb::Screenshot:
      // Calling an empty std::function would throw, so a runner without a way to save reports the
      // failure instead.
      if (!saveScreenshot_ || !saveScreenshot_(command.subject))
        return "the picture could not be written to " + Quoted(command.subject);
      return std::nullopt;
    case ScriptVerb::ExpectScene:
    case ScriptVerb::ExpectLog:
    case ScriptVerb::ExpectPreference:
    case ScriptVerb::ExpectText:
      return Expect(command);
    case ScriptVerb::PassGate: {
      // Shared ownership keeps the passing's state alive between polls and lets the closure be
      // copied, as std::function demands.
      auto passing = std::make_shared<GatePassing>(engine_);
      ongoing_ = [this, passing] { return passing->Step(finger_, ongoingFailure_); };
      return std::nullopt;
    }
  }
  return std::nullopt;
}

std::optional<std::string> ScriptRunner::StartTouch(const ScriptCommand& command) {
  if (command.verb == ScriptVerb::Swipe) {
    const qe::ScreenInfo& screen = engine_.Screen();
    const qe::Vec2 centre{screen.width / 2.0f, screen.height / 2.0f};
    // Half the way, signed. On a screen 1000 high a leftward swipe gets -100, so it runs from 100
    // right of the centre to 100 left of it.
    const qe::Vec2 half{(command.leftward ? -0.5f : 0.5f) * kSwipeLengthOfHeight * screen.height, 0};
    finger_.Play(DragTouches(centre - half, centre + half, kSwipeFrames, 0));
    return std::nullopt;
  }
  std::string failure;
  // The point is taken once, as the command starts; the gesture does not follow an object that
  // moves meanwhile.
  const auto point = PointAt(command.subject, failure);
  if (!point) return failure;
  switch (command.verb) {
    case ScriptVerb::Tap:
      finger_.Play(TapTouches(*point));
      break;
    case ScriptVerb::Press:
      // Only the down is sent, so the finger stays on the screen while later commands run, until
      // one lifts it.
      finger_.Play({{TouchKind::Down, *point}});
      break;
    case ScriptVerb::Release:
      finger_.Play({{TouchKind::Up, *point}});
      break;
    // Only a drag gets here, since Start sends no other verbs and the swipe has returned above.
    // Its target is the path of a second object.
    default: {
      const auto end = PointAt(command.target, failure);
      if (!end) return failure;
      finger_.Play(DragTouches(*point, *end, kDragFrames, kDragHoldFrames));
    }
  }
  return std::nullopt;
}

std::optional<std::string> ScriptRunner::Expect(const ScriptCommand& command) const {
  switch (command.verb) {
    case ScriptVerb::ExpectScene:
      if (engine_.ActiveScene().Name() == command.subject) return std::nullopt;
      return "the scene is not " + Quoted(command.subject);
    case ScriptVerb::ExpectLog: {
      if (log_.Contains(command.subject)) return std::nullopt;
      const std::vector<std::string> lines = log_.Lines();
      std::string last;
      // With 12 lines this starts at 7 and shows 7 to 11. The size is compared first because an
      // unsigned 3 - 5 would wrap round to a huge index.
      for (std::size_t i = lines.size() > kLastLinesShown ? lines.size() - kLastLinesShown : 0; i < lines.size(); ++i)
        last += "\n    " + lines[i];
      return "no line logged since the script started holds " + Quoted(command.subject) +
             (lines.empty() ? "; nothing was logged" : "; the last lines:" + last);
    }
    case ScriptVerb::ExpectText:
      return ExpectText(command);
    default:
      return ExpectPreference(command);
  }
}

std::optional<std::string> ScriptRunner::ExpectText(const ScriptCommand& command) const {
  const qe::GameObject* object = FindObjectAtPath(engine_, command.subject);
  const auto* text = object ? object->GetComponent<qe::Text>() : nullptr;
  if (!text) return "there is no text at " + Quoted(command.subject);
  // A part of the text is enough: "Level" is found in "Level 3".
  if (text->text.find(command.target) != std::string::npos) return std::nullopt;
  return "the text of " + Quoted(command.subject) + " is " + Quoted(text->text);
}

std::optional<std::string> ScriptRunner::ExpectPreference(const ScriptCommand& command) const {
  const auto& preferences = engine_.System<qe::Preferences>();
  if (PreferenceMatches(preferences, command)) return std::nullopt;
  return "the preference " + Quoted(command.subject) + " holds " + StoredPreference(preferences, command.subject);
}

ScriptRunner::Ongoing ScriptRunner::WaitForScene(const ScriptCommand& command) {
  const double giveUpAt = Now() + command.seconds;
  // The reference to the command stays good because commands_ is not changed after construction.
  // The closure also holds this, so the runner must not move while it waits.
  return [this, &command, giveUpAt] {
    // The scene is tested before the time, so one that arrives just as the limit runs out still
    // counts.
    if (engine_.ActiveScene().Name() == command.subject) return Progress::Done;
    if (Now() < giveUpAt) return Progress::Running;
    ongoingFailure_ = "no scene " + Quoted(command.subject) + " came within the limit";
    return Progress::Failed;
  };
}

// Writes `failure` only when it returns no point. The checks run from missing to inactive to
// untouchable, so the text names the first obstacle.
std::optional<qe::Vec2> ScriptRunner::PointAt(const std::string& path, std::string& failure) {
  const qe::GameObject* object = FindObjectAtPath(engine_, path);
  if (!object) {
    failure = "there is no object " + Quoted(path) + "; " + DescribeNearPath(engine_, path);
    return std::nullopt;
  }
  if (!object->ActiveInHierarchy()) {
    failure = "the object " + Quoted(path) + " is inactive";
    return std::nullopt;
  }
  const auto point = TouchPointOf(engine_, *object);
  if (!point) failure = "the object " + Quoted(path) + " has neither a collider nor a rectangle to touch";
  return point;
}

// The scene's name is read at the moment of failure, which helps when a line failed because the
// wrong scene was open.
ScriptEnd ScriptRunner::Fail(const ScriptCommand& command, const std::string& what) const {
  return ScriptEnd{
      LineFailure(command.line, command.source, what + " (the scene is " + Quoted(engine_.ActiveScene().Name()) + ")")};
}

}  // namespace quillory
