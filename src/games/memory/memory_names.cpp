/*
 * Turns a pack into the names and resource paths under which the memory game looks up its pictures
 * and sounds. Lookup goes by exact name, so the literals here must match the assets.
 */
#include "games/memory/memory_names.h"

#include "framework/pack_clips.h"
#include "session/pack_helper.h"

namespace QuilloryApp::MemoryGame {

using QuilloryHelpers::Pack;
using QuilloryHelpers::PackHelper;

std::string PictureName(Pack pack, std::string_view part) {
  return "game-memory-" + PackHelper::ToString(pack) + "-" + std::string(part);
}

std::string TapSoundName(Pack pack) {
  return "game-memory-tap-" + PackHelper::ToString(pack == Pack::Asia ? Pack::WildWest : pack);
}

std::string ItemFindPath(Pack pack) {
  if (pack == Pack::City) return "Audios/memory/game-memory-item-find-city";
  if (pack == Pack::Sea) return "Audios/memory/game-memory-item-find-sea";
  return "Audios/memory/game-memory-item-find";
}

std::string CoversAppearPath(Pack pack) {
  return pack == Pack::Sea ? "Audios/memory/game-memory-covers-appear-sea" : "Audios/memory/game-memory-covers-appear";
}

qe::AudioClipRef ClipAtPath(std::string_view path, const std::vector<qe::AudioClipRef>& clips) {
  // Without a slash the search returns npos, and npos + 1 wraps to 0, so the whole string is used
  // as the name.
  return ReturnAudio(path.substr(path.find_last_of('/') + 1), clips);
}

}  // namespace QuilloryApp::MemoryGame
