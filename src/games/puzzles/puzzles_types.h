// The puzzles game's components, for scene documents.
#pragma once

#include "engine/document/document_type.h"
#include "games/puzzles/game_puzzles.h"
#include "games/puzzles/game_puzzles_prefab.h"

namespace QuilloryApp::PuzzlesGame {

using PuzzlesTypes = qe::TypeList<GamePuzzlesPrefab, GamePuzzles>;

}  // namespace QuilloryApp::PuzzlesGame
