// The rating prompt: finished games add up in the preferences, across runs; a request falls due in
// the main menu at 4 points (15 after the first), is made at the next gated visit of the parents'
// page at most once in three days, and goes to the build's store.
#include "parents/rate_us.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/localization/text_tables.h"
#include "engine/scene/engine.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "engine/storage/temp_folder.h"
#include "platform/app_settings.h"
#include "platform/device_services.h"
#include "platform/recording_device_services.h"
#include "platform/store_review.h"
#include "platform/wall_clock.h"

namespace StageUtils {
namespace {

using qe::testing::TempFolder;

// The keys are spelled out here on purpose: renaming one in the code would lose the scores and
// times that earlier runs stored, and these tests would then fail.
constexpr const char* kScoreKey = "RateUsDialogue_Score";
constexpr const char* kRatedKey = "RateUsDialogue_Rated";
constexpr const char* kTimeKey = "RateUsDialoguePreferencesKey_LastShownTime";
constexpr std::int64_t kT = 1772442000;  // 2026-03-02T09:00:00Z
constexpr std::int64_t kDay = 86400;

// An engine whose preferences live in a folder of the test's own.
class RateUsTest : public ::testing::Test {
 protected:
  // Members are initialized before this body runs, so the engine already exists. The folder must
  // be set before anything asks that engine for its preferences.
  RateUsTest() { qe::SetDataFolder(folder.Path()); }
  ~RateUsTest() override {
    // The engine goes first, while the folder is still set, so that whatever it may write on the
    // way out stays in the test's folder. Only then is the setting cleared for the tests that
    // follow.
    engine.reset();
    qe::SetDataFolder({});
  }

  std::unique_ptr<qe::Engine> NewEngine() { return std::make_unique<qe::Engine>(); }
  qe::Preferences& Prefs() { return engine->System<qe::Preferences>(); }

  TempFolder folder;
  std::unique_ptr<qe::Engine> engine = NewEngine();
};

TEST_F(RateUsTest, PointsStartAtZeroAndAddUp) {
  EXPECT_FALSE(Prefs().HasKey(kScoreKey));
  RateUs::IncreamentScore(1);
  EXPECT_EQ(Prefs().GetInt(kScoreKey), 1);
  RateUs::IncreamentScore(1);
  RateUs::IncreamentScore(3);
  EXPECT_EQ(Prefs().GetInt(kScoreKey), 5);
}

TEST_F(RateUsTest, PointsAddToWhatEarlierRunsStored) {
  RateUs::IncreamentScore(1);
  RateUs::IncreamentScore(1);
  engine->RunFrame();  // the frame's changes reach the disk
  engine.reset();      // one store per folder: the next run opens it again
  engine = NewEngine();
  // Read before another point is added, so the 2 can only come from the disk.
  EXPECT_EQ(Prefs().GetInt(kScoreKey), 2);
  RateUs::IncreamentScore(1);
  EXPECT_EQ(Prefs().GetInt(kScoreKey), 3);
}

// A stored 0 and a missing key must count alike; the first test covers the missing one.
TEST_F(RateUsTest, AResetScoreCountsAgainFromZero) {
  Prefs().SetInt(kScoreKey, 0);  // what a request for a rating leaves
  RateUs::IncreamentScore(1);
  EXPECT_EQ(Prefs().GetInt(kScoreKey), 1);
}

TEST_F(RateUsTest, TheFirstStartedControllerIsTheInstanceAndOutlivesSceneLoads) {
  qe::GameObject* first = engine->CreateObject("[Rate Us Controller]");
  auto* controller = first->AddComponent<RateUs>();
  auto* second = engine->CreateObject("another")->AddComponent<RateUs>();
  // Both controllers start in this one frame, in the order they were made, and the later one must
  // not replace the first.
  engine->RunFrame();
  EXPECT_EQ(RateUs::instance.Get(), controller);
  EXPECT_NE(RateUs::instance.Get(), second);
  EXPECT_EQ(&first->GetScene(), &engine->PersistentScene());

  // No frame runs between this and the check: the instance has to read as null at once, not point
  // to a destroyed object.
  engine->Destroy(first);
  EXPECT_EQ(RateUs::instance.Get(), nullptr);
}

// A controller started in an engine whose wall clock, store flavour and device are the test's.
class RatingRequestTest : public RateUsTest {
 protected:
  // The services are moved into the engine, so their plain pointers are taken beforehand; they are
  // valid as long as the engine lives. Services, texts and clock are all in place before the
  // controller is made and its first frame runs.
  RatingRequestTest() {
    auto reviews = std::make_unique<quillory::platform::RecordedReviewService>();
    recordedReviews = reviews.get();
    auto alert = std::make_unique<quillory::platform::ScriptedAlert>(quillory::platform::AlertAnswer::Positive);
    alerts = alert.get();
    auto device = std::make_unique<quillory::platform::RecordingDeviceServices>();
    recordingDevice = device.get();
    engine->System<quillory::platform::StoreReview>().Install(std::move(reviews));
    engine->System<quillory::platform::StoreReview>().Install(std::move(alert));
    quillory::platform::InstallDeviceServices(*engine, std::move(device));
    engine->System<qe::TextTables>().AddFolder(std::filesystem::path(QUILLORY_SOURCE_DIR) / "assets" / "localization");
    AtTime(kT);
    controller = engine->CreateObject("[Rate Us Controller]")->AddComponent<RateUs>();
    engine->RunFrame();
  }

  // The clock stays pinned until the next call, and the times are absolute, so a test may also
  // move it back.
  void AtTime(std::int64_t unixSeconds) { engine->System<quillory::platform::WallClock>().Pin(unixSeconds, 0); }
  void Store(quillory::platform::StoreFlavour flavour) {
    engine->System<quillory::platform::AppSettings>().storeFlavour = flavour;
  }
  void FinishGames(int count) {
    for (int i = 0; i < count; ++i) RateUs::IncreamentScore(1);
  }
  // The main menu opens, then a grown-up passes the gate into the parents' page.
  void MenuThenGate() {
    // ShowIfNeeded only marks a request as due, with 4 points for the first and 15 for later ones.
    // GrownUpPassedGate makes the request, so calling it first would ask nothing.
    controller->ShowIfNeeded(4, 15);
    controller->GrownUpPassedGate();
  }

  RateUs* controller = nullptr;
  quillory::platform::RecordedReviewService* recordedReviews = nullptr;
  quillory::platform::ScriptedAlert* alerts = nullptr;
  quillory::platform::RecordingDeviceServices* recordingDevice = nullptr;
};

TEST_F(RatingRequestTest, TheFourthGameMakesTheNextGatedVisitRequestAReview) {
  Store(quillory::platform::StoreFlavour::Android);
  FinishGames(3);
  MenuThenGate();
  EXPECT_EQ(recordedReviews->requests, 0);

  FinishGames(1);
  controller->ShowIfNeeded(4, 15);
  EXPECT_TRUE(controller->RequestDue());
  EXPECT_EQ(recordedReviews->requests, 0) << "not in front of the child in the main menu";
  controller->GrownUpPassedGate();
  EXPECT_EQ(recordedReviews->requests, 1);
  EXPECT_EQ(recordedReviews->launched.size(), 1U);
  // The default of -1 tells a score that was reset to a stored 0 from a key that is missing.
  EXPECT_EQ(Prefs().GetInt(kScoreKey, -1), 0);
  EXPECT_EQ(Prefs().GetInt(kRatedKey), 1);
  EXPECT_EQ(Prefs().GetString(kTimeKey), std::to_string(kT));

  controller->GrownUpPassedGate();  // the due request was made; the next visit asks nothing
  EXPECT_EQ(recordedReviews->requests, 1);
}

// Each step holds back one condition. On day four the time is long enough but 14 points are too
// few; then the 15 points are there but a second is lacking. At exactly three days both hold, so
// the limit itself counts as enough.
TEST_F(RatingRequestTest, TheNextRequestNeedsFifteenGamesAndThreeDays) {
  Store(quillory::platform::StoreFlavour::Android);
  FinishGames(4);
  MenuThenGate();
  ASSERT_EQ(recordedReviews->requests, 1);

  FinishGames(14);
  AtTime(kT + 4 * kDay);
  MenuThenGate();
  EXPECT_EQ(recordedReviews->requests, 1) << "14 points after the first request";

  FinishGames(1);
  AtTime(kT + 3 * kDay - 1);
  MenuThenGate();
  EXPECT_EQ(recordedReviews->requests, 1) << "a second short of three days";
  EXPECT_EQ(Prefs().GetInt(kScoreKey), 15) << "a blocked request changes nothing";

  AtTime(kT + 3 * kDay);
  MenuThenGate();
  EXPECT_EQ(recordedReviews->requests, 2);
}

// The stored time lies two days ahead of the clock, as after setting the clock back. The four
// points would do, but a distance under three days blocks the request in this direction too, and
// leaves the stored time alone.
TEST_F(RatingRequestTest, AClockSetBackWithinThreeDaysBlocksTheRequest) {
  Prefs().SetString(kTimeKey, std::to_string(kT + 2 * kDay));
  FinishGames(4);
  MenuThenGate();
  EXPECT_EQ(Prefs().GetInt(kRatedKey), 0);
  EXPECT_EQ(Prefs().GetString(kTimeKey), std::to_string(kT + 2 * kDay));
}

TEST_F(RatingRequestTest, TheGuardCountsWholeSecondsAtTodaysTimes) {
  // A float holds today's Unix times only to 128 s: 259160 s reads as three days there.
  Prefs().SetString(kTimeKey, std::to_string(kT - 259160));
  FinishGames(4);
  MenuThenGate();
  EXPECT_EQ(Prefs().GetInt(kRatedKey), 0);
}

TEST_F(RatingRequestTest, AnUnreadableStoredTimeCountsAsZeroAndIsRewritten) {
  // A word, a fraction, an empty text and a number too large for 64 bits. Read as zero, each lies
  // far more than three days back, so the request is made and the current time is stored.
  for (const char* stored : {"soon", "12.5", "", "99999999999999999999999"}) {
    SCOPED_TRACE(stored);
    Prefs().SetString(kTimeKey, stored);
    Prefs().SetInt(kScoreKey, 4);
    MenuThenGate();
    EXPECT_EQ(Prefs().GetString(kTimeKey), std::to_string(kT));
    // Without this the next row would count as a later request and need 15 points, not the 4 it is
    // given.
    Prefs().DeleteKey(kRatedKey);
  }
}

// The score and the time change just as for a real request, so such a build does not come up with
// the same due request at every visit.
TEST_F(RatingRequestTest, ABuildForNoStoreCountsTheRequestButShowsNothing) {
  Store(quillory::platform::StoreFlavour::None);
  FinishGames(4);
  MenuThenGate();
  EXPECT_EQ(Prefs().GetInt(kScoreKey, -1), 0);
  EXPECT_EQ(Prefs().GetString(kTimeKey), std::to_string(kT));
  EXPECT_EQ(recordedReviews->requests, 0);
  EXPECT_TRUE(alerts->shown.empty());
}

// The scripted alert answers yes, which leads on to the store's address. That one is refused, so
// the list of opened addresses stays empty even though the alert was shown and accepted.
TEST_F(RatingRequestTest, TheAmazonAlertSpeaksTheLanguageAndItsStoreAddressIsRefusedOnTheDesktop) {
  Store(quillory::platform::StoreFlavour::Amazon);
  FinishGames(4);
  MenuThenGate();
  engine->RunFrame();
  ASSERT_EQ(alerts->shown.size(), 1U);
  EXPECT_FALSE(alerts->shown[0].title.empty());
  EXPECT_EQ(alerts->shown[0].title.find('#'), std::string::npos) << "the app's name is put in";
  EXPECT_FALSE(alerts->shown[0].message.empty());
  EXPECT_FALSE(alerts->shown[0].positive.label.empty());
  EXPECT_FALSE(alerts->shown[0].negative.label.empty());
  EXPECT_TRUE(recordingDevice->openedAddresses.empty()) << "amzn:// is not an address the opener accepts";
  EXPECT_EQ(recordedReviews->requests, 0);
}

TEST_F(RatingRequestTest, ARequestMadeOtherwiseThanByTheMenuWaitsASecondForTheAmazonAlert) {
  Store(quillory::platform::StoreFlavour::Amazon);
  controller->ShowRateUsPopup(false);
  engine->RunFrame();
  EXPECT_TRUE(alerts->shown.empty());
  // The limit of 2 s on the engine's clock makes an alert that fails to appear end in a failed
  // check and not in an endless loop. The tolerance of 0.05 allows for the length of a frame.
  const double start = engine->Time().time;
  while (alerts->shown.empty() && engine->Time().time < start + 2) engine->RunFrame();
  EXPECT_NEAR(engine->Time().time - start, 1, 0.05);
}

}  // namespace
}  // namespace StageUtils
