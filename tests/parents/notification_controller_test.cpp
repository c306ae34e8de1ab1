// The reminders of a game left in the background: two at T + 3 days and T + 4 days in the current
// language (English where it has no text), cleared on return and at the next start, none without
// the device's permission.
#include "parents/notifications/notification_controller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/localization/language_list.h"
#include "engine/localization/localization.h"
#include "engine/localization/text_tables.h"
#include "engine/scene/engine.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/durable_file.h"
#include "engine/storage/temp_folder.h"
#include "platform/desktop_notifications.h"
#include "platform/local_notifications.h"
#include "platform/notification_schedule_file.h"
#include "platform/wall_clock.h"

namespace StageUtils {
namespace {

using quillory::platform::PendingNotification;

constexpr std::int64_t kT = 1772442000;  // 2026-03-02T09:00:00Z
constexpr std::int64_t kDay = 86400;
const std::filesystem::path kLocalization = std::filesystem::path(QUILLORY_SOURCE_DIR) / "assets" / "localization";

class NotificationControllerTest : public ::testing::Test {
 protected:
  NotificationControllerTest() {
    // The folder is set before the engine is created, so that the engine and its schedule file use
    // the temporary one. The destructor goes the other way round: engine first, then the setting.
    qe::SetDataFolder(folder.Path());
    engine = std::make_unique<qe::Engine>();
    engine->System<qe::TextTables>().AddFolder(kLocalization);
    engine->System<qe::Localization>().SetLanguages(*qe::ReadLanguageList(kLocalization / "languages.json"));
    engine->System<quillory::platform::WallClock>().Pin(kT, 3600);
  }
  ~NotificationControllerTest() override {
    engine.reset();
    qe::SetDataFolder({});
  }

  // The frame lets the controller start, which is also when it clears old reminders; without it a
  // pause would come before the controller is ready.
  NotificationController& StartController() {
    auto* controller = engine->CreateObject("[Notification Controller]")->AddComponent<NotificationController>();
    engine->RunFrame();
    return *controller;
  }
  void AtTime(std::int64_t unixSeconds) { engine->System<quillory::platform::WallClock>().Pin(unixSeconds, 3600); }
  // Reads the schedule from disk, so it shows what would survive the end of the run. A missing
  // file, or one that cannot be read within 1 MiB, counts as no reminders; a file that is there
  // has to parse, as the result is dereferenced.
  std::vector<PendingNotification> Schedule() const {
    auto text = qe::ReadWholeFile(folder.Path() / quillory::platform::kNotificationScheduleFileName, 1 << 20);
    if (!text) return {};
    return *quillory::platform::ReadNotificationSchedule(*text);
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const PendingNotification& n : Schedule()) texts.push_back(n.text);
    return texts;
  }

  qe::testing::TempFolder folder;
  // Held by pointer so that a test can end one run and start another over the same data folder.
  std::unique_ptr<qe::Engine> engine;
};

TEST_F(NotificationControllerTest, GoingAwaySchedulesTwoRemindersAndComingBackClearsThem) {
  engine->System<qe::Localization>().SetCurrentLanguage("French");
  StartController();
  engine->SetApplicationPaused(true);
  const std::vector<PendingNotification> schedule = Schedule();
  ASSERT_EQ(schedule.size(), 2U);
  // Both times count from the moment of leaving, kT: 3 * 86400 = 259200 seconds later for the
  // first and 345600 for the second.
  EXPECT_EQ(schedule[0].fireUnixSeconds, kT + 3 * kDay);
  EXPECT_EQ(schedule[1].fireUnixSeconds, kT + 4 * kDay);
  EXPECT_EQ(schedule[0].channelId, "channel_id");
  EXPECT_EQ(schedule[0].title, "");
  EXPECT_EQ(schedule[0].text, "Les aventures de Nuvo\u00a0Tam et de ses amis t'attendent\u00a0!");
  EXPECT_EQ(schedule[1].text, "Nuvo\u00a0Tam et ses amis t'attendent\u00a0!");

  AtTime(kT + kDay);
  engine->SetApplicationPaused(false);
  EXPECT_TRUE(Schedule().empty());

  AtTime(kT + 2 * kDay);  // away again: counted from now
  engine->SetApplicationPaused(true);
  ASSERT_EQ(Schedule().size(), 2U);
  // Left at T + 2 days, so the reminders move to T + 5 and T + 6; T + 3 here would mean the first
  // stay's schedule was reused.
  EXPECT_EQ(Schedule()[0].fireUnixSeconds, kT + 5 * kDay);
  EXPECT_EQ(Schedule()[1].fireUnixSeconds, kT + 6 * kDay);
}

TEST_F(NotificationControllerTest, ALanguageWithoutTextsGetsTheEnglishOnes) {
  NotificationController& controller = StartController();
  // The English texts are read through the controller, so the test depends on the fallback and not
  // on the wording in the tables.
  const std::vector<std::string> english = {controller.GetLocalizedText("instant-message", "english"),
                                            controller.GetLocalizedText("later-message", "english")};
  ASSERT_FALSE(english[0].empty());
  for (const char* language : {"Czech", "Lithuanian"}) {  // empty texts; no row at all
    SCOPED_TRACE(language);
    engine->System<qe::Localization>().SetCurrentLanguage(language);
    engine->SetApplicationPaused(true);
    EXPECT_EQ(Texts(), english);
    // Coming back clears the schedule, so the next language is compared with its own two texts and
    // not with leftovers.
    engine->SetApplicationPaused(false);
  }
  EXPECT_EQ(controller.GetLocalizedText("instant-message", "Klingon"), english[0]);
  // Only the language falls back to English; a text key that no table has gives an empty string.
  EXPECT_EQ(controller.GetLocalizedText("no-such-text", "french"), "");
}

TEST_F(NotificationControllerTest, RemindersLeftByARunThatEndedAwayAreClearedAtTheNextStart) {
  StartController();
  // No return follows this pause, so the two reminders stay in the file when the engine goes.
  engine->SetApplicationPaused(true);  // and the run is killed here
  ASSERT_EQ(Schedule().size(), 2U);
  engine.reset();
  // The new engine gets no text tables, languages or pinned clock, as clearing at the start needs
  // none of them.
  engine = std::make_unique<qe::Engine>();
  StartController();
  EXPECT_TRUE(Schedule().empty());
}

// A device that keeps what it was asked, and needs a permission that is given or not.
class RecordingDevice final : public quillory::platform::NotificationBackend {
 public:
  explicit RecordingDevice(quillory::platform::NotificationPermission permission) : permission_(permission) {}
  quillory::platform::NotificationPermission Permission() const override { return permission_; }
  void RegisterChannel(const quillory::platform::NotificationChannel& channel) override {
    channels.push_back(channel.id);
  }
  void Schedule(const PendingNotification& notification) override {
    scheduled.push_back(notification);
    ++scheduleCalls;
  }
  // Empties the list but leaves scheduleCalls alone, so a test can tell "scheduled and then
  // cancelled" from "not scheduled at all".
  void CancelAllScheduled() override { scheduled.clear(); }
  void CancelAllDisplayed() override {}

  std::vector<std::string> channels;
  std::vector<PendingNotification> scheduled;
  int scheduleCalls = 0;  // over the whole test: a second pause handler would double them

 private:
  quillory::platform::NotificationPermission permission_;
};

TEST_F(NotificationControllerTest, OneChannelAndExactlyTwoRemindersPerStayAwayWhereThePermissionIsGiven) {
  for (const auto permission :
       {quillory::platform::NotificationPermission::Given, quillory::platform::NotificationPermission::Refused}) {
    auto device = std::make_unique<RecordingDevice>(permission);
    // Taken before the device is moved away. The backend owns it from then on, and the reference
    // is good until the next round installs another.
    const RecordingDevice& recording = *device;
    engine->System<quillory::platform::LocalNotifications>().Install(std::move(device));
    StartController();
    engine->SetApplicationPaused(true);
    // The channel is registered once whether or not the permission is given; only the scheduling
    // depends on it.
    EXPECT_EQ(recording.channels, std::vector<std::string>{"channel_id"});
    const bool given = permission == quillory::platform::NotificationPermission::Given;
    EXPECT_EQ(recording.scheduled.size(), given ? 2U : 0U);
    EXPECT_EQ(recording.scheduleCalls, given ? 2 : 0);
    engine->SetApplicationPaused(false);
    EXPECT_TRUE(recording.scheduled.empty());
    // The controller is removed before the next round; two of them would both answer the pause and
    // schedule four reminders where two are expected.
    engine->Destroy(engine->Find("[Notification Controller]"));
  }
}

TEST_F(NotificationControllerTest, SettingsRefuseADelayBeyondAYear) {
  NotificationController& controller = StartController();
  // The four numbers are days, hours, minutes and seconds, so the first delay is 1 day, 2 hours, 3
  // minutes and 4 seconds. The 400 days are over a year and are dropped.
  controller.Settings({1, 2, 3, 4}, {400, 0, 0, 0}, "first", "again");
  EXPECT_EQ(controller.firstNotificationTimer.Span(), std::chrono::seconds(86400 + 7200 + 180 + 4));
  EXPECT_EQ(controller.repeatNotificationTimer.Span(), std::chrono::days(4));  // kept
  // Only the delay is refused; the message that came with it is still taken.
  EXPECT_EQ(controller.repeatedNotificationMessage, "again");
  // 93784 seconds is the same 1 day, 2 hours, 3 minutes and 4 seconds, so splitting a span into
  // parts and adding them up again must lose nothing.
  EXPECT_EQ(NotificationController::TimerStruct::FromSpan(std::chrono::seconds(93784)).Span().count(), 93784);
}

}  // namespace
}  // namespace StageUtils
