// Local notifications, as the device offers them: a channel to post on, reminders that fire at a
// moment while the app is away, and clearing all of them. `engine.System<LocalNotifications>()`.
//
// The service keeps the device's side (a `NotificationBackend`). Unless one was installed with
// `Install` (a phone's build, a window's bubbles, a test), the first use makes the desktop's
// (desktop_notifications.h), which reads the schedule file then.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/system.h"

namespace qe {
class Engine;
}

namespace quillory::platform {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // the device's default importance
};

// One reminder: its text (and title, often empty) on a channel, due at a moment in UTC.
struct PendingNotification {
  std::string title;
  std::string text;
  std::int64_t fireUnixSeconds = 0;
  std::string channelId;

  bool operator==(const PendingNotification&) const = default;
};

enum class NotificationPermission {
  NotNeeded,  // the device shows an app's notifications without asking
  Given,
  Refused,  // the device needs a permission that the user has not given
};

class NotificationBackend {
 public:
  virtual ~NotificationBackend() = default;
  virtual NotificationPermission Permission() const = 0;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Schedule(const PendingNotification& notification) = 0;
  virtual void CancelAllScheduled() = 0;
  virtual void CancelAllDisplayed() = 0;
  // Called every frame with the wall clock's time: a backend that does its own timing (the
  // desktop's, while the app runs in the background) shows what fell due.
  virtual void Poll(std::int64_t /*nowUnixSeconds*/) {}
};

class LocalNotifications final : public qe::EngineSystem {
 public:
  explicit LocalNotifications(qe::Engine& engine);

  void Install(std::unique_ptr<NotificationBackend> backend) { backend_ = std::move(backend); }
  NotificationBackend& Backend();

  void RunPhase(qe::FramePhase phase) override;

 private:
  qe::Engine& engine_;
  std::unique_ptr<NotificationBackend> backend_;
};

}  // namespace quillory::platform
