// The catalogue service's two documents: the metadata (which content, where its images are) and the
// content (the badge and the apps). Both are read strictly: a field of the wrong type is refused, and
// a name or address that could leave the cache folder or reach somewhere unexpected never gets in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "shelf/shelf_item_info.h"

namespace StageUtils::Shelf {

struct ShelfMetadata {
  std::string md5;   // the content's version
  std::string root;  // the images' base address, without the trailing "/"
  std::string data;  // the content document's address
};

// Every one of "md5", "root" and "data" must be there as a string, "root" and "data" must be
// catalogue addresses and the content document's name (the last segment of "data") a plain JSON file
// name. All three empty fails as "Invalid JSON", the service's word for an empty catalogue.
qe::Result<ShelfMetadata> ParseShelfMetadata(std::string_view text);

struct ShelfContent {
  std::string badge;  // empty when the document names no usable badge
  ShelfItemList apps;
  std::vector<std::string> skipped;  // why each refused app entry was left out, one line each
};

// The document must be an object with an "apps" array. An app entry is taken only when its
// "bundleId" is a package name, its "icon" and "banner" plain image names, and every field present
// has its type; anything else is skipped with a line in `skipped`. A badge that isn't a plain image
// name is left out the same way.
qe::Result<ShelfContent> ParseShelfContent(std::string_view text);

}  // namespace StageUtils::Shelf
