// A whole run of a test script from the command line (`--script FILE`, docs/game/scripts.md).
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "app/script/script_command.h"
#include "app/script/script_runner.h"
#include "engine/core/result.h"
#include "engine/scene/engine.h"

namespace quillory {

// The exit code of a script whose line is bad or failed.
constexpr int kScriptFailed = 4;

// The commands of the script file, or what is wrong with it ("walk.script: line 3: ...").
qe::Result<std::vector<ScriptCommand>> ReadScriptFile(const std::filesystem::path& file);

// Runs frames, with the runner's step before each and `afterFrame` after each, until the script ends
// or the app quits (`qe::Engine::Quit`, after that frame). Prints a failure, or the quit, with the
// script's name. Returns the exit code: 0 (ended or quit), or kScriptFailed.
int RunScript(qe::Engine& engine, ScriptRunner& runner, const std::filesystem::path& file,
              const std::function<void()>& afterFrame);

}  // namespace quillory
