// The autoplay bot in the puzzles game: it presses a quarter only once every quarter left stands at
// its start place (never during a fly-in, never between boards), places all three pictures' quarters
// and reaches the reward.
#include "app/autoplay/puzzles_bot.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/autoplay/autoplay_bot.h"
#include "app/game_services.h"
#include "audio/audio_fixture.h"
#include "engine/scene/engine.h"
#include "session/game_manager.h"
#include "session/session_guard.h"

namespace quillory {
namespace {

using QuilloryApp::DragableObject;
using QuilloryApp::PuzzlesGame::GamePuzzles;

class PuzzlesBotTest : public ::testing::Test {
 protected:
  PuzzlesBotTest() { QuilloryHelpers::GameManager::SetCurrentPack(QuilloryHelpers::Pack::Sea); }

  QuilloryHelpers::testing::SessionGuard session;
  StageUtils::SoundManager::Audio::testing::CleanAudioStatics clean;
  qe::Engine engine;
  GameServices services{engine, std::filesystem::path(QUILLORY_SOURCE_DIR) / "assets", DefaultSoundsFolder()};
};

bool AllAtStartPlaces(const GamePuzzles& game) {
  for (const auto& item : game.items) {
    const DragableObject* quarter = item.Get();
    const qe::Vec2 at = quarter->GetTransform().Position().Xy();
    if (qe::Distance(at, quarter->initObject.Get()->GetTransform().Position().Xy()) > 1e-3f) return false;
  }
  return !game.items.empty();
}

TEST_F(PuzzlesBotTest, PressesOnlySettledQuartersAndAssemblesThreePicturesToTheReward) {
  const qe::Status loaded = engine.LoadScene("GamePuzzles");
  ASSERT_TRUE(loaded) << loaded.Message();
  engine.RunFrame();
  const GamePuzzles& game = *engine.FindObjectOfType<GamePuzzles>();
  AutoplayBot bot(engine);
  int presses = 0;
  for (int frame = 0; frame < 6000 && !bot.RewardShown(); ++frame) {
    const bool settled = AllAtStartPlaces(game);
    const bool held = game.currentObject.Get() != nullptr;
    bot.Step();
    engine.RunFrame();
    if (!held && game.currentObject.Get()) {
      ++presses;
      EXPECT_TRUE(settled) << "a press at " << engine.Time().time << " s while quarters were still moving";
    }
  }
  ASSERT_TRUE(bot.RewardShown());
  EXPECT_EQ(game.currentRound, 4);
  EXPECT_EQ(presses, 12);  // one a quarter: each was taken at the first try
}

}  // namespace
}  // namespace quillory
