#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace quillory {

std::optional<Options> ParseOptions(int argc, char** argv, int& exitCode) {
  Options options;
  CLI::App app{"Quillory: a touch game for pre-school children"};
  app.add_option("--scene", options.scene, "Start in this scene");
  app.add_flag("--headless", options.headless, "Run on the virtual clock without a window");
  app.add_option("--frames", options.frames, "Run this many frames, then quit")->check(CLI::NonNegativeNumber);
  app.add_option("--seed", options.seed, "Seed of the random generator");
  app.add_option("--data-dir", options.dataDir, "Folder for preferences and downloaded content");
  app.add_flag("--mute", options.mute, "Play without sound");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::printf("%s", app.help().c_str());
    exitCode = 0;
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "quillory: %s (see --help)\n", error.what());
    exitCode = 2;
    return std::nullopt;
  }
  return options;
}

}  // namespace quillory
