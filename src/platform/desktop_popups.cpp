/*
 * Shows bubbles through libnotify, connecting at the first Show rather than at construction.
 * `shown_` owns one reference to each bubble that was shown, which CloseAll or the destructor
 * gives back.
 */
#include "platform/desktop_popups.h"

#include <libnotify/notify.h>

#include <vector>

#include "engine/core/log.h"

namespace quillory::platform {
namespace {

class LibnotifyPopups final : public NotificationPopups {
 public:
  explicit LibnotifyPopups(std::string appName) : appName_(std::move(appName)) {}
  ~LibnotifyPopups() override {
    // The references are released before notify_uninit, which runs only if notify_init succeeded.
    // Asking for the bubbles to be closed is left to CloseAll.
    for (NotifyNotification* bubble : shown_) g_object_unref(bubble);
    if (started_) notify_uninit();
  }

  bool Show(const std::string& title, const std::string& text) override {
    if (!Start()) return false;
    NotifyNotification* bubble =
        notify_notification_new(title.empty() ? appName_.c_str() : title.c_str(), text.c_str(), nullptr);
    GError* error = nullptr;
    if (!notify_notification_show(bubble, &error)) {
      qe::Log("Notifications: the desktop didn't show the reminder: " +
              std::string(error ? error->message : "no reason given"));
      // A bubble that failed to show never enters `shown_`, so its reference has to be released
      // here, along with the error.
      if (error) g_error_free(error);
      g_object_unref(bubble);
      return false;
    }
    shown_.push_back(bubble);
    return true;
  }

  void CloseAll() override {
    for (NotifyNotification* bubble : shown_) {
      // A bubble may be gone from the screen already; the null argument ignores an error from
      // closing it.
      notify_notification_close(bubble, nullptr);
      g_object_unref(bubble);
    }
    shown_.clear();
  }

 private:
  // Tries notify_init once per object: `failed_` remembers a failure, so later calls return false
  // without another attempt or log line.
  bool Start() {
    if (!started_ && !failed_) {
      started_ = notify_init(appName_.c_str());
      failed_ = !started_;
      if (failed_) qe::Log("Notifications: the desktop has no notification service");
    }
    return started_;
  }

  std::string appName_;
  bool started_ = false;
  bool failed_ = false;
  std::vector<NotifyNotification*> shown_;
};

}  // namespace

std::unique_ptr<NotificationPopups> MakeDesktopPopups(const std::string& appName) {
  return std::make_unique<LibnotifyPopups>(appName);
}

}  // namespace quillory::platform
