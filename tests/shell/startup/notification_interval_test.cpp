// The reminders' delays as the start-up scene writes them: four whole numbers give a delay in
// seconds, capped at a year; other part counts are passed over in silence, and four parts that are
// not all whole numbers of 0 or more are logged as a mistake.
#include "shell/startup/notification_interval.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace StageUtils {
namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

constexpr const char* kMistake = "not correct entry firstNotificationInterval";

struct Case {
  const char* text;
  std::optional<seconds> delay;
  bool logged;
};

TEST(NotificationIntervalTest, ReadsFourWholeNumbersAndLogsOnlyTheFourPartMistakes) {
  const Case cases[] = {
      {"3.0.0.0", days(3), false},
      {"4.0.0.0", days(4), false},
      {"0.1.2.3", hours(1) + minutes(2) + seconds(3), false},
      {"0.0.0.0", seconds(0), false},
      {"1.25.61.61", days(1) + hours(25) + minutes(61) + seconds(61), false},  // parts may run over
      {"3.0.0", std::nullopt, false},
      {"3.0.0.0.0", std::nullopt, false},
      {"", std::nullopt, false},
      {"3", std::nullopt, false},
      {"3.x.0.0", std::nullopt, true},
      {"3..0.0", std::nullopt, true},
      {"3.0.0.", std::nullopt, true},
      {"3.0.0.5s", std::nullopt, true},
      {"-1.0.0.0", std::nullopt, true},
      {"0.0.-5.0", std::nullopt, true},
      {"0.0.0.2147483648", std::nullopt, true},  // beyond 32 bits
  };
  for (const Case& c : cases) {
    qe::LogCapture log;
    EXPECT_EQ(ReadNotificationInterval(c.text, "firstNotificationInterval"), c.delay) << c.text;
    const std::vector<std::string> expected =
        c.logged ? std::vector<std::string>{kMistake} : std::vector<std::string>{};
    EXPECT_EQ(log.Lines(), expected) << c.text;
  }
}

TEST(NotificationIntervalTest, HugeButValidPartsAreAddedWithoutOverflowAndCappedAtAYear) {
  for (const char* text : {"2147483647.0.0.0", "0.0.0.2147483647", "2147483647.2147483647.2147483647.2147483647",
                           "366.0.0.0", "365.0.0.1"})
    EXPECT_EQ(ReadNotificationInterval(text, "repeatNotificationInterval"), days(365)) << text;
  EXPECT_EQ(ReadNotificationInterval("364.23.59.59", "repeatNotificationInterval"), days(365) - seconds(1));
}

TEST(NotificationIntervalTest, TheLogLineNamesTheFieldItRead) {
  qe::LogCapture log;
  ReadNotificationInterval("4.0.zero.0", "repeatNotificationInterval");
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"not correct entry repeatNotificationInterval"});
}

}  // namespace
}  // namespace StageUtils
