// The desktop's stand-in for a phone's local notifications. The reminders that are due later are
// kept in the schedule file in the data folder (notification_schedule_file.h), so a look at the
// file shows what a phone would fire and when. While the game still runs in the background at a
// reminder's fire time, the reminder is shown as a desktop bubble (or, without one, logged).
#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/desktop_popups.h"
#include "platform/local_notifications.h"

namespace quillory::platform {

class DesktopNotifications final : public NotificationBackend {
 public:
  // Reads what an earlier run left in `scheduleFile` (a bad file is one log line and counts as
  // empty). `popups` may be null: the due reminders are then only logged.
  DesktopNotifications(std::filesystem::path scheduleFile, std::unique_ptr<NotificationPopups> popups);

  NotificationPermission Permission() const override { return NotificationPermission::NotNeeded; }
  void RegisterChannel(const NotificationChannel& channel) override;
  void Schedule(const PendingNotification& notification) override;
  void CancelAllScheduled() override;
  void CancelAllDisplayed() override;
  void Poll(std::int64_t nowUnixSeconds) override;

  const std::vector<PendingNotification>& Pending() const { return pending_; }

 private:
  void Save() const;

  std::filesystem::path scheduleFile_;
  std::unique_ptr<NotificationPopups> popups_;
  std::set<std::string> channels_;
  std::vector<PendingNotification> pending_;
};

}  // namespace quillory::platform
