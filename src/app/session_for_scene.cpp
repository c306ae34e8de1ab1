/*
 * Tries the sorting levels with each pack until GameManager's name for the pair equals the given
 * scene, then makes that pair current.
 */
#include "app/session_for_scene.h"

#include "session/game_manager.h"
#include "session/pack_helper.h"

namespace quillory {

using QuilloryHelpers::GameManager;
using QuilloryHelpers::Level;
using QuilloryHelpers::PackHelper;

void ChooseSessionFor(std::string_view scene) {
  for (const Level level :
       {Level::SortAmount, Level::SortColors, Level::SortShapes, Level::SortSizes, Level::SortTypes})
    for (const auto pack : PackHelper::GetAllPacks())
      if (GameManager::GetSceneName(level, pack) == scene) {
        // Nothing is set before a match, so an unknown scene changes nothing.
        GameManager::SetCurrentPack(pack);
        GameManager::SetCurrentLevel(level);
        return;
      }
}

}  // namespace quillory
