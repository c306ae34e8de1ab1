// The colouring fixture scene ("FixtureColoring", tests/fixtures/assets) on the virtual clock: a
// picture of three parts (two squares of SeaBlue, an L-shaped SeaRed part between them), the pot
// template (which lists the SeaBlue mark only), the pot column, the corner preview, and the game's
// own reward templates. Its pictures are the fixture's and the game's files; every clip is a short
// tone. Each part's colour child lies inside the part, where the hint points. The session plays the
// pack `None`, whose picture only the fixtures have.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_library.h"
#include "engine/skeleton/skeleton_library.h"
#include "framework/framework_fixture.h"
#include "framework/shelf/game_shelf_right.h"
#include "games/coloring/coloring_types.h"
#include "session/game_manager.h"
#include "session/session_guard.h"
#include "session/sorting_layer_names.h"

namespace QuilloryApp::ColoringGame::testing {

using Colors = ImageColorList::Colors;

class ColoringTest : public QuilloryApp::testing::FrameworkTest {
 protected:
  ColoringTest() {
    QuilloryHelpers::RegisterSortingLayers();
    registry.Register<ColoringTypes>();
    const std::filesystem::path source(QUILLORY_SOURCE_DIR);
    for (const auto& folder : {source / "tests" / "fixtures" / "assets", source / "assets"}) {
      engine.System<qe::SpriteLibrary>().AddAssetFolder(folder);
      engine.System<qe::SkeletonLibrary>().AddAssetFolder(folder);
      documents.AddAssetFolder(folder);
    }
    documents.UseAssets(engine.System<qe::SpriteLibrary>());
    documents.UseAssets(engine.System<qe::SkeletonLibrary>());
    documents.SetAssetResolver<qe::AudioClip>([this](std::string_view name) { return AddClip(std::string(name)); });
    engine.SetSceneSource(&documents);
    QuilloryHelpers::GameManager::SetCurrentPack(QuilloryHelpers::Pack::None);
  }

  // Loads the fixture scene and runs its first frame (every Start).
  void Open() {
    const qe::Status loaded = engine.LoadScene("FixtureColoring");
    ASSERT_TRUE(loaded) << loaded.Message();
    Frames(1);
    game = engine.FindObjectOfType<GameColoring>();
    ASSERT_NE(game, nullptr);
    picture = game->mainImage.Get();
    ASSERT_NE(picture, nullptr);
  }

  qe::GameObject& Part(const std::string& name) {
    qe::Transform* found = picture->GetTransform().Find(name);
    EXPECT_NE(found, nullptr) << name;
    return found->GetGameObject();
  }
  Shelf::GameShelfRight& Pots() { return *game->GetShelf<Shelf::GameShelfRight>(); }
  GameColoringPalette& Pot(std::size_t index) {
    return *Pots().GetCurrentItems().at(index).Get()->GetComponent<GameColoringPalette>();
  }
  std::vector<Colors> PotColours() {
    std::vector<Colors> colours;
    for (const auto& item : Pots().GetCurrentItems())
      colours.push_back(item.Get()->GetComponent<GameColoringPalette>()->GetColor());
    return colours;
  }
  qe::GameObject& Finger() { return *game->hintSprite.Get(); }
  GameColoringImagePreview& Preview() { return *game->preview.Get(); }

  // A press at a world point, dispatched in the next frame, then the release.
  void TapAt(qe::Vec3 world) {
    const qe::Vec2 screen = ScreenOf(world);
    Input().InjectPointerDown(screen);
    Frames(1);
    Input().InjectPointerUp(screen);
    Frames(1);
  }
  void TapOn(qe::GameObject& object) { TapAt(object.GetTransform().Position()); }
  // Taps a part where the hint would point: at its colour child, which lies inside the part.
  void TapPart(qe::GameObject& part) { TapOn(part.GetTransform().GetChild(0)->GetGameObject()); }
  // Taps every part that waits for `colour`.
  void ColourAll(Colors colour) {
    for (const auto& image : picture->GetImages())
      if (qe::GameObject* part = image.Get(); part && part->GetComponent<qe::PolygonCollider2D>() &&
                                              GameColoringMainImagePrefab::ColorOfPart(*part)->imageColor == colour)
        TapPart(*part);
  }

  QuilloryHelpers::testing::SessionGuard session;
  GameColoring* game = nullptr;
  GameColoringMainImagePrefab* picture = nullptr;
};

}  // namespace QuilloryApp::ColoringGame::testing
