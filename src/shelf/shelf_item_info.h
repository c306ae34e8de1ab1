// One app of the cross-promotion catalogue, as the content document describes it. The same record is
// shared by every list of the catalogue (`ShelfItemInfoPtr`), so a score changed through one list is
// seen in all of them.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace StageUtils::Shelf {

struct ShelfItemInfo {
  ShelfItemInfo() = default;
  ShelfItemInfo(std::string bundleId, std::string title, std::string description, std::string featuredTitle,
                std::string featuredDescription, std::string icon, std::string banner, std::string url, int score,
                std::vector<std::string> countries)
      : bundleId(std::move(bundleId)),
        title(std::move(title)),
        description(std::move(description)),
        featured_title(std::move(featuredTitle)),
        featured_description(std::move(featuredDescription)),
        icon(std::move(icon)),
        banner(std::move(banner)),
        url(std::move(url)),
        score(score),
        countries(std::move(countries)) {}

  // NOLINTBEGIN(readability-identifier-naming): the content document's own keys
  std::string bundleId;
  std::string title;
  std::string description;
  std::string featured_title;
  std::string featured_description;
  std::string icon;    // the small card's image name
  std::string banner;  // the big card's image name
  std::string url;     // the app's store page
  int serverDefinedScore = 0;
  int score = 0;
  std::vector<std::string> countries;  // where the app is offered; empty: everywhere
  // NOLINTEND(readability-identifier-naming)
};

using ShelfItemInfoPtr = std::shared_ptr<ShelfItemInfo>;
using ShelfItemList = std::vector<ShelfItemInfoPtr>;

}  // namespace StageUtils::Shelf
