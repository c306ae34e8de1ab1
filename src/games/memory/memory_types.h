// The memory game's components, for scene documents.
#pragma once

#include "engine/document/document_type.h"
#include "games/memory/game_memory.h"
#include "games/memory/game_memory_grid.h"
#include "games/memory/game_memory_item_prefab.h"
#include "games/memory/game_memory_slot.h"

namespace QuilloryApp::MemoryGame {

using MemoryTypes = qe::TypeList<GameMemoryItemPrefab, GameMemorySlot, GameMemoryGrid, GameMemory>;

}  // namespace QuilloryApp::MemoryGame
