// A memory scene written for each test on the virtual clock: the shipped cell template (its picture is
// 1.1 world units square) and pictures, a grid, a row of slots (ten unless a test asks for another
// number, and naming no controller: the game takes them), the burst and the game with its own reward
// templates. Clips are short tones named as the scene names them, so the silent back end tells which
// one played. The session plays `pack`.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/silent_audio_backend.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_library.h"
#include "framework/framework_fixture.h"
#include "framework/reward/end_popup_prefab.h"
#include "games/memory/memory_types.h"
#include "session/game_manager.h"
#include "session/session_guard.h"
#include "session/sorting_layer_names.h"

namespace QuilloryApp::MemoryGame::testing {

struct SceneOptions {
  int slots = 10;
  // What the game lists in `gameMemorySounds`; the scene's own `soundItemFind` is "scene-item-find".
  std::vector<std::string> itemFindClips = {"game-memory-item-find", "game-memory-item-find-city",
                                            "game-memory-item-find-sea"};
};

class MemoryTest : public QuilloryApp::testing::FrameworkTest {
 protected:
  MemoryTest() {
    QuilloryHelpers::RegisterSortingLayers();
    registry.Register<MemoryTypes>();
    const std::filesystem::path source(QUILLORY_SOURCE_DIR);
    engine.System<qe::SpriteLibrary>().AddAssetFolder(source / "assets");
    documents.AddAssetFolder(source / "assets");
    documents.UseAssets(engine.System<qe::SpriteLibrary>());
    documents.SetAssetResolver<qe::AudioClip>([this](std::string_view name) { return AddClip(std::string(name)); });
    engine.SetSceneSource(&documents);
    std::filesystem::create_directories(root.Path() / "scenes");
    EmptyPrefab("FixturePopup");
    EmptyPrefab("FixtureBalloons");
  }

  // Writes and loads the scene in `pack`, and runs its first two frames (the game's Start makes the
  // cells, which start in the next).
  void Open(QuilloryHelpers::Pack pack = QuilloryHelpers::Pack::Space, const SceneOptions& options = {}) {
    QuilloryHelpers::GameManager::SetCurrentPack(pack);
    WriteScene(options);
    const qe::Status loaded = engine.LoadScene("FixtureMemory");
    ASSERT_TRUE(loaded) << loaded.Message();
    start = Now();
    Frames(2);
    game = engine.FindObjectOfType<GameMemory>();
    ASSERT_NE(game, nullptr);
    grid = game->grid.Get()->GetComponent<GameMemoryGrid>();
  }

  std::vector<GameMemoryItemPrefab*> Cells(bool filled) const {
    std::vector<GameMemoryItemPrefab*> cells;
    for (const auto& cell : grid->items)
      if (cell.Get()->isFilled == filled) cells.push_back(cell.Get());
    return cells;
  }
  GameMemorySlot& Slot(std::size_t index) const { return *game->slots.at(index).Get()->GetComponent<GameMemorySlot>(); }

  // Plays of the clip of that name so far.
  int Plays(const std::string& clip) const {
    int n = 0;
    for (const qe::AudioRequest& request : dynamic_cast<const qe::SilentAudioBackend&>(sounds.Backend()).Requests())
      n += request.action == qe::AudioRequest::Action::Play && request.clip == clip;
    return n;
  }
  int Popups() { return CountNamed("FixturePopup"); }

  // A press and a release on the cell, each dispatched in its own frame.
  void Tap(const GameMemoryItemPrefab& cell, qe::Vec2 from = {}) {
    const qe::Vec3 at = cell.GetTransform().Position() + qe::Vec3{from.x, from.y, 0};
    Input().InjectPointerDown(ScreenOf(at));
    Frames(1);
    Input().InjectPointerUp(ScreenOf(at));
    Frames(1);
  }
  // Runs until every cover is in and takes taps.
  void WaitForCovers() {
    TimeWhen([&] {
      for (const auto& cell : grid->items)
        if (!cell.Get()->IsTappable()) return false;
      return true;
    });
  }

  QuilloryHelpers::testing::SessionGuard session;
  double start = 0;
  GameMemory* game = nullptr;
  GameMemoryGrid* grid = nullptr;

 private:
  void WriteScene(const SceneOptions& options) {
    std::string slots;
    std::string paths;
    for (int n = 1; n <= options.slots; ++n) {
      const std::string name = "slot-" + std::to_string(n);
      slots += (n > 1 ? "," : "") + std::string(R"({"name": ")") + name + R"(", "transform": {"position": [)" +
               std::to_string(n - 6) + R"(, -4.25]}, "components": [{"type": "GameMemorySlot",
                 "slotSprite": "Slots/)" +
               name + R"(/sprite",
                 "slots": ["game-memory-space-slot", "game-memory-asia-slot"]}],
               "children": [{"name": "sprite", "components": [{"type": "SpriteRenderer"}]}]})";
      paths += (n > 1 ? "," : "") + std::string("\"Slots/") + name + "\"";
    }
    std::string finds;
    for (const std::string& clip : options.itemFindClips) finds += (finds.empty() ? "\"" : ",\"") + clip + "\"";
    std::ofstream(root.Path() / "scenes" / "FixtureMemory.json") << R"({"format": 1, "objects": [
      {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "orthographicSize": 5}]},
      {"name": "Grid", "components": [{"type": "GameMemoryGrid", "itemPrefab": "GameMemoryCell",
        "soundItemAppear": "game-memory-item-appear",
        "coverSounds": ["game-memory-covers-appear", "game-memory-covers-appear-sea"]}]},
      {"name": "Slots", "children": [)" << slots << R"(]},
      {"name": "Particle", "components": [{"type": "ParticleBurst", "count": 4}]},
      {"name": "Game", "components": [{"type": "GameMemory", "particle": "Particle", "grid": "Grid",
        "fanFarsShort": "fanfare", "endPopUpPrefab": "FixturePopup", "endBalloonsPrefab": "FixtureBalloons",
        "soundInsert": "game-memory-insert", "soundItemFind": "scene-item-find",
        "gameMemoryParticles": ["game-memory-space-particle", "game-memory-asia-particle"],
        "gameMemorySounds": [)" << finds << R"(], "slots": [)" << paths
                                                                 << R"(]}]}]})";
  }
};

}  // namespace QuilloryApp::MemoryGame::testing
