/*
 * Indexes picture files by their name without extension when a folder is added, and turns one into
 * a sprite when it is loaded. OnFolderAdded fills files_, FileOf looks names up there, and Load
 * reads the whole file to find its size. The resulting sprite holds the path and the size, not the
 * picture's bytes.
 */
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

void SpriteLibrary::OnFolderAdded(const std::filesystem::path& art) {
  std::error_code error;
  std::vector<std::filesystem::path> pictures;
  // The error_code overloads keep a missing or unreadable folder from throwing: the walk ends and
  // the pictures found so far are still indexed.
  for (auto it = std::filesystem::recursive_directory_iterator(art, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    const auto extension = it->path().extension();
    if (it->is_regular_file(error) && (extension == ".svg" || extension == ".png")) pictures.push_back(it->path());
  }
  // Directory iteration has no specified order; sorting makes the choice between files of the same
  // name repeatable.
  std::sort(pictures.begin(), pictures.end());
  for (const auto& picture : pictures) {
    const std::string name = picture.stem().string();
    // emplace leaves an existing entry alone, so the first file wins, and adding the same path
    // again logs nothing.
    const auto [it, added] = files_.emplace(name, picture);
    if (!added && it->second != picture)
      Log("Sprite '" + name + "' has two files: " + it->second.string() + " is used, " + picture.string() +
          " is ignored");
  }
}

std::optional<std::filesystem::path> SpriteLibrary::FileOf(std::string_view name) const {
  const auto it = files_.find(name);
  if (it == files_.end()) return std::nullopt;
  return it->second;
}

Result<SpriteRef> SpriteLibrary::Load(const std::string& name, const std::filesystem::path& file) {
  const auto bytes = ReadFile(file);
  std::optional<Vec2> pixels;
  if (bytes) pixels = file.extension() == ".svg" ? SvgSize(*bytes) : PngSize(*bytes);
  // An unreadable file and one without a usable size both arrive here with pixels empty.
  if (!pixels) return Failure{file.string() + ": no picture size could be read"};
  if (pixels->x > kMaxPictureSide || pixels->y > kMaxPictureSide)
    return Failure{file.string() + ": declares " + std::to_string(static_cast<long long>(pixels->x)) + " x " +
                   std::to_string(static_cast<long long>(pixels->y)) + " pixels, more than " +
                   std::to_string(kMaxPictureSide) + " on a side"};
  if (file.extension() == ".svg" && !EndsWithSvgClosingTag(*bytes))
    return Failure{file.string() + ": the SVG document is cut short (it doesn't end with </svg>)"};
  // Art pixels become world units here: a 250 x 100 picture gets size 2.5 x 1.
  return std::make_shared<const Sprite>(Sprite{name, file.string(), *pixels / kPixelsPerUnit, {0.5f, 0.5f}});
}

}  // namespace qe
