// The puzzles game made in code on the virtual clock (1/100 s a frame) with the shipped board template
// "game-puzzles-board" and the Space pack's pictures and skeletons; every clip is a short tone named
// after its role, and the reward templates are empty objects ("popup", "balloons"). A test can hand
// the game a board of its own instead (`BoardPrefab` writes one into the scratch folder).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_library.h"
#include "framework/framework_fixture.h"
#include "games/puzzles/puzzles_types.h"
#include "session/game_manager.h"
#include "session/session_guard.h"
#include "session/sorting_layer_names.h"

namespace QuilloryApp::PuzzlesGame::testing {

class PuzzlesTest : public QuilloryApp::testing::FrameworkTest {
 protected:
  PuzzlesTest() {
    QuilloryHelpers::RegisterSortingLayers();
    registry.Register<PuzzlesTypes>();
    const std::filesystem::path assets = std::filesystem::path(QUILLORY_SOURCE_DIR) / "assets";
    engine.System<qe::SpriteLibrary>().AddAssetFolder(assets);
    engine.System<qe::SkeletonLibrary>().AddAssetFolder(assets);
    documents.AddAssetFolder(assets);
    documents.UseAssets(engine.System<qe::SpriteLibrary>());
    documents.UseAssets(engine.System<qe::SkeletonLibrary>());
    documents.SetAssetResolver<qe::AudioClip>([this](std::string_view name) { return AddClip(std::string(name)); });
    QuilloryHelpers::GameManager::SetCurrentPack(QuilloryHelpers::Pack::Space);
  }

  qe::PrefabRef ShippedBoard() {
    auto prefab = documents.LoadPrefab("game-puzzles-board");
    EXPECT_TRUE(prefab) << prefab.Message();
    return prefab.ValueOr({});
  }

  // A board named `name` with the children `parts` (each a quarter with a start place "place-N" at
  // the shipped board's place) and a "skeleton", listing the Space pack's first picture and, when
  // `withSkeleton`, its skeleton.
  qe::PrefabRef BoardPrefab(const std::string& name, const std::vector<int>& parts, bool withSkeleton) {
    const char* places[] = {"[-4.64, 1.68]", "[4.64, 1.68]", "[-4.64, -1.68]", "[4.64, -1.68]"};
    std::string children;
    std::string images = R"("game-puzzles-space-image-1-main")";
    for (const char* corner : {"top-left", "top-right", "bottom-left", "bottom-right"})
      images += std::string(R"(, "game-puzzles-space-image-1-)") + corner + '"';
    for (const int n : parts) {
      const std::string place = "place-" + std::to_string(n);
      children += R"({"name": ")" + place + R"(", "transform": {"position": )" + places[n - 1] + "}},";
      children += R"({"name": "part-)" + std::to_string(n) + R"(", "components": [{"type": "SpriteRenderer"},
                   {"type": "DragableObject", "initObject": ")" +
                  name + "/" + place + R"("}]},)";
    }
    std::ofstream(root.Path() / "prefabs" / (name + ".json")) << R"({"format": 1, "root": {"name": ")" << name
                                                              << R"(", "components": [
             {"type": "SpriteRenderer", "color": "#FFFFFF00"},
             {"type": "GamePuzzlesPrefab", "puzzlesImages": [)"
                                                              << images << R"(],
              "skeletons": [)" << (withSkeleton ? R"("space-final-1-skeleton_SkeletonData")" : "")
                                                              << R"(]}],
             "children": [)" << children << R"({"name": "skeleton", "components": [{"type": "SkeletonAnimation"}]}]}})";
    auto prefab = documents.LoadPrefab(name);
    EXPECT_TRUE(prefab) << prefab.Message();
    return prefab.ValueOr({});
  }

  // Makes the game with `board` (the shipped one when null); it starts in the next frame.
  void Play(const qe::PrefabRef& board = {}) {
    game = engine.CreateObject("Game")->AddComponent<GamePuzzles>();
    game->mainImagePrefab = board ? board : ShippedBoard();
    game->soundAppearItem = AddClip("appear");
    game->soundGet = AddClip("get");
    game->soundRight = AddClip("right");
    game->soundFinal = AddClip("final");
    for (int n = 1; n <= 3; ++n)
      game->puzzlesAudioClipEnds.push_back(AddClip("game-puzzles-space-end-" + std::to_string(n)));
    game->backgroundClips = {AddClip("game-bg-space", 2)};
    game->fanFarsShort = AddClip("fanfare");
    game->hintActualSprite = qe::MakeSprite("finger", {1, 1});
    game->endPopUpPrefab = EmptyPrefab("popup");
    game->endBalloonsPrefab = EmptyPrefab("balloons");
    started = Now();
  }
  // Plays and runs until the first board's quarters stand at their start places (0.5 + 0.4 + 0.5 s).
  void PlayToFirstBoard(const qe::PrefabRef& board = {}) {
    Play(board);
    RunUntil(started, 1.42);
  }

  GamePuzzlesPrefab& Board() { return *game->mainImage.Get(); }
  DragableObject& Quarter(const std::string& corner) {
    for (const auto& part : Board().parts)
      if (part.Get()->GetGameObject().Name() == corner) return *part.Get();
    ADD_FAILURE() << "no quarter " << corner;
    return *Board().parts.front().Get();
  }
  qe::Vec3 Place(const DragableObject& quarter) { return quarter.initObject.Get()->GetTransform().Position(); }
  static qe::Vec3 End(const DragableObject& quarter) { return {quarter.endPosition.x, quarter.endPosition.y, 0}; }
  static qe::Vec3 At(const DragableObject& quarter) { return quarter.GetTransform().Position(); }
  bool Left(const DragableObject& quarter) const {
    for (const auto& item : game->items)
      if (item.Get() == &quarter) return true;
    return false;
  }
  // Presses the quarter and drags it to its place until it is taken; the time of the frame that took
  // it. Then lets go.
  double PutInPlace(DragableObject& quarter) {
    Press(At(quarter));
    double taken = Now();
    for (int frame = 0; frame < 200 && Left(quarter); ++frame) {
      Input().InjectPointerMove(ScreenOf(End(quarter)));
      engine.RunFrame();
      taken = Now();
    }
    EXPECT_FALSE(Left(quarter)) << quarter.GetGameObject().Name() << " was not taken";
    Release(End(quarter));
    return taken;
  }
  // Places every quarter left of the board; the time the last one was taken.
  double PlaceAll() {
    double taken = Now();
    while (!game->items.empty()) taken = PutInPlace(*game->items.front().Get());
    return taken;
  }
  qe::SkeletonAnimation& Living() { return *Board().Skeleton(); }

  QuilloryHelpers::testing::SessionGuard session;
  GamePuzzles* game = nullptr;
  double started = 0;
};

}  // namespace QuilloryApp::PuzzlesGame::testing
