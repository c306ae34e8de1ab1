// Sprites by asset name. Files come from `<assets>/art/**/NAME.svg` (size from the SVG's root element,
// 100 user units per world unit) or `NAME.png` (size from the header, 100 pixels per world unit), with
// the pivot at the centre; sprites made in code can be added. "solid-white" (kSolidWhite) is always
// there. Lookup, caching and logging are those of every asset library (core/asset_library.h).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/asset_library.h"
#include "engine/render/sprite.h"
#include "engine/scene/system.h"

namespace qe {

class SpriteLibrary final : public AssetLibrary<Sprite>, public EngineSystem {
 public:
  // The most a picture may declare on a side, in art pixels (the game's largest is 2400): a file
  // declaring more is refused, whatever it holds.
  static constexpr int kMaxPictureSide = 8192;

  SpriteLibrary() : AssetLibrary("Sprite", "art") { Add(MakeSolidSprite(kSolidWhite, {1, 1})); }
  explicit SpriteLibrary(Engine&) : SpriteLibrary() {}

 private:
  // Indexes every SVG and PNG file below the folder. When two files carry the same name, the first one
  // indexed (earlier folders first, then path order) is kept and the other is reported.
  void OnFolderAdded(const std::filesystem::path& folder) override;
  std::optional<std::filesystem::path> FileOf(std::string_view name) const override;
  Result<SpriteRef> Load(const std::string& name, const std::filesystem::path& file) override;
  std::string NameOf(const Sprite& sprite) const override { return sprite.name; }

  std::map<std::string, std::filesystem::path, std::less<>> files_;
};

}  // namespace qe
