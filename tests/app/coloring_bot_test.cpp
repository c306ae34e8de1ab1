// The autoplay bot in the colouring game: it colours every part of the fixture picture through taps
// that the ray-cast gives to the part, never to the preview, and reaches the reward.
#include "app/autoplay/coloring_bot.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/autoplay/autoplay_run.h"
#include "app/game_services.h"
#include "audio/audio_fixture.h"
#include "engine/input/raycast.h"
#include "engine/physics/collider.h"
#include "engine/scene/engine.h"
#include "fixtures/fixtures.h"
#include "framework/reward/end_popup_prefab.h"
#include "session/game_manager.h"
#include "session/session_guard.h"

namespace quillory {
namespace {

using QuilloryApp::ColoringGame::GameColoring;

class ColoringBotTest : public ::testing::Test {
 protected:
  ColoringBotTest() {
    AddFixtures(services);
    QuilloryHelpers::GameManager::SetCurrentPack(QuilloryHelpers::Pack::None);  // the fixture's picture
  }
  GameColoring& Load() {
    const qe::Status loaded = engine.LoadScene("FixtureColoring");
    EXPECT_TRUE(loaded) << loaded.Message();
    engine.RunFrame();
    return *engine.FindObjectOfType<GameColoring>();
  }

  QuilloryHelpers::testing::SessionGuard session;
  StageUtils::SoundManager::Audio::testing::CleanAudioStatics clean;
  qe::Engine engine;
  GameServices services{engine, std::filesystem::path(QUILLORY_SOURCE_DIR) / "assets", DefaultSoundsFolder()};
};

TEST_F(ColoringBotTest, ColoursEveryPartAndReachesTheReward) {
  GameColoring& game = Load();
  const AutoplayOutcome outcome = RunAutoplay(engine, 3000);

  ASSERT_TRUE(outcome.rewarded);
  EXPECT_NE(engine.FindObjectOfType<QuilloryApp::EndPopupPrefab>(), nullptr);
  EXPECT_TRUE(game.mainImage.Get()->IsImageCompleted());
  EXPECT_TRUE(game.preview.Get()->isInCorner);  // never tapped
}

TEST_F(ColoringBotTest, APointOnAPartIsOneTheRayCastGivesToThatPart) {
  GameColoring& game = Load();
  ColoringBot bot(engine);
  qe::GameObject& ell = game.mainImage.Get()->GetTransform().Find("part-b")->GetGameObject();
  const auto point = bot.PointOn(ell);
  ASSERT_TRUE(point);
  EXPECT_EQ(qe::Raycast(engine, *point).object, &ell);

  // The preview brought to the centre covers the whole picture: no part can be reached.
  qe::GameObject& preview = game.preview.Get()->GetGameObject();
  game.preview.Get()->OnPointerDown({});
  for (int i = 0; i < 60; ++i) engine.RunFrame();
  ASSERT_FALSE(game.preview.Get()->isInCorner);
  ASSERT_NE(preview.GetComponent<qe::BoxCollider2D>(), nullptr);
  EXPECT_FALSE(bot.PointOn(ell));
}

}  // namespace
}  // namespace quillory
