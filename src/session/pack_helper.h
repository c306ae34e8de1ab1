// Packs as text and in the order the menus offer them and the session advances through them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "session/pack.h"

namespace QuilloryHelpers {

class PackHelper {
 public:
  // The eight biomes in the fixed order: Space, Sea, Desert, Arctic, Jungle, City, WildWest, Asia.
  // A new list each call, the caller's to change.
  static std::vector<Pack> GetAllPacks();
  static Pack GetDefaultPack() { return Pack::Space; }
  // The lower-case form asset names are built from ("wild-west"); "none" for None, and the empty text
  // for the reserved value and anything above None.
  static std::string ToString(Pack pack);
  // The biome whose lower-case form is exactly `text` (case-sensitive); None for anything else,
  // "none" included.
  static Pack FromString(std::string_view text);
  // The word scene names use ("WildWest"); empty for None, the reserved value and unknown values.
  static std::string ScenePart(Pack pack);
  // The pack after `pack` in the fixed order, wrapping around; a pack not in the order gives the first.
  static Pack GetNext(Pack pack);
};

}  // namespace QuilloryHelpers
