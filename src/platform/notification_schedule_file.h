// The file in which the desktop keeps the reminders that are due later: one record per reminder
// with its text, its fire time in UTC and its channel, readable by anyone who looks.
//
//   {"format": 1, "notifications": [
//     {"title": "", "text": "Nuvo Tam …", "fireTime": "2026-03-05T09:00:00Z", "channel": "channel_id"}]}
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "platform/local_notifications.h"

namespace quillory::platform {

inline constexpr std::string_view kNotificationScheduleFileName = "notifications.json";

std::string WriteNotificationSchedule(const std::vector<PendingNotification>& notifications);

// The reminders of a schedule file's text, or what is wrong with it (a record without its text,
// fire time or channel, a fire time that is not UTC ISO-8601 text, another format).
qe::Result<std::vector<PendingNotification>> ReadNotificationSchedule(std::string_view text);

// Replaces the file at `file` by the schedule, atomically.
qe::Status SaveNotificationSchedule(const std::filesystem::path& file,
                                    const std::vector<PendingNotification>& notifications);

}  // namespace quillory::platform
