// The desktop's reminder schedule: the file reads back what was written (texts byte for byte, fire
// times in UTC), refuses what it cannot trust, and the desktop stand-in keeps it in step with what
// is scheduled, shown and cleared.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/storage/durable_file.h"
#include "engine/storage/temp_folder.h"
#include "platform/desktop_notifications.h"
#include "platform/notification_schedule_file.h"

namespace quillory::platform {
namespace {

constexpr std::int64_t kT = 1772442000;  // 2026-03-02T09:00:00Z
constexpr std::int64_t kDay = 86400;

// French puts a no-break space (U+00A0) and a narrow one (U+202F) before "!" and "?".
const std::string kFrench = "Nuvo Tam t\u2019attend\u202F! Tu viens\u00A0?";

TEST(NotificationScheduleFileTest, ReadsBackWhatItWrote) {
  const std::vector<PendingNotification> schedule = {{"", kFrench, kT + 3 * kDay, "channel_id"},
                                                     {"A title", "later", kT + 4 * kDay, "channel_id"}};
  const std::string text = WriteNotificationSchedule(schedule);
  // Three days of 86400 seconds after 2 March 09:00Z give 5 March at the same hour.
  EXPECT_NE(text.find("\"fireTime\": \"2026-03-05T09:00:00Z\""), std::string::npos) << text;
  EXPECT_NE(text.find(kFrench), std::string::npos) << "written as UTF-8, not escaped: " << text;
  const auto read = ReadNotificationSchedule(text);
  ASSERT_TRUE(read) << read.Message();
  EXPECT_EQ(*read, schedule);
  // A schedule without reminders is a valid file with an empty list, unlike the empty text that
  // the next test refuses.
  EXPECT_TRUE(ReadNotificationSchedule(WriteNotificationSchedule({}))->empty());
}

TEST(NotificationScheduleFileTest, RefusesWhatItCannotTrust) {
  // Everything but the fire time is valid here, so a refusal can come only from the time.
  const auto record = [](const std::string& fireTime) {
    return R"({"format": 1, "notifications": [{"title": "", "text": "x", "fireTime": ")" + fireTime +
           R"(", "channel": "c"}]})";
  };
  // The format must be the number 1, and each record needs its title even when that is empty.
  // ParseIsoTime itself accepts offsets and fractions, so the last two times are refused by a
  // stricter rule of this file format.
  const std::string refused[] = {
      "",
      "[]",
      R"({"format": "1", "notifications": []})",
      R"({"format": 2, "notifications": []})",
      R"({"format": 1})",
      R"({"format": 1, "notifications": [{"text": "x", "fireTime": "2026-03-05T09:00:00Z", "channel": "c"}]})",
      R"({"format": 1, "notifications": [{"title": "", "text": 5, "fireTime": "2026-03-05T09:00:00Z", "channel": "c"}]})",
      R"({"format": 1, "notifications": [7]})",
      record("tomorrow"),
      record("2026-03-05T11:00:00+02:00"),  // the file keeps UTC only
      record("2026-03-05T09:00:00.5Z"),
  };
  for (const std::string& text : refused) EXPECT_FALSE(ReadNotificationSchedule(text)) << text;
}

// Keeps what the desktop would have shown as bubbles.
class ShownBubbles final : public NotificationPopups {
 public:
  // Holds a reference to the fixture's list, so the test can read the bubbles while the desktop
  // owns this object. The list must outlive it.
  explicit ShownBubbles(std::vector<std::string>& shown) : shown_(shown) {}
  bool Show(const std::string& /*title*/, const std::string& text) override {
    shown_.push_back(text);
    return true;
  }
  // Emptying the list makes it stand for what is on screen now, not for what was ever shown.
  void CloseAll() override { shown_.clear(); }

 private:
  std::vector<std::string>& shown_;
};

// Every Open makes a new desktop on the same file, so opening twice plays two runs of the program
// that share nothing but the disk.
class DesktopNotificationsTest : public ::testing::Test {
 protected:
  std::unique_ptr<DesktopNotifications> Open() {
    auto desktop = std::make_unique<DesktopNotifications>(file, std::make_unique<ShownBubbles>(bubbles));
    // Registered at once, because a reminder whose channel is unknown is dropped and the tests
    // would find nothing scheduled.
    desktop->RegisterChannel({"channel_id", "Default Channel", "Generic notifications", 3});
    return desktop;
  }
  std::vector<PendingNotification> OnDisk() const {
    // Reads the file and not the desktop's memory, which proves that a change was really written.
    // Both results are dereferenced directly, so the file must already exist and be valid; the
    // read is limited to 1 MiB.
    return *ReadNotificationSchedule(*qe::ReadWholeFile(file, 1 << 20));
  }

  // Must stay above the file path, whose initializer calls folder.Path(): members are initialized
  // in the order of their declaration.
  qe::testing::TempFolder folder;
  std::filesystem::path file = folder.Path() / "data" / "notifications.json";
  std::vector<std::string> bubbles;
};

TEST_F(DesktopNotificationsTest, KeepsTheScheduleOnDiskAndShowsWhatFallsDue) {
  auto desktop = Open();
  desktop->Schedule({"", "first", kT + 3 * kDay, "channel_id"});
  desktop->Schedule({"", "second", kT + 4 * kDay, "channel_id"});
  EXPECT_EQ(OnDisk().size(), 2U);

  // One second early shows nothing, while the exact second counts as due.
  desktop->Poll(kT + 3 * kDay - 1);
  EXPECT_TRUE(bubbles.empty());
  desktop->Poll(kT + 3 * kDay);
  EXPECT_EQ(bubbles, std::vector<std::string>{"first"});
  // A shown reminder leaves the file at once, so a later run does not find it again.
  ASSERT_EQ(OnDisk().size(), 1U);
  EXPECT_EQ(OnDisk()[0].text, "second");

  // Bubbles on screen and reminders still waiting are cleared by separate calls; neither list is
  // expected to survive the pair.
  desktop->CancelAllDisplayed();
  desktop->CancelAllScheduled();
  EXPECT_TRUE(bubbles.empty());
  EXPECT_TRUE(OnDisk().empty());
}

TEST_F(DesktopNotificationsTest, AnotherRunFindsWhatWasLeftAndABadFileCountsAsEmpty) {
  // The temporary desktop is destroyed at the end of this statement, so the next one can learn of
  // the reminder only from the file.
  Open()->Schedule({"", "left over", kT, "channel_id"});
  EXPECT_EQ(Open()->Pending().size(), 1U);

  ASSERT_TRUE(qe::WriteFileAtomically(file, "{not json"));
  EXPECT_TRUE(Open()->Pending().empty());
}

TEST_F(DesktopNotificationsTest, AReminderForAChannelNeverRegisteredIsDropped) {
  auto desktop = Open();
  desktop->Schedule({"", "lost", kT, "another_channel"});
  EXPECT_TRUE(desktop->Pending().empty());
}

}  // namespace
}  // namespace quillory::platform
