/*
 * Turns the command line into Options with CLI11, or into an exit code when the program should
 * stop at once. Each value is checked on its own while parsing; window size, time and pack are
 * held as text until then and converted afterwards by the same parsers that checked them.
 * Combinations of flags are not judged here: RunGame turns down --autoplay, --script or
 * --screenshot-at without --headless.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/core/ascii_case.h"
#include "session/pack_helper.h"

namespace quillory {
namespace {

// The largest window: an 8K screen's pixels (the frame buffers of a larger one would take gigabytes).
constexpr int kMaxWindowSide = 7680;
// Needed beside the side limit: 7680x7680 has two valid sides but 58,982,400 pixels, more than the
// 33,177,600 allowed here.
constexpr long kMaxWindowPixels = 7680L * 4320L;
// The latest virtual moment a screenshot may be asked for: an hour of play.
constexpr double kMaxScreenshotAt = 3600;

// `text` as a whole number of type T, nothing else around it.
template <class T>
std::optional<T> WholeNumber(std::string_view text) {
  T value{};
  // from_chars skips no spaces and takes no plus sign, and for an unsigned T no minus sign either.
  // Empty or overflowing text sets the error; "12px" parses 12 but stops before the end, which the
  // next line turns down.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "2340x1080" into its two sizes; false unless both are whole numbers from 16 to kMaxWindowSide
// and the window has at most kMaxWindowPixels.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
  // Splits at the first 'x', so "100x200x300" leaves "200x300" as the height, which is no whole
  // number and fails.
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  const std::string_view all(text);
  const auto w = WholeNumber<int>(all.substr(0, x)), h = WholeNumber<int>(all.substr(x + 1));
  const auto side = [](std::optional<int> size) { return size && *size >= 16 && *size <= kMaxWindowSide; };
  // The side checks come first because the product dereferences both optionals.
  if (!side(w) || !side(h) || static_cast<long>(*w) * *h > kMaxWindowPixels) return false;
  // Written only after every check has passed, so a refused text leaves the caller's sizes
  // untouched.
  width = *w;
  height = *h;
  return true;
}

// A moment in seconds: a finite number from 0 to kMaxScreenshotAt.
bool IsScreenshotMoment(const std::string& text) {
  char* end = nullptr;
  const double seconds = std::strtod(text.c_str(), &end);
  // The empty test is needed because strtod on "" stops at its start, which is also its end.
  // Trailing text such as "12s" fails the end test, and isfinite turns down "nan" and "inf", which
  // strtod accepts.
  return !text.empty() && end == text.c_str() + text.size() && std::isfinite(seconds) && seconds >= 0 &&
         seconds <= kMaxScreenshotAt;
}

// A flag's value checked by `parse`, which answers whether it is good.
template <class Parse>
CLI::Validator ValueCheck(Parse parse, const std::string& expected, std::string shape) {
  // CLI11 takes an empty string from a validator as success and any other as the error message, so
  // `expected` is what the user reads.
  return CLI::Validator([parse, expected](std::string& value) { return parse(value) ? std::string() : expected; },
                        std::move(shape));
}

}  // namespace

std::optional<QuilloryHelpers::Pack> ParsePackName(std::string_view text) {
  // Only the wanted text and the member name are lowered here; ToString's form is compared as it
  // is. "WILD-WEST" can thus match "wild-west", and "wildwest" matches the member WildWest.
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
  app.set_version_flag("--version", "quillory " QUILLORY_VERSION);
  app.add_option("--scene", options.scene, "Start in this scene");
  app.add_flag("--headless", options.headless, "Run on the virtual clock without a window");
  app.add_option("--frames", options.frames, "Run this many frames, then quit")->check(CLI::Range(0, 1 << 30));
  // The check sees the raw text before CLI11 converts it, so a seed must be plain decimal digits
  // that fit 64 bits; "-1" is an error.
  app.add_option("--seed", options.seed, "Seed of the random generator")
      ->check(ValueCheck([](const std::string& value) { return WholeNumber<std::uint64_t>(value).has_value(); },
                         "expected a whole number from 0 to 18446744073709551615", "SEED"));
  app.add_option("--data-dir", options.dataDir, "Folder for preferences and downloaded content");
  app.add_flag("--mute", options.mute, "Play without sound");
  std::string window;
  app.add_option("--window", window, "Window size in pixels, e.g. 2340x1080")
      ->check(ValueCheck(
          [](const std::string& value) {
            // These sizes are thrown away: the check only asks whether the text parses, and the
            // real conversion follows after parsing.
            int width = 0, height = 0;
            return ParseWindowSize(value, width, height);
          },
          "expected WIDTHxHEIGHT, each side 16 to 7680 and at most 7680x4320 pixels in all", "WxH"));
  app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  app.add_option("--screenshot", options.screenshot, "Write the last frame to this PNG file");
  app.add_option("--screenshot-at", options.screenshotAt,
                 "With --screenshot and --headless: take it at this virtual time in seconds instead")
      ->check(ValueCheck(IsScreenshotMoment, "expected seconds from 0 to 3600", "SECONDS"));
  app.add_flag("--draw-every-frame", options.drawEveryFrame,
               "With --headless: draw every frame offscreen (to measure what drawing costs)");
  app.add_flag("--autoplay", options.autoplay,
               "Let a bot play the scene until its reward popup (needs --headless; exit 3 when --frames run out)");
  app.add_option("--monkey", options.monkey,
                 "Random touches, drags, back key, pause and resume for N events (needs --headless; seeded by "
                 "--seed), then the bots must still win the scene (exit 3 when stuck)")
      ->check(CLI::Range(1, 1000000));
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
  app.add_flag("--offline", options.offline, "Play as if the network could not be reached");
  try {
    // CLI11 reports --version and --help by throwing, too. Both exception types derive from
    // ParseError, so their handlers must stand before the general one, or asking for help would
    // end with exit code 2.
    app.parse(argc, argv);
  } catch (const CLI::CallForVersion& version) {
    std::printf("%s\n", version.what());
    exitCode = 0;
    return std::nullopt;
  } catch (const CLI::CallForHelp&) {
    std::printf("%s", app.help().c_str());
    exitCode = 0;
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "quillory: %s (see --help)\n", error.what());
    exitCode = 2;
    return std::nullopt;
  }
  // The result can be ignored because the option's check has already accepted this text. An empty
  // string means the flag was not given and keeps the defaults of 1280 by 720.
  if (!window.empty()) ParseWindowSize(window, options.windowWidth, options.windowHeight);
  if (!now.empty()) options.now = platform::ParseIsoTime(now);
  if (!pack.empty()) options.pack = ParsePackName(pack);
  return options;
}

}  // namespace quillory
