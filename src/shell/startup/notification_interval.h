// The delays of the two reminder notifications are written in the start-up scene as
// "days.hours.minutes.seconds" ("3.0.0.0" is three days). A text of four whole numbers gives the
// delay; any other number of parts is no interval at all and is passed over in silence; four parts
// of which one is not a whole number of 0 or more are a mistake in the scene and are logged. The
// parts are added up in 64-bit seconds ("0.0.0.2147483647" is fine, and no sum overflows) and the
// delay is capped at a year, so a slip of the finger in a scene can't schedule a reminder for the
// next century.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace StageUtils {

// The longest delay an interval gives.
inline constexpr std::chrono::seconds kLongestNotificationInterval = std::chrono::days(365);

// The delay `text` names, or none. When it has four parts and one of them is not a whole number of
// 0 or more, logs "not correct entry " + `fieldName` ("not correct entry firstNotificationInterval").
std::optional<std::chrono::seconds> ReadNotificationInterval(std::string_view text, std::string_view fieldName);

}  // namespace StageUtils
