/*
 * Checks how the shelf orders its apps by score and how those scores move when the shelf is closed
 * or a store page is opened. Rotate gives the apps their scores and sorts them, and
 * OnCloseForParents and OnNotInstalledAppHasOpened then change the scores both in the records and
 * in the preferences. The next ordering starts from what was stored, so the tests compare the two
 * copies.
 */
#include "shelf/shelf_rotation.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/storage/preferences.h"
#include "engine/storage/temp_folder.h"

namespace StageUtils::Shelf {
namespace {

// A catalogue of apps in server order, the set of installed ones and a preferences store of its own.
class RotationFixture : public ::testing::Test {
 protected:
  static constexpr const char* kOwnId = "com.zarvino.quillory";

  // Both lists hold the same shared records, so a score set through one shows in the other, while
  // clonesApps keeps the server order when apps is rearranged. The preferences are left alone, so
  // scores stored earlier still count for the new catalogue.
  void Catalogue(const std::vector<std::string>& ids) {
    lists = {};
    for (const std::string& id : ids) {
      auto app = std::make_shared<ShelfItemInfo>();
      app->bundleId = id;
      lists.apps.push_back(app);
      lists.clonesApps.push_back(app);
    }
  }
  ShelfItemList Rotate() {
    // The installed set is looked up at the time of the call, so a test changes what is installed
    // by assigning the set before the next Rotate.
    return ShelfRotationLogic(lists, {prefs, [this](const std::string& id) { return installed.contains(id); }, kOwnId});
  }
  // "id score" for each app of the list, in its order.
  static std::vector<std::string> Scores(const ShelfItemList& list) {
    std::vector<std::string> lines;
    for (const auto& app : list) lines.push_back(app->bundleId + " " + std::to_string(app->score));
    return lines;
  }
  // A first ordering of a, b and c from empty preferences, with these apps installed.
  void FirstOrdering(const std::set<std::string>& installedApps) {
    prefs.DeleteAll();
    Catalogue({"a.app", "b.app", "c.app"});
    installed = installedApps;
    Rotate();
  }
  // The records and the preferences must agree after a score change, or the next ordering would
  // start from other numbers than those in memory.
  void ExpectStoredScores() const {
    for (const auto& app : lists.clonesApps) EXPECT_EQ(Stored(app->bundleId), app->score) << app->bundleId;
  }
  // The fallback is a number that none of the expected scores takes, so a key that was never
  // written fails the comparison.
  std::int64_t Stored(const std::string& id) const { return prefs.GetInt(ScoreKey(id), 12345); }

  // The folder is declared before prefs because members are built in this order and prefs needs
  // its path. They are destroyed in reverse, so the store is gone before its folder.
  qe::testing::TempFolder folder;
  qe::Preferences prefs{folder.Path()};
  ShelfLists lists;
  std::set<std::string> installed;
};

using Lines = std::vector<std::string>;

TEST_F(RotationFixture, FirstStartPutsNewNotInstalledAppsFirstFromTheirCounters) {
  Catalogue({"a.app", "b.app", "c.app"});
  installed = {"c.app"};
  // New apps that are not installed get 995, 990 and so on in steps of 5. Installed ones count
  // down from -10004 by the same step, which puts them below the others.
  EXPECT_EQ(Scores(Rotate()), (Lines{"a.app 995", "b.app 990", "c.app -10004"}));
  EXPECT_EQ(Stored("a.app"), 995);
  EXPECT_EQ(Stored("c.app"), -10004);
  EXPECT_EQ(prefs.GetInt(InstallKey("a.app"), -1), kNotInstalled);
  EXPECT_EQ(prefs.GetInt(InstallKey("c.app"), -1), kInstalled);
  EXPECT_EQ(Scores(lists.notInstalledApps), (Lines{"a.app 995", "b.app 990"}));
}

TEST_F(RotationFixture, AStoredScoreResetsTheCounterForTheNextNewApp) {
  Catalogue({"a.app", "b.app", "c.app", "d.app"});
  installed = {"d.app"};
  prefs.SetInt(ScoreKey("b.app"), 500);
  prefs.SetInt(ScoreKey("d.app"), -20);
  // a is new (995), b keeps 500, c follows b's 500 (495); the installed d keeps its -20 and stays last.
  EXPECT_EQ(Scores(Rotate()), (Lines{"a.app 995", "b.app 500", "c.app 495", "d.app -20"}));
}

TEST_F(RotationFixture, ThisGameIsNeverListedAndOrdersFromStoredScores) {
  Catalogue({"a.app", kOwnId, "b.app"});
  // The stored scores run against the server order, so b has to overtake a. This game gets no
  // place in the result and no score key either.
  prefs.SetInt(ScoreKey("a.app"), 10);
  prefs.SetInt(ScoreKey("b.app"), 20);
  EXPECT_EQ(Scores(Rotate()), (Lines{"b.app 20", "a.app 10"}));
  EXPECT_FALSE(prefs.HasKey(ScoreKey(kOwnId)));
}

TEST_F(RotationFixture, AnAppInstalledOrRemovedSinceTheLastOrderingStartsEveryScoreAfresh) {
  struct Case {
    const char* name;
    std::set<std::string> before, after;
    Lines expected;
  };
  const Case cases[] = {
      {"b got installed", {}, {"b.app"}, {"a.app 995", "c.app 990", "b.app -10004"}},
      {"b got removed", {"b.app"}, {}, {"a.app 995", "b.app 990", "c.app 985"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prefs.DeleteAll();
    Catalogue({"a.app", "b.app", "c.app"});
    installed = c.before;
    Rotate();
    // With 7 stored for all three, a kept score would show up as 7 in the result. The first Rotate
    // has already recorded who was installed, and the second one notices the change from that
    // record.
    for (const char* id : {"a.app", "b.app", "c.app"}) prefs.SetInt(ScoreKey(id), 7);  // scores from earlier runs
    installed = c.after;
    EXPECT_EQ(Scores(Rotate()), c.expected);
    EXPECT_EQ(Stored("a.app"), 995);
    // The next ordering sees no change and keeps the new scores.
    EXPECT_EQ(Scores(Rotate()), c.expected);
  }
}

TEST_F(RotationFixture, ResetScoresForgetsTheStoredScoresAndNumbersTheRecordsInServerOrder) {
  Catalogue({"a.app", "b.app", "c.app"});
  for (const char* id : {"a.app", "b.app"}) prefs.SetInt(ScoreKey(id), 3);
  // Reversing apps shows that the numbering follows clonesApps: a gets 100, b 95 and c 90. These
  // numbers go into the records only, as the stored keys are gone afterwards.
  std::ranges::reverse(lists.apps);
  ResetScores(lists, prefs);
  EXPECT_FALSE(prefs.HasKey(ScoreKey("a.app")));
  EXPECT_FALSE(prefs.HasKey(ScoreKey("b.app")));
  EXPECT_EQ(Scores(lists.clonesApps), (Lines{"a.app 100", "b.app 95", "c.app 90"}));
}

TEST_F(RotationFixture, ClosingWithoutAStoreVisitMovesTheFirstAppDownAndTheOtherNotInstalledUp) {
  struct Case {
    const char* name;
    std::set<std::string> installed;
    Lines expected;
  };
  const Case cases[] = {
      // n = 3: a loses n - 1 = 2, b and c gain 1.
      {"three not installed", {}, {"a.app 993", "b.app 991", "c.app 986"}},
      // n = 1: a loses nothing; the installed apps never gain.
      {"one not installed", {"b.app", "c.app"}, {"a.app 995", "b.app -10004", "c.app -10009"}},
      // n = 0: a loses 1.
      {"none not installed", {"a.app", "b.app", "c.app"}, {"a.app -10005", "b.app -10009", "c.app -10014"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The scores to start from are 995, 990 and 985 when nothing is installed. In the first row a
    // goes from 995 to 993, b from 990 to 991 and c from 985 to 986.
    FirstOrdering(c.installed);
    OnCloseForParents(lists, prefs, "a.app");
    EXPECT_EQ(Scores(lists.clonesApps), c.expected);
    ExpectStoredScores();
  }
}

TEST_F(RotationFixture, OpeningFromACardCostsThatAppAndGivesEveryOtherThree) {
  struct Case {
    const char* name;
    std::set<std::string> installed;
    Lines expected;
  };
  const Case cases[] = {
      // n = 2: b loses 3 (n - 1); a and the installed c gain 3.
      {"two not installed", {"c.app"}, {"a.app 998", "b.app 987", "c.app -10001"}},
      // n = 0: b loses 3.
      {"none not installed", {"a.app", "b.app", "c.app"}, {"a.app -10001", "b.app -10012", "c.app -10011"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FirstOrdering(c.installed);
    // In the first row b falls from 990 to 987, a rises from 995 to 998 and c from -10004 to
    // -10001. Installed apps gain here too, unlike when the shelf is closed.
    OnNotInstalledAppHasOpened(lists, prefs, "b.app");
    // The raised flag is what the next closing looks at to tell that a store page was visited.
    EXPECT_TRUE(lists.hasOpenedTheMarket);
    EXPECT_EQ(Scores(lists.clonesApps), c.expected);
    ExpectStoredScores();
  }
}

TEST_F(RotationFixture, AClosingAfterAStoreVisitChangesNothingAndEndsTheVisit) {
  Catalogue({"a.app", "b.app"});
  Rotate();
  OnNotInstalledAppHasOpened(lists, prefs, "b.app");
  // The opening has moved a from 995 to 998 and b from 990 to 987. The closing that follows must
  // leave these numbers alone and just lower the flag.
  const Lines afterOpening = Scores(lists.clonesApps);
  OnCloseForParents(lists, prefs, "a.app");
  EXPECT_EQ(Scores(lists.clonesApps), afterOpening);
  EXPECT_FALSE(lists.hasOpenedTheMarket);
  OnCloseForParents(lists, prefs, "a.app");  // the next closing counts again
  EXPECT_NE(Scores(lists.clonesApps), afterOpening);
}

TEST_F(RotationFixture, ClosingAViewOfAnEmptyListChangesNothing) {
  Catalogue({});
  Rotate();
  // An empty list has no first app, so the id is empty; no score may be stored under the key built
  // from it.
  OnCloseForParents(lists, prefs, "");
  EXPECT_FALSE(prefs.HasKey(ScoreKey("")));
  EXPECT_FALSE(lists.hasOpenedTheMarket);
}

TEST_F(RotationFixture, TheCountryFilterKeepsAppsOfferedEverywhereOrInTheUnitedStates) {
  Catalogue({"us.gb.app", "gb.app", "everywhere.app", "lower.app"});
  lists.clonesApps[0]->countries = {"US", "GB"};
  lists.clonesApps[1]->countries = {"GB"};
  lists.clonesApps[3]->countries = {"us"};
  // The gap at 990 shows that gb.app was scored before the filter dropped it. Country codes match
  // in either case, and an empty list means the app is offered everywhere.
  EXPECT_EQ(Scores(Rotate()), (Lines{"us.gb.app 995", "everywhere.app 985", "lower.app 980"}));
}

TEST_F(RotationFixture, EqualScoresKeepTheirOrder) {
  Catalogue({"a.app", "b.app", "c.app"});
  // Two equal scores are enough to tell a stable sort from an unstable one: c moves to the front
  // with 9, and a must stay ahead of b.
  for (const auto& app : lists.apps) app->score = 5;
  lists.apps[2]->score = 9;
  EXPECT_EQ(Scores(SortAppsByScore(lists.apps)), (Lines{"c.app 9", "a.app 5", "b.app 5"}));
}

}  // namespace
}  // namespace StageUtils::Shelf
