#include "app/options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>

#include "engine/core/ascii_case.h"
#include "session/pack_helper.h"

namespace quillory {
namespace {

// "2340x1080" into its two sizes; false unless both are whole numbers from 16 to 16384.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  auto number = [](std::string_view part, int& out) {
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), out);
    return error == std::errc{} && end == part.data() + part.size() && out >= 16 && out <= 16384;
  };
  const std::string_view all(text);
  return number(all.substr(0, x), width) && number(all.substr(x + 1), height);
}

// A flag's value checked by `parse`, which answers whether it is good.
template <class Parse>
CLI::Validator ValueCheck(Parse parse, const std::string& expected, std::string shape) {
  return CLI::Validator([parse, expected](std::string& value) { return parse(value) ? std::string() : expected; },
                        std::move(shape));
}

}  // namespace

std::optional<QuilloryHelpers::Pack> ParsePackName(std::string_view text) {
  const std::string wanted = qe::AsciiLower(text);
  for (const auto& [name, pack] : DescribeEnum(QuilloryHelpers::Pack{}).values)
    if (pack != QuilloryHelpers::Pack::None &&
        (wanted == qe::AsciiLower(name) || wanted == QuilloryHelpers::PackHelper::ToString(pack)))
      return pack;
  return std::nullopt;
}

std::optional<Options> ParseOptions(int argc, char** argv, int& exitCode) {
  Options options;
  CLI::App app{"Quillory: a touch game for pre-school children"};
  app.add_option("--scene", options.scene, "Start in this scene");
  app.add_flag("--headless", options.headless, "Run on the virtual clock without a window");
  app.add_option("--frames", options.frames, "Run this many frames, then quit")->check(CLI::Range(0, 1 << 30));
  app.add_option("--seed", options.seed, "Seed of the random generator");
  app.add_option("--data-dir", options.dataDir, "Folder for preferences and downloaded content");
  app.add_flag("--mute", options.mute, "Play without sound");
  std::string window;
  app.add_option("--window", window, "Window size in pixels, e.g. 2340x1080")
      ->check(ValueCheck(
          [](const std::string& value) {
            int width = 0, height = 0;
            return ParseWindowSize(value, width, height);
          },
          "expected WIDTHxHEIGHT", "WxH"));
  app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  app.add_option("--screenshot", options.screenshot, "Write the last frame to this PNG file");
  app.add_option("--screenshot-at", options.screenshotAt,
                 "With --screenshot and --headless: take it at this virtual time in seconds instead")
      ->check(CLI::NonNegativeNumber);
  app.add_flag("--draw-every-frame", options.drawEveryFrame,
               "With --headless: draw every frame offscreen (to measure what drawing costs)");
  app.add_flag("--autoplay", options.autoplay,
               "Let a bot play the scene until its reward popup (needs --headless; exit 3 when --frames run out)");
  app.add_option("--script", options.script,
                 "Play this test script on the virtual clock (needs --headless; exit 4 when a line fails)");
  app.add_option("--lang", options.language,
                 "The device's language code, e.g. en or pt-BR (else from LANGUAGE, LANG, ...)");
  std::string now, pack;
  app.add_option("--now", now,
                 "Start the wall clock at this moment (headless runs start at 2026-03-02T09:00:00Z), "
                 "e.g. 2026-03-02T11:00:00+02:00")
      ->check(ValueCheck([](const std::string& value) { return platform::ParseIsoTime(value).has_value(); },
                         "expected an ISO-8601 time such as 2026-03-02T09:00:00Z or 2026-03-02T11:00:00+02:00",
                         "ISO-8601"));
  app.add_option("--pack", pack, "The session's pack before the first scene, e.g. space, wild-west or WildWest")
      ->check(ValueCheck([](const std::string& value) { return ParsePackName(value).has_value(); },
                         "expected a pack: arctic, asia, city, desert, jungle, sea, space or wild-west", "PACK"));
  app.add_flag("--trace-sounds", options.traceSounds,
               "Print a line for every sound, voice and melody started: KIND SECONDS CLIP");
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
  if (!window.empty()) ParseWindowSize(window, options.windowWidth, options.windowHeight);
  if (!now.empty()) options.now = platform::ParseIsoTime(now);
  if (!pack.empty()) options.pack = ParsePackName(pack);
  return options;
}

}  // namespace quillory
