// The shipped templates of the framework: the reward popup, the balloons layer with its six
// balloons, and the three shelves load with their art and behave as their components expect.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_library.h"
#include "framework/reward/balloons.h"
#include "framework/reward/end_popup_prefab.h"
#include "framework/shelf/common_right_shelf.h"
#include "framework/shelf/middle_shelf.h"
#include "framework/shelf/top_shelf.h"
#include "framework_fixture.h"
#include "session/game_manager.h"
#include "session/session_guard.h"
#include "shell/scene_transition.h"
#include "utils/screen_utils.h"

namespace QuilloryApp::testing {
namespace {

class ShippedPrefabsTest : public FrameworkTest {
 protected:
  ShippedPrefabsTest() {
    const std::filesystem::path assets = std::filesystem::path(QUILLORY_SOURCE_DIR) / "assets";
    registry.Register<StageUtils::OriginColorToFade, StageUtils::SceneTransition>();
    sprites.AddAssetFolder(assets);
    shipped.AddAssetFolder(assets);
    shipped.SetAssetResolver<qe::Sprite>(sprites.Resolver());
    // A clip for every sound recipe of the game, by its file name.
    shipped.SetAssetResolver<qe::AudioClip>([assets](std::string_view name) -> qe::AudioClipRef {
      if (!std::filesystem::exists(assets / "sounds" / (std::string(name) + ".json"))) return nullptr;
      return qe::testing::ToneClip(std::string(name), 0.2);
    });
  }
  qe::PrefabRef Load(const std::string& name) {
    auto prefab = shipped.LoadPrefab(name);
    EXPECT_TRUE(prefab) << prefab.Message();
    return prefab.ValueOr({});
  }

  qe::SpriteLibrary& sprites = engine.System<qe::SpriteLibrary>();
  qe::DocumentSceneSource shipped{registry};
};

TEST_F(ShippedPrefabsTest, EveryBalloonIsNamedByAColourKeyAndCanBeTapped) {
  for (const auto& [key, colour] : Balloons::DefaultColors()) {
    qe::GameObject* balloon = qe::Instantiate(Load("balloon-" + key));
    ASSERT_NE(balloon, nullptr) << key;
    EXPECT_EQ(balloon->Name(), key);
    ASSERT_NE(balloon->GetComponent<qe::SpriteRenderer>()->sprite, nullptr) << key;
    const qe::Rect box = balloon->GetComponent<qe::BoxCollider2D>()->Bounds();
    EXPECT_GE(box.width, 1) << key;  // a touch target of at least one unit
    EXPECT_GE(box.height, 1) << key;
  }
}

TEST_F(ShippedPrefabsTest, TheBalloonsLayerDarkensAndSendsBalloonsUp) {
  qe::GameObject* layer = qe::Instantiate(Load("EndBalloons"));
  ASSERT_NE(layer, nullptr);
  const auto& balloons = *layer->GetComponent<Balloons>();
  EXPECT_EQ(balloons.balloonList.size(), 6u);
  ASSERT_TRUE(balloons.particle);
  EXPECT_NE(balloons.bubbleSound, nullptr);
  RunUntil(Now(), 1.1);
  EXPECT_NEAR(balloons.coverLayer.Get()->GetComponent<qe::SpriteRenderer>()->color.a, 0.5f, 1e-4);
  EXPECT_EQ(layer->GetTransform().ChildCount(), 2 + 2);  // cover, burst and two balloons
}

TEST_F(ShippedPrefabsTest, ThePopupSwingsItsButtonsInWithTheFanfareAndNextMovesOn) {
  AddClip("fanfare", 1);
  engine.SetSceneSource(&shipped);  // the transition's template comes from the same documents
  QuilloryHelpers::testing::SessionGuard session;
  QuilloryHelpers::GameManager::SetCurrentPack(QuilloryHelpers::Pack::Jungle);
  QuilloryHelpers::GameManager::SetCurrentLevel(QuilloryHelpers::Level::SortSizes);

  qe::GameObject* popupObject = qe::Instantiate(Load("EndPopup"));
  ASSERT_NE(popupObject, nullptr);
  auto& popup = *popupObject->GetComponent<EndPopupPrefab>();
  qe::Button& next = *popup.buttonNext.Get();
  EXPECT_NE(next.GetTransform().LocalRotation(), 0);  // turned away
  const double start = Now();
  RunUntil(start, 0.95);
  EXPECT_FALSE(Sounding("fanfare"));
  RunUntil(start, 1.05);
  EXPECT_TRUE(Sounding("fanfare"));
  RunUntil(start, 1.75);
  EXPECT_NEAR(next.GetTransform().LocalRotation(), 0, 1e-3);
  EXPECT_NEAR(popup.buttonReplay.Get()->GetTransform().LocalRotation(), 0, 1e-3);

  qe::LogCapture log;
  next.onClick.Invoke();
  EXPECT_TRUE(log.Contains("EndPopupPrefab: OnNextPressed"));
  EXPECT_EQ(QuilloryHelpers::GameManager::GetCurrentPack(), QuilloryHelpers::Pack::City);
  // The main menu ships: the change to it begins, and the cover takes every touch.
  EXPECT_FALSE(log.Contains("no scene named"));
  ASSERT_NE(StageUtils::SceneTransition::_internalInstance.Get(), nullptr);
  EXPECT_TRUE(StageUtils::SceneTransition::_internalInstance->imageForTransition()->raycastTarget);
}

TEST_F(ShippedPrefabsTest, TheShelvesLoadWithTheirBoards) {
  engine.Screen().width = 2400;  // a long phone: the right shelf shows its whole board
  engine.Screen().height = 1000;
  qe::GameObject* right = qe::Instantiate(Load("RightShelf"));
  ASSERT_NE(right, nullptr);
  const auto& rightShelf = *right->GetComponent<Shelf::CommonRightShelf>();
  const float edge = StageUtils::ScreenUtils::ScreenWidth(0.5f);
  EXPECT_NEAR(rightShelf.visiblePosition.x, edge - 1.2f - 0.8f, 1e-4);  // half the rail, then the board's extra
  EXPECT_NE(rightShelf.soundAppear, nullptr);
  qe::GameObject* middle = qe::Instantiate(Load("MiddleShelf"));
  ASSERT_NE(middle, nullptr);
  EXPECT_NE(middle->GetComponent<Shelf::MiddleShelf>(), nullptr);
  qe::GameObject* top = qe::Instantiate(Load("TopShelf"));
  ASSERT_NE(top, nullptr);
  engine.RunFrame();
  EXPECT_EQ(top->GetComponent<qe::SpriteRenderer>()->color, qe::Color::Clear());
  EXPECT_EQ(top->GetTransform().Find("shelfSprite")->GetGameObject().GetComponent<qe::SpriteRenderer>()->color.a, 1);
}

}  // namespace
}  // namespace QuilloryApp::testing
