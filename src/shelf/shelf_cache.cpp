/*
 * Cached files are found by name, pruned, and checked for content. Names pass through `FileFor`
 * before they become paths, which keeps lookups inside the cache folder. The two check functions
 * work on a file already on disk: they limit its size, read it whole and then parse or decode it.
 * Failures come back as results whose messages are built up from the inner step's words.
 */
#include "shelf/shelf_cache.h"

#include <SDL_image.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "engine/core/log.h"
#include "engine/render/png_size.h"
#include "engine/storage/data_folder.h"
#include "platform/downloaded_content.h"
#include "shelf/shelf_documents.h"
#include "shelf/shelf_names.h"
#include "utils/jpeg_size.h"

namespace StageUtils::Shelf {
namespace {

// 1,048,576 bytes, the limit for the content document; pictures have their own limit in the
// header.
constexpr std::uintmax_t kMaxContentBytes = 1u << 20;

// The size is tested before reading, so an oversized file is never loaded into memory. The failure
// texts are sentence endings: the callers put "the picture is " or "the content document is " in
// front.
qe::Result<std::string> ReadSmallFile(const std::filesystem::path& file, std::uintmax_t limit) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return qe::Failure{"unreadable"};
  if (size > limit) return qe::Failure{"larger than " + std::to_string(limit) + " bytes"};
  std::ifstream in(file, std::ios::binary);
  return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Decodes(const std::string& bytes) {
  // The stream reads straight from `bytes` without copying, so the string must outlive it. The
  // size fits an `int` because the caller has already limited it to 8 MiB.
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return false;
  // With `freesrc` set, SDL_image closes the stream even when loading fails, so the early return
  // leaks nothing.
  SDL_Surface* picture = IMG_Load_RW(stream, /*freesrc=*/1);
  if (!picture) return false;
  SDL_FreeSurface(picture);
  return true;
}

}  // namespace

ShelfCache ShelfCache::OfDataFolder() { return ShelfCache(qe::DataFolder() / quillory::platform::kShelfFolder); }

qe::Status ShelfCache::Prepare() const {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  // The second test catches a path that exists but isn't a folder.
  if (error || !std::filesystem::is_directory(folder_, error))
    return qe::Failure{"the shelf's cache folder can't be made: " + error.message()};
  return qe::Done{};
}

qe::Result<std::filesystem::path> ShelfCache::FileFor(std::string_view name) const {
  // At most 64 characters of a refused name go into the message, which keeps it short however long
  // the name is.
  if (!IsPlainImageName(name) && !IsPlainDocumentName(name))
    return qe::Failure{"not a plain file name: \"" + std::string(name.substr(0, 64)) + "\""};
  return folder_ / std::string(name);
}

bool ShelfCache::Has(std::string_view name) const {
  const auto file = FileFor(name);
  std::error_code error;
  return file && std::filesystem::is_regular_file(*file, error);
}

// `keep` must also name the content document, or it is deleted with the rest. Subfolders stay. A
// folder that can't be opened gives 0, and a file that can't be removed is skipped and not
// counted.
int ShelfCache::Prune(const std::set<std::string>& keep) const {
  int deleted = 0;
  std::error_code error;
  for (auto entry = std::filesystem::directory_iterator(folder_, error);
       !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    // Separate error codes keep a failure on one entry from ending the loop, which stops on
    // `error`.
    std::error_code kind;
    if (keep.contains(name) || entry->is_directory(kind)) continue;
    std::error_code removed;
    if (std::filesystem::remove(entry->path(), removed)) ++deleted;
  }
  return deleted;
}

qe::Status CheckImageFile(const std::filesystem::path& file) {
  auto bytes = ReadSmallFile(file, ShelfCache::kMaxImageBytes);
  if (!bytes) return qe::Failure{"the picture is " + bytes.Message()};
  std::optional<qe::Vec2> size = qe::PngSize(*bytes);
  if (!size) size = JpegSize(*bytes);
  if (!size) return qe::Failure{"not a PNG or JPEG picture"};
  // The dimensions are checked before the decode, since a small compressed file can unpack to a
  // huge picture. 4096 x 4096 passes; 4097 on either side fails.
  if (size->x < 1 || size->y < 1 || size->x > ShelfCache::kMaxImageSide || size->y > ShelfCache::kMaxImageSide)
    return qe::Failure{"the picture is " + std::to_string(static_cast<long>(size->x)) + " x " +
                       std::to_string(static_cast<long>(size->y)) + " pixels"};
  if (!Decodes(*bytes)) return qe::Failure{"the picture does not decode"};
  return qe::Done{};
}

qe::Status CheckContentFile(const std::filesystem::path& file) {
  auto text = ReadSmallFile(file, kMaxContentBytes);
  if (!text) return qe::Failure{"the content document is " + text.Message()};
  // The parsed content is dropped; what counts here is whether parsing succeeds, and the parser's
  // own message is passed on.
  auto content = ParseShelfContent(*text);
  if (!content) return qe::Failure{content.Message()};
  return qe::Done{};
}

}  // namespace StageUtils::Shelf
