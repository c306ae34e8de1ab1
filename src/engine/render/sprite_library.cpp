#include "engine/render/sprite_library.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/png_size.h"
#include "engine/render/svg_size.h"

namespace qe {
namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

bool SpriteLibrary::AddAssetFolder(const std::filesystem::path& assetsFolder) {
  const std::filesystem::path art = assetsFolder / "art";
  std::error_code error;
  if (!std::filesystem::is_directory(art, error)) return false;
  std::vector<std::filesystem::path> pictures;
  for (auto it = std::filesystem::recursive_directory_iterator(art, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    const auto extension = it->path().extension();
    if (it->is_regular_file(error) && (extension == ".svg" || extension == ".png")) pictures.push_back(it->path());
  }
  std::sort(pictures.begin(), pictures.end());
  for (const auto& picture : pictures) {
    const std::string name = picture.stem().string();
    const auto [it, added] = files_.emplace(name, picture);
    if (!added && it->second != picture)
      Log("Sprite '" + name + "' has two files: " + it->second.string() + " is used, " + picture.string() +
          " is ignored");
  }
  return true;
}

SpriteRef SpriteLibrary::Add(SpriteRef sprite) {
  if (sprite) loaded_.insert_or_assign(sprite->name, sprite);
  return sprite;
}

bool SpriteLibrary::Has(std::string_view name) const { return loaded_.contains(name) || files_.contains(name); }

SpriteRef SpriteLibrary::Get(std::string_view name) {
  if (const auto it = loaded_.find(name); it != loaded_.end()) return it->second;
  const auto file = files_.find(name);
  if (file == files_.end()) return nullptr;
  SpriteRef sprite = Load(file->first, file->second);
  loaded_.emplace(file->first, sprite);
  return sprite;
}

std::function<SpriteRef(std::string_view)> SpriteLibrary::Resolver() {
  return [this](std::string_view name) { return Get(name); };
}

SpriteRef SpriteLibrary::Load(const std::string& name, const std::filesystem::path& file) const {
  const auto bytes = ReadFile(file);
  std::optional<Vec2> pixels;
  if (bytes) pixels = file.extension() == ".svg" ? SvgSize(*bytes) : PngSize(*bytes);
  if (!pixels) {
    Log("Sprite '" + name + "': no picture size could be read from " + file.string());
    return nullptr;
  }
  return std::make_shared<const Sprite>(Sprite{name, file.string(), *pixels / kPixelsPerUnit, {0.5f, 0.5f}});
}

}  // namespace qe
