// The app-path autoplay on stand-ins of the shell's scenes, built in code under the shell's names:
// an intro that moves on to the main menu, a menu of eight cards with the current pack's centred, a
// gallery page whose icons are told apart by their pictures, and the drag-and-drop fixture as the
// game. The bot must get through by taps alone, and end in the menu with the next pack's card centred.
#include "app/autoplay/app_autoplay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/game_services.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/storage/temp_folder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "fixtures/fixtures.h"
#include "session/game_manager.h"
#include "session/pack_helper.h"
#include "session/session_guard.h"
#include "shell/scene_transition.h"
#include "support/chosen_data_folder.h"

namespace quillory {
namespace {

using QuilloryHelpers::GameManager;
using QuilloryHelpers::Level;

// Runs an action when its object is tapped.
class TapAction : public qe::Component, public qe::PointerClickHandler {
 public:
  explicit TapAction(std::function<void()> action) : action_(std::move(action)) {}
  void OnPointerClick(const qe::PointerEventData&) override { action_(); }

 private:
  std::function<void()> action_;
};

// Loads a scene once its object has been there for a second: the intro.
class LoadAfterASecond : public qe::Component {
 public:
  explicit LoadAfterASecond(std::string scene) : scene_(std::move(scene)) {}

 protected:
  void Start() override { startedAt_ = GetEngine().Time().time; }
  void Update() override {
    if (!loaded_ && GetEngine().Time().time >= startedAt_ + 1)
      loaded_ = static_cast<bool>(GetEngine().LoadScene(scene_));
  }

 private:
  std::string scene_;
  double startedAt_ = 0;
  bool loaded_ = false;
};

qe::GameObject* Child(qe::GameObject& parent, std::string name) {
  qe::GameObject* child = parent.GetScene().CreateObject(std::move(name));
  child->GetTransform().SetParent(&parent.GetTransform(), false);
  return child;
}

// A card or icon of `size` at `x` from the centre, with a picture, doing `action` when tapped.
qe::GameObject* Tile(qe::GameObject& parent, std::string name, float x, qe::Vec2 size, const std::string& sprite,
                     std::function<void()> action) {
  qe::GameObject* tile = Child(parent, std::move(name));
  auto* rect = tile->AddComponent<qe::RectTransform>();
  rect->anchoredPosition = {x, 0};
  rect->sizeDelta = size;
  tile->AddComponent<qe::Image>()->sprite = qe::MakeSprite(sprite, size / 100);
  if (action) tile->AddComponent<TapAction>(std::move(action));
  return tile;
}

// The paging scroll view's content of a stand-in scene, under a canvas.
qe::GameObject& ScrollContent(qe::Scene& scene, const std::string& root) {
  scene.CreateObject(qe::EventSystem::kObjectName)->AddComponent<qe::EventSystem>();
  qe::GameObject* canvas = scene.CreateObject(root);
  canvas->AddComponent<qe::Canvas>();
  qe::GameObject* holder = Child(*canvas, "ScrollView_main");
  holder->AddComponent<qe::RectTransform>()->Stretch();
  qe::GameObject* content = Child(*holder, "ScrollView_rect");
  content->AddComponent<qe::RectTransform>();
  return *content;
}

// "StartUp", "MainMenu" and "Gallery" as stand-ins; every other scene from the documents.
class ShellStandIns final : public qe::SceneSource {
 public:
  explicit ShellStandIns(qe::SceneSource& documents) : documents_(documents) {}

  // False: the menu always centres the first card, whatever the session's pack.
  bool centreTheCurrentPack = true;
  // A game scene that is not there, though the checkout has it.
  std::string missing;

  bool Has(std::string_view name) const override {
    if (name == missing) return false;
    return name == "StartUp" || name == "MainMenu" || name == "Gallery" || documents_.Has(name);
  }

  qe::Result<std::function<void(qe::Scene&)>> Prepare(std::string_view name) override {
    if (name == "StartUp")
      return std::function<void(qe::Scene&)>(
          [](qe::Scene& scene) { scene.CreateObject("Intro")->AddComponent<LoadAfterASecond>("MainMenu"); });
    if (name == "MainMenu")
      return std::function<void(qe::Scene&)>([this](qe::Scene& scene) { Menu(scene, centreTheCurrentPack); });
    if (name == "Gallery") return std::function<void(qe::Scene&)>(Gallery);
    return documents_.Prepare(name);
  }

 private:
  // Eight cards named 1 to 8 in pack order, the current pack's (or the first) in the centre.
  static void Menu(qe::Scene& scene, bool centreTheCurrentPack) {
    qe::GameObject& content = ScrollContent(scene, "MainMenu");
    const auto packs = QuilloryHelpers::PackHelper::GetAllPacks();
    int centred = 0;
    for (int i = 0; i < static_cast<int>(packs.size()); ++i)
      if (centreTheCurrentPack && packs[i] == GameManager::GetCurrentPack()) centred = i;
    for (int i = 0; i < static_cast<int>(packs.size()); ++i)
      Tile(content, std::to_string(i + 1), 700.0f * static_cast<float>(i - centred), {600, 800}, "card",
           [&engine = scene.GetEngine()] { engine.LoadScene("Gallery"); });
  }
  // One page whose first icon is not the first level's; that one plays the last level.
  static void Gallery(qe::Scene& scene) {
    qe::GameObject* page = Tile(ScrollContent(scene, "Gallery"), "1", 0, {1240, 640}, "gallery-page-plate", {});
    qe::Engine& engine = scene.GetEngine();
    Tile(*page, "coloring", -300, {260, 260}, "gallery-icon-space-coloring",
         [] { ADD_FAILURE() << "not the first level"; });
    Tile(*page, "sort-colors", 0, {260, 260}, "gallery-icon-space-sort-colors", [&engine] {
      GameManager::SetCurrentLevel(Level::SortSizes);
      engine.LoadScene("FixtureDragAndDrop");
    });
  }

  qe::SceneSource& documents_;
};

class AppAutoplayTest : public ::testing::Test {
 protected:
  AppAutoplayTest() {
    AddFixtures(services);
    StageUtils::SceneTransition::_instance();  // from its template, while the scenes come from documents
    engine.SetSceneSource(&standIns);
  }

  QuilloryHelpers::testing::SessionGuard session;
  qe::testing::TempFolder folder;
  qe::testing::ChosenDataFolder chosen{folder.Path()};
  qe::Engine engine;
  GameServices services{engine, std::filesystem::path(QUILLORY_SOURCE_DIR) / "assets", DefaultSoundsFolder()};
  ShellStandIns standIns{services.Documents()};
};

TEST_F(AppAutoplayTest, TapsThroughMenuAndGalleryPlaysTheGameAndEndsInTheMenuWithTheNextPack) {
  GameManager::SetCurrentPack(QuilloryHelpers::Pack::Space);
  ASSERT_TRUE(engine.LoadScene("StartUp"));

  const AppAutoplayEnd end = RunAppAutoplay(engine, 60 * 60 * 5);

  EXPECT_EQ(end.exitCode, 0) << end.message;
  EXPECT_EQ(end.message, "autoplay: MainMenu after 1 game");
  EXPECT_EQ(engine.ActiveScene().Name(), "MainMenu");
  EXPECT_EQ(GameManager::GetCurrentPack(), QuilloryHelpers::PackHelper::GetNext(QuilloryHelpers::Pack::Space));
}

TEST_F(AppAutoplayTest, FailsWhenTheMenuComesBackWithoutTheNextPackCentred) {
  GameManager::SetCurrentPack(QuilloryHelpers::PackHelper::GetAllPacks().front());
  standIns.centreTheCurrentPack = false;
  ASSERT_TRUE(engine.LoadScene("StartUp"));

  const AppAutoplayEnd end = RunAppAutoplay(engine, 60 * 60 * 5);

  EXPECT_EQ(end.exitCode, 3);
  EXPECT_EQ(end.message, "autoplay: MainMenu came back with card 1 centred, not 2");
}

TEST_F(AppAutoplayTest, EndsNamingTheSceneOfTheNextGameWhenItIsMissing) {
  GameManager::SetCurrentPack(QuilloryHelpers::Pack::Space);
  GameManager::SetCurrentLevel(Level::Coloring);  // the fixture stands in for it; next comes the memory game
  standIns.missing = "GameMemory";
  ASSERT_TRUE(engine.LoadScene("FixtureDragAndDrop"));

  const AppAutoplayEnd end = RunAppAutoplay(engine, 60 * 60 * 5);

  EXPECT_EQ(end.exitCode, 3);
  EXPECT_EQ(end.message, "autoplay: there is no scene 'GameMemory' (after 1 game)");
}

}  // namespace
}  // namespace quillory
