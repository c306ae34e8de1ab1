/*
 * Owns the notification backend and drives it from the frame loop. The backend is made when first
 * asked for unless one was installed, and from then on each Update phase passes it the wall
 * clock's time.
 */
#include "platform/local_notifications.h"

#include <cmath>

#include "engine/scene/engine.h"
#include "engine/storage/data_folder.h"
#include "platform/desktop_notifications.h"
#include "platform/notification_schedule_file.h"
#include "platform/wall_clock.h"

namespace quillory::platform {

LocalNotifications::LocalNotifications(qe::Engine& engine) : engine_(engine) {}

NotificationBackend& LocalNotifications::Backend() {
  if (!backend_)
    backend_ = std::make_unique<DesktopNotifications>(qe::DataFolder() / kNotificationScheduleFileName, nullptr);
  return *backend_;
}

// Nothing was scheduled through a service that was never used.
void LocalNotifications::RunPhase(qe::FramePhase phase) {
  // Tests the pointer instead of calling Backend(), which would create the desktop's backend on
  // the first frame.
  if (phase != qe::FramePhase::Update || !backend_) return;
  // Rounded down so that a second counts only once it is reached: at 99.9 the backend is told 99,
  // not 100.
  backend_->Poll(static_cast<std::int64_t>(std::floor(engine_.System<WallClock>().UnixSeconds())));
}

}  // namespace quillory::platform
