// The shipped colouring scene in every pack: the enlarged preview covers the picture and takes the
// taps on it (the part below stays uncoloured), and a tap there sends it back to its corner.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "games/coloring/game_coloring.h"
#include "session/game_manager.h"
#include "session/pack_helper.h"
#include "shipped_scene_fixture.h"

namespace quillory::testing {
namespace {

using QuilloryApp::ColoringGame::GameColoring;
using QuilloryHelpers::Pack;

class ColoringSceneTest : public ShippedSceneTest, public ::testing::WithParamInterface<Pack> {};

TEST_P(ColoringSceneTest, TheEnlargedPreviewTakesTheTapsOverThePicture) {
  QuilloryHelpers::GameManager::SetCurrentPack(GetParam());
  const qe::Status loaded = engine.LoadScene("GameColoring");
  ASSERT_TRUE(loaded) << loaded.Message();
  Frames(2);
  auto* game = engine.FindObjectOfType<GameColoring>();
  ASSERT_NE(game, nullptr);
  auto& preview = *game->preview.Get();
  const auto& box = *preview.GetGameObject().GetComponent<qe::BoxCollider2D>();
  const qe::Camera& camera = qe::Camera::Main(engine);
  Tap(camera.WorldToScreenPoint(preview.GetTransform().Position() + qe::Vec3{box.offset.x, box.offset.y, 0}));
  Frames(40);
  ASSERT_FALSE(preview.isInCorner);
  ASSERT_FALSE(preview.isAnimated);

  // A part whose hint point the enlarged preview covers.
  const qe::GameObject* covered = nullptr;
  for (const auto& image : game->mainImage.Get()->GetImages())
    if (const qe::GameObject* part = image.Get();
        part && box.OverlapPoint(part->GetTransform().GetChild(0)->Position().Xy())) {
      covered = part;
      break;
    }
  ASSERT_NE(covered, nullptr);
  Tap(camera.WorldToScreenPoint(covered->GetTransform().GetChild(0)->Position()));
  EXPECT_NE(covered->GetComponent<qe::PolygonCollider2D>(), nullptr);  // not coloured under the model
  Frames(40);
  EXPECT_TRUE(preview.isInCorner);
}

INSTANTIATE_TEST_SUITE_P(Packs, ColoringSceneTest, ::testing::ValuesIn(QuilloryHelpers::PackHelper::GetAllPacks()),
                         [](const auto& info) {
                           std::string name = QuilloryHelpers::PackHelper::ToString(info.param);
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
}  // namespace quillory::testing
