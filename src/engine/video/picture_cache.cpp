/*
 * Moves raw 32-bit pixels between a folder and SDL, under a file name made from the document's
 * text and the pixel size. Store writes a header and the rows to a temporary file, renames it and
 * then trims the folder. Load checks the header before it makes a texture, and gives null on any
 * mismatch or short read. Both build the name with FileFor, so a picture is found only with the
 * same text and size it was stored under.
 */
#include "engine/video/picture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <vector>

namespace qe {
namespace {

constexpr char kMagic[8] = {'Q', 'P', 'I', 'C', 'T', 'U', 'R', '1'};
constexpr const char* kExtension = ".picture";

// Written and read as raw memory, 24 bytes in the machine's own byte order. A change to these
// fields needs another kMagic, or files already on disk would be misread.
struct Header {
  char magic[8];
  std::uint32_t width, height, format, opaque;
};

// FNV-1a, 64 bits.
std::uint64_t Hash(const std::string& text, std::uint64_t hash = 14695981039346656037ull) {
  for (const unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

}  // namespace

std::filesystem::path PictureCache::FileFor(const std::string& document, SDL_Point pixelSize) const {
  // The version of the library loaded at run time, not the one compiled against.
  const SDL_version* rasteriser = IMG_Linked_Version();
  char name[96];
  std::snprintf(name, sizeof name, "%016llx-%dx%d-%d.%d.%d%s", static_cast<unsigned long long>(Hash(document)),
                pixelSize.x, pixelSize.y, rasteriser->major, rasteriser->minor, rasteriser->patch, kExtension);
  return folder_ / name;
}

TexturePtr PictureCache::Load(SDL_Renderer* renderer, const std::string& document, SDL_Point pixelSize,
                              bool& opaque) const {
  std::ifstream in(FileFor(document, pixelSize), std::ios::binary);
  Header header{};
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header) ||
      !std::equal(std::begin(kMagic), std::end(kMagic), header.magic) ||
      header.width != static_cast<std::uint32_t>(pixelSize.x) ||
      header.height != static_cast<std::uint32_t>(pixelSize.y) || SDL_BYTESPERPIXEL(header.format) != 4)
    return nullptr;
  // A streaming texture can be locked, so the file is read into its pixels without a surface in
  // between.
  TexturePtr texture(SDL_CreateTexture(renderer, header.format, SDL_TEXTUREACCESS_STREAMING, pixelSize.x, pixelSize.y));
  void* pixels = nullptr;
  int pitch = 0;
  if (!texture || SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) return nullptr;
  const std::streamsize row = static_cast<std::streamsize>(pixelSize.x) * 4;
  bool whole = true;
  // Row by row, because the texture's pitch may be wider than the width times 4 bytes kept in the
  // file.
  for (int y = 0; y < pixelSize.y && whole; ++y)
    whole = static_cast<bool>(in.read(static_cast<char*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch, row));
  SDL_UnlockTexture(texture.get());
  // A whole picture and nothing after it.
  if (!whole || in.peek() != std::ifstream::traits_type::eof()) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  // Set only on success; after a null result the caller's value is unchanged.
  opaque = header.opaque != 0;
  return texture;
}

bool PictureCache::Store(const std::string& document, SDL_Point pixelSize, const SDL_Surface& picture,
                         bool opaque) const {
  // The name is made from pixelSize and the header from the picture, so the two must agree for
  // Load to accept the file.
  if (picture.format->BytesPerPixel != 4 || picture.w != pixelSize.x || picture.h != pixelSize.y) return false;
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  const std::filesystem::path file = FileFor(document, pixelSize);
  std::filesystem::path temporary = file;
  temporary += ".part";
  {
    // The block closes the stream before the file is renamed.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    Header header{};
    std::copy(std::begin(kMagic), std::end(kMagic), header.magic);
    header.width = static_cast<std::uint32_t>(picture.w);
    header.height = static_cast<std::uint32_t>(picture.h);
    header.format = picture.format->format;
    header.opaque = opaque ? 1 : 0;
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    for (int y = 0; y < picture.h; ++y)
      out.write(static_cast<const char*>(picture.pixels) + static_cast<std::ptrdiff_t>(y) * picture.pitch,
                static_cast<std::streamsize>(picture.w) * 4);
    if (!out.flush()) {
      std::filesystem::remove(temporary, error);
      return false;
    }
  }
  std::filesystem::rename(temporary, file, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  DropOldest();
  return true;
}

void PictureCache::DropOldest() const {
  std::error_code error;
  std::vector<std::filesystem::directory_entry> pictures;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error))
    if (entry.path().extension() == kExtension) pictures.push_back(entry);
  if (pictures.size() <= kMaxFiles) return;
  const auto written = [](const std::filesystem::directory_entry& entry) {
    std::error_code ignored;
    return entry.last_write_time(ignored);
  };
  // Ordered by the time of writing: loading a picture does not make it younger.
  std::sort(pictures.begin(), pictures.end(), [&](const auto& a, const auto& b) { return written(a) < written(b); });
  // With 6 pictures and a limit of 4, i takes 0 and 1, so the two oldest go.
  for (std::size_t i = 0; i + kMaxFiles < pictures.size(); ++i) std::filesystem::remove(pictures[i].path(), error);
}

}  // namespace qe
