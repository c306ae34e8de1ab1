/*
 * Feeds command lines to the option parser and checks the resulting values, the empty defaults and
 * the refusals. Each test goes through one helper that builds an argument array as a program's
 * entry point would receive it. A result means the game should run; no result means the program
 * should end with the exit code handed back, which is 0 after printing the version and 2 for a bad
 * flag. Tests that check this code start it at a different value, so it must really have been
 * written.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillory {
namespace {

// Takes the arguments by value because the parser needs writable character pointers, which point
// into these strings. The options are returned after the strings are gone, so they must hold
// copies of any text.
std::optional<Options> Parse(std::vector<std::string> args, int& exitCode) {
  // The program name goes in before any pointer is taken, since inserting moves the other strings
  // and would leave earlier pointers dangling.
  args.insert(args.begin(), "quillory");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return ParseOptions(static_cast<int>(argv.size()), argv.data(), exitCode);
}

// Gives all flags in one command line, so it also shows that none of them swallows the next one's
// value.
TEST(OptionsTest, ReadsEveryFlag) {
  int code = -1;
  const auto o = Parse({"--scene",
                        "Demo",
                        "--headless",
                        "--frames",
                        "30",
                        "--seed",
                        "7",
                        "--data-dir",
                        "d",
                        "--mute",
                        "--window",
                        "2340x1080",
                        "--fullscreen",
                        "--screenshot",
                        "s.png",
                        "--lang",
                        "pt-BR",
                        "--autoplay",
                        "--screenshot-at",
                        "2.5",
                        "--draw-every-frame",
                        "--now",
                        "2026-03-02T11:00:00+02:00",
                        "--pack",
                        "wild-west",
                        "--trace-sounds",
                        "--offline",
                        "--script",
                        "walk.script"},
                       code);
  ASSERT_TRUE(o.has_value());
  EXPECT_EQ(o->scene, "Demo");
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->frames, 30);
  EXPECT_EQ(o->seed, 7u);
  EXPECT_EQ(o->dataDir, "d");
  EXPECT_TRUE(o->mute);
  EXPECT_EQ(o->windowWidth, 2340);
  EXPECT_EQ(o->windowHeight, 1080);
  EXPECT_TRUE(o->fullscreen);
  EXPECT_EQ(o->screenshot, "s.png");
  EXPECT_EQ(o->language, "pt-BR");
  EXPECT_TRUE(o->autoplay);
  EXPECT_EQ(o->screenshotAt, 2.5);
  EXPECT_TRUE(o->drawEveryFrame);
  ASSERT_TRUE(o->now.has_value());
  // 11:00 at +02:00 is 09:00 UTC on 2 March 2026, or 1772442000 seconds. The offset is kept apart
  // as 2 * 3600 = 7200, so local time can still be worked out.
  EXPECT_DOUBLE_EQ(o->now->unixSeconds, 1772442000);
  EXPECT_EQ(o->now->localOffsetSeconds, 7200);
  EXPECT_EQ(o->pack, QuilloryHelpers::Pack::WildWest);
  EXPECT_TRUE(o->traceSounds);
  EXPECT_TRUE(o->offline);
  EXPECT_EQ(o->script, "walk.script");
}

// Unset values stay empty instead of taking a default, so later code can tell a pack or time that
// was given from one that was not.
TEST(OptionsTest, WithoutTheTestAidsTheGameRunsAsItWould) {
  int code = -1;
  const auto o = Parse({}, code);
  ASSERT_TRUE(o.has_value());
  EXPECT_FALSE(o->now.has_value());
  EXPECT_FALSE(o->pack.has_value());
  EXPECT_FALSE(o->traceSounds);
  EXPECT_FALSE(o->offline);
  EXPECT_TRUE(o->language.empty());
}

TEST(OptionsTest, PacksAreNamedByTheirTextOrMemberNameInAnyCase) {
  using QuilloryHelpers::Pack;
  // Letter case is ignored, and the wild west pack is accepted with or without its hyphen but not
  // with a space. The match covers the whole text, so "spaces" fails, and neither a number nor
  // "none" counts as a pack.
  const std::pair<const char*, std::optional<Pack>> cases[] = {
      {"arctic", Pack::Arctic},     {"ASIA", Pack::Asia},
      {"City", Pack::City},         {"desert", Pack::Desert},
      {"jungle", Pack::Jungle},     {"sea", Pack::Sea},
      {"space", Pack::Space},       {"wild-west", Pack::WildWest},
      {"WildWest", Pack::WildWest}, {"WILD-WEST", Pack::WildWest},
      {"wildwest", Pack::WildWest}, {"none", std::nullopt},
      {"None", std::nullopt},       {"", std::nullopt},
      {"wild west", std::nullopt},  {"6", std::nullopt},
      {"spaces", std::nullopt},
  };
  for (const auto& [text, pack] : cases) EXPECT_EQ(ParsePackName(text), pack) << text;
}

TEST(OptionsTest, VersionPrintsTheProjectsVersionAndEndsWithCode0) {
  int code = -1;
  ::testing::internal::CaptureStdout();
  // Printing the version gives no options, just as an error does, so only the exit code tells the
  // two apart.
  EXPECT_FALSE(Parse({"--version"}, code).has_value());
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "quillory " QUILLORY_VERSION "\n");
  EXPECT_EQ(code, 0);
}

TEST(OptionsTest, TheLimitsThemselvesAreAccepted) {
  int code = -1;
  // The seed is the largest unsigned 64-bit value, 2^64 - 1. The refused list below goes one past
  // it, so the two tests fix the limit from both sides.
  const auto o = Parse({"--seed", "18446744073709551615", "--window", "7680x4320", "--screenshot-at", "3600"}, code);
  ASSERT_TRUE(o.has_value());
  EXPECT_EQ(o->seed, 18446744073709551615u);
  EXPECT_EQ(o->windowWidth, 7680);
  EXPECT_EQ(o->screenshotAt, 3600);
}

TEST(OptionsTest, BadFlagsAreRefusedWithExitCode2) {
  // Some entries sit just beyond an accepted one: 7680x7680 is refused although 7680 is a valid
  // width, so the width alone does not decide. A time needs a clock part and an offset as well as
  // a real date, and 30 February is not one. "nan" and "inf" parse as floating-point numbers, so
  // they need refusing in their own right.
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},
      {"--frames", "-3"},
      {"--frames", "many"},
      {"--window", "1280"},
      {"--window", "0x720"},
      {"--window", "16384x16384"},
      {"--window", "7680x7680"},
      {"--window", "1280x720x2"},
      {"--seed"},
      {"--seed", "18446744073709551616"},
      {"--seed", "-1"},
      {"--seed", "nan"},
      {"--screenshot-at", "-1"},
      {"--screenshot-at", "soon"},
      {"--screenshot-at", "1e9"},
      {"--screenshot-at", "nan"},
      {"--screenshot-at", "inf"},
      {"--now", "2026-03-02"},
      {"--now", "2026-03-02T09:00:00"},
      {"--now", "2026-02-30T09:00:00Z"},
      {"--now"},
      {"--pack", "moon"},
      {"--pack", "none"},
      {"--pack"},
  };
  for (const auto& args : bad) {
    // Reset to 0 for every case, so a refusal that forgot to set the code would be caught.
    int code = 0;
    EXPECT_FALSE(Parse(args, code).has_value()) << args.front();
    EXPECT_EQ(code, 2) << args.front();
  }
}

}  // namespace
}  // namespace quillory
