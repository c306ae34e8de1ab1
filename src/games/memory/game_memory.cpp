/*
 * Counts the found items that have been placed and ends the game once. Start wires up slots, grid,
 * sounds and hints; from then on the events drive it. An item reaches CountPlacedItem either
 * through OnItemInserted, after its flight, or straight from OnItemPressed. There placedItems_ is
 * compared with the grid's HiddenItems, and inGameCompleted blocks a second ending.
 */
#include "games/memory/game_memory.h"

#include "engine/physics/collider.h"
#include "engine/routine/start_routine.h"
#include "framework/asset_by_name.h"
#include "framework/game_sounds.h"
#include "framework/pack_clips.h"
#include "games/memory/memory_names.h"
#include "session/game_manager.h"
#include "utils/list_extension.h"
#include "utils/sound_effect.h"

namespace QuilloryApp::MemoryGame {

using StageUtils::CustomListExtension::ListExtension;
using StageUtils::SoundManager::Audio::SoundEffect;

void GameMemory::Start() {
  const QuilloryHelpers::Pack pack = QuilloryHelpers::GameManager::GetCurrentPack();
  // A slot that names no controller reports to this one (a slot that names one keeps it).
  for (const auto& object : slots)
    if (auto* slot = object.Get() ? object.Get()->GetComponent<GameMemorySlot>() : nullptr;
        slot && !slot->gameController)
      slot->gameController = this;
  if (GameMemoryGrid* cells = Grid()) cells->InitGrid(*this);
  SoundEffect::PlayMusic(GameAudio(), PackMusic(backgrounds), 1);
  if (qe::ParticleBurst* burst = particle.Get()) {
    burst->sprite = AssetByName(PictureName(pack, "particle"), gameMemoryParticles);
    burst->sheetCell = 0;
  }
  if (qe::AudioClipRef found = ClipAtPath(ItemFindPath(pack), gameMemorySounds)) soundItemFind = std::move(found);
  CreateHint();
  StartGameHint(kHintDelay, kHintDelay);
}

GameMemoryGrid* GameMemory::Grid() const {
  qe::GameObject* object = grid.Get();
  return object ? object->GetComponent<GameMemoryGrid>() : nullptr;
}

void GameMemory::OnCoverPressed(GameMemoryItemPrefab& item) {
  StopGameHint();
  if (qe::ParticleBurst* burst = particle.Get()) {
    burst->GetTransform().SetPosition(item.GetTransform().Position());
    burst->Play();
  }
  StartGameHint(kHintDelay, kHintDelay);
}

// A slot counts as free while its insertedItem is unset or the item is gone.
GameMemorySlot* GameMemory::FirstFreeSlot() const {
  for (const auto& object : slots)
    if (qe::GameObject* slot = object.Get())
      if (auto* free = slot->GetComponent<GameMemorySlot>(); free && !free->insertedItem.Get()) return free;
  return nullptr;
}

void GameMemory::OnItemPressed(qe::GameObject& item) {
  GameMemorySlot* slot = FirstFreeSlot();
  SoundEffect::PlaySound(GameAudio(), soundItemFind, 1);
  if (slot) {
    slot->InsterItem(item);
  } else {
    // With no slot there is no flight and so no arrival to count. With ten hidden items and nine
    // slots, the tenth is counted here; otherwise the total would stay at nine and the game would
    // not end.
    CountPlacedItem();
  }
}

void GameMemory::OnItemInserted() {
  SoundEffect::PlaySound(GameAudio(), soundInsert, 1);
  CountPlacedItem();
}

void GameMemory::CountPlacedItem() {
  ++placedItems_;
  const GameMemoryGrid* cells = Grid();
  // With ten hidden items the ninth stops here, as 9 < 10, and the tenth goes on.
  if (inGameCompleted || !cells || placedItems_ < cells->HiddenItems()) return;
  inGameCompleted = true;
  StopGameHint();
  // Neither routine waits for the other, so both delays run from this moment and the popup follows
  // the fanfare by 1.2 s.
  qe::StartRoutine(*this, PlayFanfars(kFanfareDelay));
  qe::StartRoutine(*this, ShowFinalPopup(kPopupDelay));
}

void GameMemory::ShowHint() {
  const GameMemoryGrid* cells = Grid();
  // OnCoverPressed starts the hints without looking at the flag, so it is tested here too.
  if (inGameCompleted || !cells) return;
  std::vector<GameMemoryItemPrefab*> covered;
  for (const auto& entry : cells->items)
    if (GameMemoryItemPrefab* cell = entry.Get(); cell && cell->IsTappable()) covered.push_back(cell);
  // front() below needs at least one element.
  if (covered.empty()) return;
  ListExtension::Shuffle(covered);
  HintTap(covered.front()->GetTransform().Position());
}

}  // namespace QuilloryApp::MemoryGame
