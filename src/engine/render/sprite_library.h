// Sprites by asset name. Files come from `<assets>/art/**/NAME.svg` (size from the SVG's root element,
// 100 user units per world unit) or `NAME.png` (size from the header, 100 pixels per world unit), with
// the pivot at the centre; sprites made in code can be added. A file is read the first time its name
// is asked for; the same name then always yields the same sprite. "solid-white" (kSolidWhite) is
// always there.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/scene/system.h"

namespace qe {

class SpriteLibrary final : public EngineSystem {
 public:
  SpriteLibrary() { Add(MakeSolidSprite(kSolidWhite, {1, 1})); }
  explicit SpriteLibrary(Engine&) : SpriteLibrary() {}

  // Indexes every SVG and PNG file below `<assetsFolder>/art`. When two files carry the same name,
  // the first one indexed (earlier folders first, then path order) is kept and the other is reported.
  // Returns false when the folder has no "art" folder.
  bool AddAssetFolder(const std::filesystem::path& assetsFolder);
  // A sprite made in code; it takes the place of any file of the same name.
  SpriteRef Add(SpriteRef sprite);

  bool Has(std::string_view name) const;
  // The sprite of that name, or null when there is none or its file has no readable size (reported
  // once in the log).
  SpriteRef Get(std::string_view name);
  // Asset name → sprite (null for unknown names), for scene documents. Valid while the library lives.
  std::function<SpriteRef(std::string_view)> Resolver();

 private:
  SpriteRef Load(const std::string& name, const std::filesystem::path& file) const;

  std::map<std::string, std::filesystem::path, std::less<>> files_;
  std::map<std::string, SpriteRef, std::less<>> loaded_;  // null entries: unreadable files
};

}  // namespace qe
