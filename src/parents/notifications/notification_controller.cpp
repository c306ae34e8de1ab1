/*
 * Ties the reminders to the application's pause state: a pause schedules two, a resume clears
 * them. Awake copies the texts that the pause later reads, and Start registers the channel that
 * each scheduled notification names. Both delays are counted from the same pause, not one from the
 * other.
 */
#include "parents/notifications/notification_controller.h"

#include <cmath>

#include "engine/core/ascii_case.h"
#include "engine/core/log.h"
#include "engine/localization/localization.h"
#include "engine/routine/start_routine.h"
#include "engine/routine/waits.h"
#include "engine/scene/engine.h"
#include "parents/locale/notification_localized_texts.h"
#include "platform/iso_time.h"
#include "platform/wall_clock.h"
#include "shell/startup/notification_interval.h"

namespace StageUtils {
namespace {

constexpr const char* kEnglish = "english";

}  // namespace

// Each step takes the whole units out of what the larger ones left: 93784 seconds give 1 day, then
// 2 hours from the remaining 7384, then 3 minutes from 184, then 4 seconds.
NotificationController::TimerStruct NotificationController::TimerStruct::FromSpan(std::chrono::seconds span) {
  const auto days = std::chrono::duration_cast<std::chrono::days>(span);
  const auto hours = std::chrono::duration_cast<std::chrono::hours>(span - days);
  const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(span - days - hours);
  const auto seconds = span - days - hours - minutes;
  return {static_cast<std::int32_t>(days.count()), static_cast<std::int32_t>(hours.count()),
          static_cast<std::int32_t>(minutes.count()), static_cast<std::int32_t>(seconds.count())};
}

// The parts needn't be in their usual ranges: 36 hours and 0 days give 129600 seconds, the same as
// 1 day and 12 hours.
std::chrono::seconds NotificationController::TimerStruct::Span() const {
  return std::chrono::days(days) + std::chrono::hours(hours) + std::chrono::minutes(minutus) +
         std::chrono::seconds(seconds);
}

std::string NotificationController::GetLocalizedText(std::string_view nameOfText, std::string_view language) const {
  const std::string name = qe::AsciiLower(language.empty() ? GetEngine().System<qe::Localization>().CurrentLanguage()
                                                           : std::string(language));
  const auto english = textsByLanguage.find(kEnglish);
  auto texts = textsByLanguage.find(name);
  // English stands in both for a missing language and for a row without this key. If there is no
  // English row either, `english` is the end iterator, which the check below turns into an empty
  // result. A text that is present but empty is returned as it is; OnApplicationPause deals with
  // that case.
  if (texts == textsByLanguage.end()) texts = english;
  if (texts != textsByLanguage.end() && !texts->second.contains(nameOfText)) texts = english;
  if (texts == textsByLanguage.end()) return {};
  const auto text = texts->second.find(nameOfText);
  return text == texts->second.end() ? std::string() : text->second;
}

void NotificationController::Settings(TimerStruct firstNot, TimerStruct repNot, std::string firstMessage,
                                      std::string repeatedMessage) {
  // Each delay is judged by itself, so a refused one keeps its old value while the other delay and
  // both messages are still taken. Negative delays are refused too; zero and exactly the longest
  // interval pass. The pairs hold pointers, so the assignment reaches the member and not a copy.
  for (auto [timer, given] :
       {std::pair{&firstNotificationTimer, firstNot}, std::pair{&repeatNotificationTimer, repNot}}) {
    if (given.Span() < std::chrono::seconds(0) || given.Span() > kLongestNotificationInterval)
      qe::Log("Notifications: a delay beyond a year is refused");
    else
      *timer = given;
  }
  firstNotificationMessage = std::move(firstMessage);
  repeatedNotificationMessage = std::move(repeatedMessage);
}

void NotificationController::Awake() { textsByLanguage = NotificationLocalizedTexts::ByLanguage(); }

void NotificationController::Start() {
  GetEngine().DontDestroyOnLoad(&GetGameObject());
  RegisterForNotif();
  ClearAll();  // what a run that ended in the background left behind
  qe::StartRoutine(*this, RequestAuthorization());
}

void NotificationController::OnApplicationPause(bool paused) {
  if (!paused) {
    ClearAll();
    qe::Log("Notifications: reminders cleared");
    return;
  }
  std::string instant = GetLocalizedText(NotificationLocalizedTexts::kInstantMessage, "");
  std::string later = GetLocalizedText(NotificationLocalizedTexts::kLaterMessage, "");
  // A row can hold the key with an empty text, which the lookup doesn't replace, so English is
  // asked for by name.
  if (instant.empty()) instant = GetLocalizedText(NotificationLocalizedTexts::kInstantMessage, kEnglish);
  if (later.empty()) later = GetLocalizedText(NotificationLocalizedTexts::kLaterMessage, kEnglish);
  // Clearing first keeps a second pause without a resume from adding two more reminders to the
  // pending ones. It also comes before the permission check, so older reminders go even when no
  // new ones may be posted.
  ClearAll();
  if (Backend().Permission() == quillory::platform::NotificationPermission::Refused) {
    qe::Log("Notifications: no permission to post reminders, none scheduled");
    return;
  }
  ScheduleNotification(firstNotificationTimer, instant, false);
  ScheduleNotification(repeatNotificationTimer, later, false);
}

void NotificationController::RegisterForNotif() {
  Backend().RegisterChannel({kChannelId, kChannelName, kChannelDescription, kChannelImportance});
}

void NotificationController::ScheduleNotification(const TimerStruct& timer, const std::string& message,
                                                  bool /*canRepeat*/) {
  // The clock's fraction is dropped to get whole seconds: at 1000.9 a delay of 3 days (259200
  // seconds) fires at 260200.
  const auto now =
      static_cast<std::int64_t>(std::floor(GetEngine().System<quillory::platform::WallClock>().UnixSeconds()));
  const std::int64_t fireTime = now + timer.Span().count();
  qe::Log("Notifications: a reminder for " + quillory::platform::FormatIsoTimeUtc(fireTime));
  Backend().Schedule({"", message, fireTime, kChannelId});
}

void NotificationController::ClearAll() {
  Backend().CancelAllDisplayed();
  Backend().CancelAllScheduled();
}

qe::Routine NotificationController::RequestAuthorization() { co_await qe::NextFrame(); }

quillory::platform::NotificationBackend& NotificationController::Backend() {
  return GetEngine().System<quillory::platform::LocalNotifications>().Backend();
}

}  // namespace StageUtils
