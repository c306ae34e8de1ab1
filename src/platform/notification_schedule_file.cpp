/*
 * Turns the list of pending reminders into JSON text and back, and saves it to a file. Reading is
 * strict and all or nothing: the first problem found in the document or in a record becomes the
 * failure, and no partial list is returned. The writer and the reader share the member names and
 * the format number, so a change to one needs the same change in the other.
 */
#include "platform/notification_schedule_file.h"

#include <cmath>

#include "engine/json/json_text.h"
#include "engine/storage/durable_file.h"
#include "platform/iso_time.h"

namespace quillory::platform {
namespace {

// Written to each file and required on reading; a file with another number is refused whole.
constexpr int kFormat = 1;

// An absent member and one that isn't a text fail with the same message. An empty text is
// accepted, as titles are often empty.
qe::Result<std::string> TextMember(const qe::JsonDocument& record, const char* name) {
  const auto it = record.find(name);
  if (it == record.end() || !it->is_string())
    return qe::Failure{std::string("a reminder without its \"") + name + "\""};
  return it->get<std::string>();
}

qe::Result<PendingNotification> ReadRecord(const qe::JsonDocument& record) {
  if (!record.is_object()) return qe::Failure{"a reminder that is not a record"};
  auto title = TextMember(record, "title");
  auto text = TextMember(record, "text");
  auto fireTime = TextMember(record, "fireTime");
  auto channel = TextMember(record, "channel");
  // The four results are checked here before any is dereferenced below; with several members
  // missing, the first in this order is the one reported.
  for (const auto* member : {&title, &text, &fireTime, &channel})
    if (!*member) return qe::Failure{member->Message()};
  const std::optional<IsoTime> moment = ParseIsoTime(*fireTime);
  // The offset is compared, not the letter, so "+00:00" passes as well as "Z". "09:00:00.5Z" is
  // refused because a reminder's time is an integer and the half second would be lost in the cast.
  if (!moment || moment->localOffsetSeconds != 0 || moment->unixSeconds != std::floor(moment->unixSeconds))
    return qe::Failure{"a fire time that is not a whole second in UTC: '" + *fireTime + "'"};
  return PendingNotification{*title, *text, static_cast<std::int64_t>(moment->unixSeconds), *channel};
}

}  // namespace

std::string WriteNotificationSchedule(const std::vector<PendingNotification>& notifications) {
  qe::JsonDocument records = qe::JsonDocument::array();
  for (const PendingNotification& notification : notifications)
    records.push_back({{"title", notification.title},
                       {"text", notification.text},
                       {"fireTime", FormatIsoTimeUtc(notification.fireUnixSeconds)},
                       {"channel", notification.channelId}});
  return qe::JsonDocument{{"format", kFormat}, {"notifications", std::move(records)}}.dump(2) + "\n";
}

qe::Result<std::vector<PendingNotification>> ReadNotificationSchedule(std::string_view text) {
  auto document = qe::ParseJsonText(text);
  if (!document) return qe::Failure{document.Message()};
  // Each test guards the next: the member is looked up only in an object that contains it, and the
  // integer test refuses 1.0, which would compare equal to 1.
  const bool known = document->is_object() && document->contains("format") &&
                     (*document)["format"].is_number_integer() && (*document)["format"] == kFormat;
  if (!known) return qe::Failure{"not a schedule of format 1"};
  const auto records = document->find("notifications");
  if (records == document->end() || !records->is_array()) return qe::Failure{"no list of \"notifications\""};
  std::vector<PendingNotification> notifications;
  for (const qe::JsonDocument& record : *records) {
    auto notification = ReadRecord(record);
    if (!notification) return qe::Failure{notification.Message()};
    notifications.push_back(std::move(*notification));
  }
  return notifications;
}

qe::Status SaveNotificationSchedule(const std::filesystem::path& file,
                                    const std::vector<PendingNotification>& notifications) {
  std::error_code error;
  // The error code isn't looked at, so the returned status is that of the write alone.
  std::filesystem::create_directories(file.parent_path(), error);
  return qe::WriteFileAtomically(file, WriteNotificationSchedule(notifications));
}

}  // namespace quillory::platform
