#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <regex>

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
  std::string window;
  app.add_option("--window", window, "Window size in pixels, e.g. 2340x1080")
      ->check(CLI::Validator(
          [](std::string& value) {
            return std::regex_match(value, std::regex("[1-9][0-9]{1,4}x[1-9][0-9]{1,4}")) ? ""
                                                                                          : "expected WIDTHxHEIGHT";
          },
          "WxH"));
  app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  app.add_option("--screenshot", options.screenshot, "Write the last frame to this PNG file");
  app.add_option("--lang", options.language, "Language code, e.g. en or pt-BR");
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
  if (!window.empty()) {
    const auto x = window.find('x');
    options.windowWidth = std::stoi(window.substr(0, x));
    options.windowHeight = std::stoi(window.substr(x + 1));
  }
  return options;
}

}  // namespace quillory
