// The desktop's notification bubbles (the freedesktop notification service, through libnotify):
// what the desktop stand-in of local notifications shows when a reminder falls due while the game
// still runs in the background.
#pragma once

#include <memory>
#include <string>

namespace quillory::platform {

class NotificationPopups {
 public:
  virtual ~NotificationPopups() = default;
  // Shows one bubble; false (and one log line) when the desktop has no notification service.
  virtual bool Show(const std::string& title, const std::string& text) = 0;
  // Closes every bubble this run showed.
  virtual void CloseAll() = 0;
};

// The desktop's own service; `appName` titles a bubble that has no title of its own.
std::unique_ptr<NotificationPopups> MakeDesktopPopups(const std::string& appName);

}  // namespace quillory::platform
