/*
 * Looks the bobbing up by tag; a tag other than "yellow" or "red", even an empty one, gets the
 * last entry.
 */
#include "games/sort/colors/sea_bobbing.h"

namespace QuilloryApp::GameSortColors {

SeaBobbing SeaBobbingFor(std::string_view slotTag) {
  if (slotTag == "yellow") return {2.2f, 0.15f};
  if (slotTag == "red") return {2.0f, -0.12f};
  return {1.8f, 0.12f};
}

}  // namespace QuilloryApp::GameSortColors
