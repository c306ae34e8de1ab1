#include "app/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillory {
namespace {

std::optional<Options> Parse(std::vector<std::string> args, int& exitCode) {
  args.insert(args.begin(), "quillory");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return ParseOptions(static_cast<int>(argv.size()), argv.data(), exitCode);
}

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
                        "--draw-every-frame"},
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
}

TEST(OptionsTest, BadFlagsAreRefusedWithANonZeroCode) {
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},           {"--frames", "-3"}, {"--frames", "many"},      {"--window", "1280"},
      {"--window", "0x720"}, {"--seed"},         {"--screenshot-at", "-1"}, {"--screenshot-at", "soon"},
  };
  for (const auto& args : bad) {
    int code = 0;
    EXPECT_FALSE(Parse(args, code).has_value()) << args.front();
    EXPECT_NE(code, 0) << args.front();
  }
}

}  // namespace
}  // namespace quillory
