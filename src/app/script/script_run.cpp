/*
 * Loads a script and drives the engine with it, one runner step before each frame. The script's
 * end is noticed before another frame runs, while a quit is noticed only after one.
 */
#include "app/script/script_run.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/script/script_parser.h"

namespace quillory {

qe::Result<std::vector<ScriptCommand>> ReadScriptFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return qe::Failure{file.string() + ": the script cannot be read"};
  std::stringstream text;
  // An empty file leaves the text empty, which parses to no commands and is not a failure.
  text << in.rdbuf();
  auto commands = ParseScript(text.str());
  if (!commands) return qe::Failure{file.string() + ": " + commands.Message()};
  return commands;
}

int RunScript(qe::Engine& engine, ScriptRunner& runner, const std::filesystem::path& file,
              const std::function<void()>& afterFrame) {
  for (;;) {
    if (const auto end = runner.Step()) {
      if (!end->failure) return 0;
      std::fprintf(stderr, "script %s: %s\n", file.string().c_str(), end->failure->c_str());
      return kScriptFailed;
    }
    engine.RunFrame();
    if (afterFrame) afterFrame();
    // A quit counts as success, even with commands still to run.
    if (engine.QuitRequested()) {
      std::printf("script %s: the app quit\n", file.string().c_str());
      return 0;
    }
  }
}

}  // namespace quillory
