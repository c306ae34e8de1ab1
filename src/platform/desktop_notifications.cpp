/*
 * Holds the scheduled reminders in memory and writes the whole list to the schedule file after
 * each change. The constructor loads what the file holds, Schedule and CancelAllScheduled alter
 * the list, and Poll shows and removes what has fallen due. A channel must be registered before
 * Schedule accepts a reminder for it; channels aren't saved, so each run has to register them
 * again.
 */
#include "platform/desktop_notifications.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/storage/durable_file.h"
#include "platform/notification_schedule_file.h"

namespace quillory::platform {
namespace {

constexpr std::size_t kMaxScheduleBytes = 1 << 20;

std::vector<PendingNotification> ReadLeftOver(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return {};
  auto text = qe::ReadWholeFile(file, kMaxScheduleBytes);
  // A failed read is carried on as a failed schedule, so one branch below handles both it and a
  // text that can't be parsed.
  auto schedule = text ? ReadNotificationSchedule(*text) : qe::Failure{text.Message()};
  if (!schedule) {
    qe::Log("Notifications: " + file.filename().string() + " is ignored: " + schedule.Message());
    return {};
  }
  return std::move(*schedule);
}

}  // namespace

// The parameter has been moved from by the time the file is read, so `pending_` is filled from the
// member; this needs `scheduleFile_` declared before `pending_`.
DesktopNotifications::DesktopNotifications(std::filesystem::path scheduleFile,
                                           std::unique_ptr<NotificationPopups> popups)
    : scheduleFile_(std::move(scheduleFile)), popups_(std::move(popups)), pending_(ReadLeftOver(scheduleFile_)) {}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) { channels_.insert(channel.id); }

void DesktopNotifications::Schedule(const PendingNotification& notification) {
  if (!channels_.contains(notification.channelId)) {
    qe::Log("Notifications: no channel '" + notification.channelId + "' to post the reminder on");
    return;
  }
  pending_.push_back(notification);
  Save();
}

void DesktopNotifications::CancelAllScheduled() {
  pending_.clear();
  Save();
}

void DesktopNotifications::CancelAllDisplayed() {
  if (popups_) popups_->CloseAll();
}

void DesktopNotifications::Poll(std::int64_t nowUnixSeconds) {
  const auto due = [nowUnixSeconds](const PendingNotification& n) { return n.fireUnixSeconds <= nowUnixSeconds; };
  // Leaves early so that a poll with nothing due doesn't rewrite the file.
  if (std::none_of(pending_.begin(), pending_.end(), due)) return;
  for (const PendingNotification& notification : pending_) {
    if (!due(notification)) continue;
    if (!popups_ || !popups_->Show(notification.title, notification.text))
      qe::Log("Notifications: reminder due: " + notification.text);
  }
  // Due reminders go whether they were shown or only logged, so none fires twice in a run. One
  // loaded from the file with its time already past is due at the first poll.
  std::erase_if(pending_, due);
  Save();
}

void DesktopNotifications::Save() const {
  const qe::Status saved = SaveNotificationSchedule(scheduleFile_, pending_);
  // On failure the list in memory stays as it is, and the next change tries to write it again.
  if (!saved) qe::Log("Notifications: the schedule couldn't be saved: " + saved.Message());
}

}  // namespace quillory::platform
