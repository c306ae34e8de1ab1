// The order of the shelf's apps. Every app keeps a score in the preferences ("score_" + id); apps
// that are not installed come first and rotate: closing a view without a store visit costs the app
// shown first a little and gives the others as much, opening an app or its store page costs that app
// more. An app that was installed or removed since the last ordering ("app_" + id) starts every score
// afresh.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "shelf/shelf_item_info.h"

namespace qe {
class Preferences;
}

namespace StageUtils::Shelf {

// The catalogue's lists for one run. `apps` is the display list, in server order until the first
// ordering and the ordered, filtered result after each; `clonesApps` holds the same records in server
// order for the whole run.
struct ShelfLists {
  ShelfItemList apps;
  ShelfItemList clonesApps;
  ShelfItemList notInstalledApps;
  bool hasOpenedTheMarket = false;
};

// What the ordering asks of the world outside the lists.
struct RotationContext {
  qe::Preferences& preferences;
  std::function<bool(const std::string&)> isInstalled;
  std::string ownApplicationId;  // never part of the ordered list
};

inline constexpr int kInstalled = 1;
inline constexpr int kNotInstalled = 0;

std::string ScoreKey(std::string_view bundleId);
std::string InstallKey(std::string_view bundleId);

// Orders `lists.apps` (as described above) and returns it.
ShelfItemList ShelfRotationLogic(ShelfLists& lists, const RotationContext& context);
// Forgets every stored score of `lists.apps`; the records get 100, 95, 90 … in server order.
void ResetScores(ShelfLists& lists, qe::Preferences& preferences);
// An app or its store page was opened from a card.
void OnNotInstalledAppHasOpened(ShelfLists& lists, qe::Preferences& preferences, std::string_view bundleId);
// A view whose first app was `bundleId` was closed.
void OnCloseForParents(ShelfLists& lists, qe::Preferences& preferences, std::string_view bundleId);

// The records by descending score; equal scores keep their order.
ShelfItemList SortAppsByScore(const ShelfItemList& list);
// The apps offered everywhere, or in a country whose lower-cased code occurs in the store's
// country "us".
ShelfItemList FilterAppsByStoreLocale(const ShelfItemList& list);

}  // namespace StageUtils::Shelf
