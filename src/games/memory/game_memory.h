// The memory game: find the hidden items. The grid shows ten of the pack's items in random cells,
// then covers every cell; the child taps covers, each opening with a burst of particles, and every
// item found flies into the next free slot of the row. When every hidden item has been found and has
// arrived, the fanfare sounds 0.3 s later and the reward popup shows 1.5 s later. There are no rounds.
//
// Hints: 8 s after the start and after each tap, then every 8 s, a tap hint at a covered cell drawn at
// random (the hint does not know where the items are).
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/particles/particle_burst.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "framework/base_game_controller.h"
#include "games/memory/game_memory_grid.h"
#include "games/memory/game_memory_item_prefab.h"
#include "games/memory/game_memory_slot.h"

namespace QuilloryApp::MemoryGame {

class GameMemory : public BaseGameController {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameMemory"};
  static void Describe(qe::Fields<GameMemory>& fields) {
    fields.Base<BaseGameController>()
        .Field("particle", &GameMemory::particle)
        .Field("grid", &GameMemory::grid)
        .Field("progress", &GameMemory::progress)
        .Field("soundMove", &GameMemory::soundMove)
        .Field("soundInsert", &GameMemory::soundInsert)
        .Field("soundItemFind", &GameMemory::soundItemFind)
        .Field("gameMemoryParticles", &GameMemory::gameMemoryParticles)
        .Field("gameMemorySounds", &GameMemory::gameMemorySounds)
        .Field("slots", &GameMemory::slots)
        .Field("inGameCompleted", &GameMemory::inGameCompleted);
  }

  static constexpr float kHintDelay = 8;
  static constexpr float kFanfareDelay = 0.3f;
  static constexpr float kPopupDelay = 1.5f;

  qe::Weak<qe::ParticleBurst> particle;
  qe::Weak<qe::GameObject> grid;
  qe::Weak<qe::GameObject> progress;
  qe::AudioClipRef soundMove;
  qe::AudioClipRef soundInsert;
  qe::AudioClipRef soundItemFind;  // the scene's clip, kept when the pack's is not among gameMemorySounds
  std::vector<qe::SpriteRef> gameMemoryParticles;
  std::vector<qe::AudioClipRef> gameMemorySounds;
  std::vector<qe::Weak<qe::GameObject>> slots;  // in filling order, each with a GameMemorySlot
  bool inGameCompleted = false;

  // A cover was tapped: the burst there, and the hints start again.
  void OnCoverPressed(GameMemoryItemPrefab& item);
  // A found item has popped up: it flies into the first free slot (it stays where it is when none is).
  void OnItemPressed(qe::GameObject& item);
  // An item arrived in its slot.
  void OnItemInserted();
  // A tap hint at a covered cell drawn at random.
  void ShowHint() override;
  // The first slot without an item, or null.
  GameMemorySlot* FirstFreeSlot() const;

 protected:
  void Start() override;

 private:
  // One more found item is where it stays; the last one completes the game, once.
  void CountPlacedItem();
  GameMemoryGrid* Grid() const;

  int placedItems_ = 0;
};

}  // namespace QuilloryApp::MemoryGame
