// The game binary's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/iso_time.h"
#include "session/pack.h"

namespace quillory {

struct Options {
  std::string scene;                  // empty: the game's first scene
  bool headless = false;              // virtual clock, no window
  int frames = 0;                     // frames to run; 0 runs until quit
  std::optional<std::uint64_t> seed;  // seeds the global random generator
  std::string dataDir;                // empty: the user's data folder
  bool mute = false;                  // no sound at all
  int windowWidth = 1280;             // pixels, also of headless screenshots
  int windowHeight = 720;
  bool fullscreen = false;
  std::string screenshot;              // PNG of the last frame, when set
  std::optional<double> screenshotAt;  // with `screenshot`: of the first frame at this virtual time
  std::string language;                // the device's language code ("pt-BR"); empty: the environment's
  int monkey = 0;                      // with --headless: random input for this many events, then the bots must win
  bool autoplay = false;               // a bot plays the scene until its reward popup shows
  bool drawEveryFrame = false;         // headless: draw each frame offscreen, as a window would
  std::string script;                  // a test script to play (docs/game/scripts.md), when set

  std::optional<platform::IsoTime> now;       // the virtual wall clock's start; none: kDefaultNow
  std::optional<QuilloryHelpers::Pack> pack;  // the session's pack before the first scene
  bool traceSounds = false;                   // a line on stdout for every sound, voice and melody started
  bool offline = false;                       // the network reads as unreachable
};

// Parses the command line. On a bad flag prints one line and returns the exit code in `exitCode`.
std::optional<Options> ParseOptions(int argc, char** argv, int& exitCode);

// A pack as --pack names it: its lower-case form ("wild-west") or its member name ("WildWest"), in
// any case; nothing for anything else, None included.
std::optional<QuilloryHelpers::Pack> ParsePackName(std::string_view text);

}  // namespace quillory
