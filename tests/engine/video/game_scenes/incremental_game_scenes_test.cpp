// Whole plays of shipped scenes, every frame drawn twice: by a front end that draws only what changed
// since its last frame, and by one that draws every frame whole. The two pictures must be the same
// to the last bit, through a colour game played by the bot to its reward, the reward's balloons, and
// a scene transition's cover.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "app/autoplay/autoplay_run.h"
#include "app/shipped_scene_fixture.h"
#include "audio/long_lived_audio_services.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/open_audio_backend.h"
#include "engine/video/video_front_end.h"
#include "shell/scene_transition.h"

namespace quillory {
namespace {

constexpr int kWidth = 1280, kHeight = 720;
// A colour game ends within two virtual minutes.
constexpr int kMostFrames = 2 * 60 * 60;

std::unique_ptr<qe::VideoFrontEnd> OpenPicture(qe::Engine& engine) {
  qe::VideoOptions options;
  options.width = kWidth;
  options.height = kHeight;
  options.headless = true;
  auto opened = qe::VideoFrontEnd::Open(engine, options);
  EXPECT_TRUE(opened) << opened.Message();
  return opened ? std::move(*opened) : nullptr;
}

class IncrementalGameScenesTest : public testing::ShippedSceneTest {
 protected:
  void SetUp() override {
    engine.System<qe::AudioSystem>().UseBackend(qe::OpenAudioBackend(true));
    CreateLongLivedAudioServices(engine);
    incremental_ = OpenPicture(engine);
    whole_ = OpenPicture(engine);
    ASSERT_TRUE(incremental_ && whole_);
  }

  // Draws the frame both ways; false (once reported) when the pictures differ.
  bool DrawBothWays() {
    incremental_->Draw();
    whole_->DrawWhole();
    ++frames_;
    long long drawn = 0;
    for (const SDL_Rect& r : incremental_->LastDrawn()) drawn += static_cast<long long>(r.w) * r.h;
    if (drawn < static_cast<long long>(kWidth) * kHeight) ++partFrames_;
    const qe::SurfacePtr a = incremental_->Target().ReadPixels(), b = whole_->Target().ReadPixels();
    if (!a || !b) {
      ADD_FAILURE() << "the pictures could not be read";
      return false;
    }
    for (int y = 0; y < kHeight; ++y) {
      const auto* rowA = static_cast<const std::uint8_t*>(a->pixels) + y * a->pitch;
      const auto* rowB = static_cast<const std::uint8_t*>(b->pixels) + y * b->pitch;
      if (std::memcmp(rowA, rowB, static_cast<std::size_t>(kWidth) * 4) == 0) continue;
      int x = 0;
      while (std::memcmp(rowA + x * 4, rowB + x * 4, 4) == 0) ++x;
      ADD_FAILURE() << "frame " << frames_ << " at " << engine.Time().time << " s differs first at pixel (" << x << ", "
                    << y << ")";
      return false;
    }
    return true;
  }

  // Runs and compares `seconds` of frames; false at the first that differs.
  bool RunAndCompare(double seconds) {
    const double end = engine.Time().time + seconds;
    while (engine.Time().time < end) {
      engine.RunFrame();
      if (!DrawBothWays()) return false;
    }
    return true;
  }

  // Whether the frames compared were mostly drawn in part (else the comparison shows little).
  void ExpectMostlyDrawnInPart() const { EXPECT_GT(partFrames_, frames_ / 2) << partFrames_ << " of " << frames_; }

  std::unique_ptr<qe::VideoFrontEnd> incremental_, whole_;
  int frames_ = 0;
  int partFrames_ = 0;  // frames the incremental front end drew in part, or not at all
};

// Space's slots and shelf turn little; Jungle's skeletons turn many parts every frame.
class ColourGameTest : public IncrementalGameScenesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ColourGameTest, ToItsRewardAndTheBalloons) {
  ASSERT_TRUE(engine.LoadScene(GetParam()));
  bool same = true;
  const AutoplayOutcome outcome = RunAutoplay(engine, kMostFrames, [&] {
    if (same) same = DrawBothWays();
  });
  ASSERT_TRUE(same);
  ASSERT_TRUE(outcome.rewarded) << "the bot did not reach the reward";
  // The popup comes in and the balloons rise and pop.
  EXPECT_TRUE(RunAndCompare(6));
  ExpectMostlyDrawnInPart();
}

INSTANTIATE_TEST_SUITE_P(Scenes, ColourGameTest, ::testing::Values("GameSortColorsSpace", "GameSortColorsJungle"));

TEST_F(IncrementalGameScenesTest, ASceneTransitionFromOneGameToAnother) {
  ASSERT_TRUE(engine.LoadScene("GameSortColorsArctic"));
  ASSERT_TRUE(RunAndCompare(2));
  StageUtils::SceneTransition* transition = StageUtils::SceneTransition::_instance();
  ASSERT_NE(transition, nullptr);
  transition->LoadSceneWithTransition("GameSortColorsSea", false, 1);
  ASSERT_TRUE(RunAndCompare(3));
  EXPECT_EQ(engine.ActiveScene().Name(), "GameSortColorsSea");
}

}  // namespace
}  // namespace quillory
