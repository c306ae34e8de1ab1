// The reminders a family gets while the game sits in the background: when the game goes away, two
// local notifications are scheduled, the first after `firstNotificationTimer` (3 days) and the
// second after `repeatNotificationTimer` (4 days), with the current language's texts (English
// where a language has none); when it comes back, every pending and shown one is cleared. On the
// long-lived object "[Notification Controller]", made by the start-up scene.
//
// Fire times are counted in UTC seconds from the wall clock, so a change of summer time in between
// doesn't move a reminder by an hour. What an earlier run left scheduled (it ended in the
// background: killed, crashed) is cleared when this controller starts. Where the device needs a
// permission that was not given, nothing is scheduled and one line is logged.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/document/component_registry.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "parents/locale/notification_localized_texts.h"
#include "platform/local_notifications.h"

namespace StageUtils {

class NotificationController : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"NotificationController"};
  static void Describe(qe::Fields<NotificationController>& fields) {
    fields.Field("firstNotificationMessage", &NotificationController::firstNotificationMessage)
        .Field("repeatedNotificationMessage", &NotificationController::repeatedNotificationMessage);
  }

  // A delay as days, hours, minutes and seconds.
  struct TimerStruct {
    TimerStruct(std::int32_t days, std::int32_t hours, std::int32_t minutus, std::int32_t seconds)
        : days(days), hours(hours), minutus(minutus), seconds(seconds) {}
    std::int32_t days;
    std::int32_t hours;
    std::int32_t minutus;  // NOLINT(readability-identifier-naming): the design's name
    std::int32_t seconds;

    // The same delay, in whole days, hours, minutes and seconds.
    static TimerStruct FromSpan(std::chrono::seconds span);
    std::chrono::seconds Span() const;
  };

  static constexpr const char* kChannelId = "channel_id";
  static constexpr const char* kChannelName = "Default Channel";
  static constexpr const char* kChannelDescription = "Generic notifications";
  static constexpr int kChannelImportance = 3;

  TimerStruct firstNotificationTimer{3, 0, 0, 0};
  TimerStruct repeatNotificationTimer{4, 0, 0, 0};
  std::string firstNotificationMessage = "The adventures of Nuvo Tam and his friends are waiting for you.";
  std::string repeatedNotificationMessage = "Nuvo Tam and his friends are waiting for you";
  // Lower-case language name → text key → text, from the built-in notification texts.
  std::map<std::string, NotificationLocalizedTexts::Texts, std::less<>> textsByLanguage;

  // The text under `nameOfText` for a language name ("" is the current language), from its own
  // row, else the English one.
  std::string GetLocalizedText(std::string_view nameOfText, std::string_view language) const;

  // Sets both delays and both messages. A delay beyond the longest the start-up scene accepts is
  // refused with one log line and the timer kept.
  void Settings(TimerStruct firstNot, TimerStruct repNot, std::string firstMessage, std::string repeatedMessage);

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  void RegisterForNotif();
  void ScheduleNotification(const TimerStruct& timer, const std::string& message, bool canRepeat);
  void ClearAll();
  qe::Routine RequestAuthorization();
  quillory::platform::NotificationBackend& Backend();
};

}  // namespace StageUtils
