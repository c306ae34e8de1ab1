// The shelf's cache: the folder "shelf" in the data folder, holding the content document and every
// image of the catalogue under its own plain name. Nothing outside that folder is ever written,
// read as a cached file or deleted from here.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/result.h"
#include "engine/web/web_request.h"

namespace StageUtils::Shelf {

class ShelfCache {
 public:
  // Pictures larger than this on either side are refused before they are decoded.
  static constexpr int kMaxImageSide = 4096;
  static constexpr std::uintmax_t kMaxImageBytes = 8u << 20;

  explicit ShelfCache(std::filesystem::path folder) : folder_(std::move(folder)) {}
  // The cache of the running engine's data folder.
  static ShelfCache OfDataFolder();

  const std::filesystem::path& Folder() const { return folder_; }
  // Creates the folder when it is missing.
  qe::Status Prepare() const;
  // The file of a plain name (shelf_names.h); a failure for any other name.
  qe::Result<std::filesystem::path> FileFor(std::string_view name) const;
  bool Has(std::string_view name) const;
  // Deletes every file of the folder whose name is not in `keep` (leftover downloads too). Returns
  // how many it deleted.
  int Prune(const std::set<std::string>& keep) const;

 private:
  std::filesystem::path folder_;
};

// The check of a downloaded picture: a PNG or JPEG no bigger than the limits above that decodes.
// Runs on the web client's worker.
qe::Status CheckImageFile(const std::filesystem::path& file);
// The check of a downloaded content document: it reads as one (shelf_documents.h).
qe::Status CheckContentFile(const std::filesystem::path& file);

}  // namespace StageUtils::Shelf
