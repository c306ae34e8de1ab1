// Plays a test script on the engine, one step before each frame: waits, touches at scene objects
// turned into injected pointer events, the back key, pausing, pictures and expectations. It starts
// listening to the log when it is made, so "expect-log" sees every line logged since then.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/touch_gesture.h"
#include "app/script/script_command.h"
#include "app/script/script_progress.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace quillory {

// A script's end: it ran its last line, or the line `failure` tells of failed.
struct ScriptEnd {
  std::optional<std::string> failure;  // LineFailure's text
};

class ScriptRunner {
 public:
  using SaveScreenshot = std::function<bool(const std::filesystem::path&)>;

  ScriptRunner(qe::Engine& engine, std::vector<ScriptCommand> commands, SaveScreenshot saveScreenshot);

  // Runs what is due before the next frame: the commands that take no frame, then this frame's touch
  // or wait. Returns the end once the last line ran or a line failed; nothing while the script goes on.
  std::optional<ScriptEnd> Step();

 private:
  using Ongoing = std::function<Progress()>;

  // Starts the current command. Returns the failure text, if it fails at once.
  std::optional<std::string> Start(const ScriptCommand& command);
  std::optional<std::string> StartTouch(const ScriptCommand& command);
  std::optional<std::string> Expect(const ScriptCommand& command) const;
  std::optional<std::string> ExpectPreference(const ScriptCommand& command) const;
  std::optional<std::string> ExpectText(const ScriptCommand& command) const;
  Ongoing WaitForScene(const ScriptCommand& command);
  // The screen point of the object at `path`, or the failure text.
  std::optional<qe::Vec2> PointAt(const std::string& path, std::string& failure);
  double Now() const { return engine_.Time().unscaledTime; }
  ScriptEnd Fail(const ScriptCommand& command, const std::string& what) const;

  qe::Engine& engine_;
  std::vector<ScriptCommand> commands_;
  SaveScreenshot saveScreenshot_;
  qe::LogCapture log_{true};
  std::size_t next_ = 0;  // the command to start
  TouchPlayer finger_;
  Ongoing ongoing_;             // of the command before `next_`, while it lasts
  std::string ongoingFailure_;  // set by an ongoing command that fails
};

}  // namespace quillory
