/*
 * Orders the catalogue in passes over shared records: the list is rebuilt from clonesApps, install
 * states are compared with the stored ones, scores are read or dealt out, and the result is sorted
 * and filtered. The preferences hold the lasting scores, and the next ordering reads them back
 * over the records' own, so a change must be stored to count. The two event handlers shift scores
 * between orderings and don't reorder the list themselves.
 */
#include "shelf/shelf_rotation.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/storage/preferences.h"

namespace StageUtils::Shelf {
namespace {

constexpr std::string_view kStoreCountry = "us";
// New scores are dealt in steps of 5 from two ranges far apart: the first app that is not
// installed gets 1000 - 5 = 995, the first installed one -9999 - 5 = -10004. That gap puts the
// apps not installed ahead once the list is sorted.
constexpr int kFirstNotInstalledCounter = 1000;
constexpr int kFirstInstalledCounter = -9999;
constexpr int kScoreStep = 5;
constexpr int kFirstResetScore = 100;
constexpr int kOpenStep = 3;

bool Contains(const ShelfItemList& list, const std::string& bundleId) {
  return std::ranges::any_of(list, [&](const ShelfItemInfoPtr& app) { return app->bundleId == bundleId; });
}

void StoreScore(qe::Preferences& preferences, const ShelfItemInfo& app) {
  preferences.SetInt(ScoreKey(app.bundleId), app.score);
}

// Notes each app's install state; true when some app's changed since it was last noted.
bool NoteInstallStates(ShelfLists& lists, qe::Preferences& preferences) {
  bool changed = false;
  for (const ShelfItemInfoPtr& app : lists.apps) {
    const int state = Contains(lists.notInstalledApps, app->bundleId) ? kNotInstalled : kInstalled;
    const std::string key = InstallKey(app->bundleId);
    // A first sighting is noted without counting as a change, so a new catalogue entry doesn't
    // wipe the scores.
    if (!preferences.HasKey(key)) {
      preferences.SetInt(key, state);
    } else if (preferences.GetInt(key) != state) {
      preferences.SetInt(key, state);
      // The app's stored score belongs to the range of its old state, so the scores are dropped
      // and dealt again.
      ResetScores(lists, preferences);
      changed = true;
    }
  }
  return changed;
}

void FindNotInstalled(ShelfLists& lists, const RotationContext& context) {
  lists.notInstalledApps.clear();
  // Starts from the full server list, which brings back the apps the last ordering left out.
  lists.apps = SortAppsByScore(lists.clonesApps);
  for (const ShelfItemInfoPtr& app : lists.clonesApps) qe::Log("cloned.app.bundle: " + app->bundleId);
  for (const ShelfItemInfoPtr& app : lists.apps) {
    qe::Log("app.bundle: " + app->bundleId);
    if (!context.isInstalled(app->bundleId)) lists.notInstalledApps.push_back(app);
  }
}

ShelfItemList Score(ShelfLists& lists, const RotationContext& context) {
  ShelfItemList result;
  int notInstalledCounter = kFirstNotInstalledCounter;
  int installedCounter = kFirstInstalledCounter;
  for (const ShelfItemInfoPtr& app : lists.apps) {
    if (app->bundleId == context.ownApplicationId) continue;
    const bool notInstalled = Contains(lists.notInstalledApps, app->bundleId);
    int& counter = notInstalled ? notInstalledCounter : installedCounter;
    const std::string key = ScoreKey(app->bundleId);
    if (context.preferences.HasKey(key)) {
      // A stored score also becomes the base for the next app without one: after a stored 700, a
      // newcomer of the same install state gets 695.
      counter = static_cast<int>(context.preferences.GetInt(key));
    } else {
      counter -= kScoreStep;
      context.preferences.SetInt(key, counter);
    }
    app->score = counter;
    if (notInstalled)
      result.insert(result.begin(), app);
    else
      result.push_back(app);
  }
  return result;
}

}  // namespace

std::string ScoreKey(std::string_view bundleId) { return "score_" + std::string(bundleId); }
std::string InstallKey(std::string_view bundleId) { return "app_" + std::string(bundleId); }

ShelfItemList ShelfRotationLogic(ShelfLists& lists, const RotationContext& context) {
  FindNotInstalled(lists, context);
  // A reset gives the records 100, 95, 90 and so on; the second pass sorts by these, so that Score
  // deals the new scores in server order.
  if (NoteInstallStates(lists, context.preferences)) FindNotInstalled(lists, context);
  lists.apps = SortAppsByScore(Score(lists, context));
  qe::Log("___-_-_______-____-_-_______-____-_-_______-___");
  lists.apps = FilterAppsByStoreLocale(lists.apps);
  for (const ShelfItemInfoPtr& app : lists.apps)
    qe::Log("app bundle: " + app->bundleId + " score: " + std::to_string(app->score));
  return lists.apps;
}

void ResetScores(ShelfLists& lists, qe::Preferences& preferences) {
  for (const ShelfItemInfoPtr& app : lists.apps)
    if (preferences.HasKey(ScoreKey(app->bundleId))) preferences.DeleteKey(ScoreKey(app->bundleId));
  int score = kFirstResetScore;
  for (const ShelfItemInfoPtr& clone : lists.clonesApps) {
    for (const ShelfItemInfoPtr& app : lists.apps)
      if (app->bundleId == clone->bundleId) app->score = score;
    score -= kScoreStep;
  }
}

void OnNotInstalledAppHasOpened(ShelfLists& lists, qe::Preferences& preferences, std::string_view bundleId) {
  lists.hasOpenedTheMarket = true;
  const int n = static_cast<int>(lists.notInstalledApps.size());
  for (const ShelfItemInfoPtr& app : lists.apps) {
    // With 4 apps not installed, the opened one loses 3 * 3 = 9 and every other app in the list
    // gains 3. With 1 it loses nothing, and with none it loses 3.
    if (app->bundleId == bundleId)
      app->score -= n > 0 ? kOpenStep * (n - 1) : kOpenStep;
    else
      app->score += kOpenStep;
    StoreScore(preferences, *app);
  }
}

void OnCloseForParents(ShelfLists& lists, qe::Preferences& preferences, std::string_view bundleId) {
  // Opening an app has already moved the scores, so closing after that only clears the flag.
  // Otherwise, with 4 apps not installed, the first app loses 3 and the others not installed gain
  // 1 each.
  if (!lists.hasOpenedTheMarket && !lists.apps.empty()) {
    const int n = static_cast<int>(lists.notInstalledApps.size());
    for (const ShelfItemInfoPtr& app : lists.apps) {
      if (app->bundleId == bundleId) {
        app->score -= n > 0 ? n - 1 : 1;
        StoreScore(preferences, *app);
      } else if (Contains(lists.notInstalledApps, app->bundleId)) {
        app->score += 1;
        StoreScore(preferences, *app);
      }
    }
  }
  lists.hasOpenedTheMarket = false;
}

ShelfItemList SortAppsByScore(const ShelfItemList& list) {
  ShelfItemList sorted = list;
  std::ranges::stable_sort(sorted,
                           [](const ShelfItemInfoPtr& a, const ShelfItemInfoPtr& b) { return a->score > b->score; });
  return sorted;
}

ShelfItemList FilterAppsByStoreLocale(const ShelfItemList& list) {
  ShelfItemList kept;
  for (const ShelfItemInfoPtr& app : list) {
    const bool everywhere = app->countries.empty();
    const bool here = std::ranges::any_of(app->countries, [](const std::string& country) {
      std::string lower = country;
      // Taking each byte as unsigned char keeps tolower defined for bytes above 127. "US" becomes
      // "us" and matches; "de" doesn't.
      std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      return kStoreCountry.find(lower) != std::string_view::npos;
    });
    if (everywhere || here) kept.push_back(app);
  }
  return kept;
}

}  // namespace StageUtils::Shelf
