/*
 * Converts between ISO-8601 text and seconds since 1970. Parsing runs small readers from left to
 * right over one shared position: each checks its piece and moves the position past it, and the
 * first that fails ends the parse. Only then are the fields checked against the calendar and the
 * clock and turned into a UTC moment. Formatting goes the other way, always in UTC and in whole
 * seconds.
 */
#include "platform/iso_time.h"

#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>

namespace quillory::platform {
namespace {

// The bound applies on both sides of UTC: "+14:00" and "-14:00" are read, "+14:01" is not.
constexpr int kMaxOffsetHours = 14;

// Reads exactly `digits` decimal digits at `at`, moving past them.
bool ReadNumber(std::string_view text, std::size_t& at, int digits, int& out) {
  // The length is checked before the loop, so the indexing below stays inside the text. On failure
  // `at` stays where it was, but `out` may already hold part of a number.
  if (at + digits > text.size()) return false;
  out = 0;
  for (int i = 0; i < digits; ++i) {
    const char c = text[at + i];
    // The cast matters because isdigit is undefined for a negative char, which a byte above 127
    // can be.
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    out = out * 10 + (c - '0');
  }
  at += digits;
  return true;
}

bool Expect(std::string_view text, std::size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

// ".25" after the seconds, if there is one.
bool ReadFraction(std::string_view text, std::size_t& at, double& fraction) {
  fraction = 0;
  // No point means no fraction, which is a success with 0; the offset reader then judges whatever
  // character stands here.
  if (at >= text.size() || text[at] != '.') return true;
  ++at;
  double scale = 0.1;
  const std::size_t first = at;
  // For ".25" this adds 2 × 0.1 and then 5 × 0.01. The number of digits is not limited.
  for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at, scale /= 10)
    fraction += (text[at] - '0') * scale;
  // A point without a digit after it, as in "09:00:00.Z", is refused.
  return at > first;
}

// "Z", "+hh:mm" or "-hh:mm" and nothing after it.
bool ReadOffset(std::string_view text, std::size_t& at, int& offsetSeconds) {
  if (at >= text.size()) return false;
  if (text[at] == 'Z') {
    offsetSeconds = 0;
    // The offset is the last piece, so being at the end of the text here is what refuses trailing
    // characters.
    return ++at == text.size();
  }
  if (text[at] != '+' && text[at] != '-') return false;
  const int sign = text[at++] == '-' ? -1 : 1;
  int hours = 0, minutes = 0;
  if (!ReadNumber(text, at, 2, hours) || !Expect(text, at, ':') || !ReadNumber(text, at, 2, minutes)) return false;
  // The last test is needed because 14 hours alone pass the first one: "+14:30" would otherwise
  // get through.
  if (hours > kMaxOffsetHours || minutes > 59 || (hours == kMaxOffsetHours && minutes > 0)) return false;
  offsetSeconds = sign * (hours * 3600 + minutes * 60);
  return at == text.size();
}

}  // namespace

std::optional<IsoTime> ParseIsoTime(std::string_view text) {
  std::size_t at = 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, offset = 0;
  double fraction = 0;
  // The order of the calls is the format itself, since || stops at the first failure and each
  // reader relies on the position the one before it left.
  if (!ReadNumber(text, at, 4, year) || !Expect(text, at, '-') || !ReadNumber(text, at, 2, month) ||
      !Expect(text, at, '-') || !ReadNumber(text, at, 2, day) || !Expect(text, at, 'T') ||
      !ReadNumber(text, at, 2, hour) || !Expect(text, at, ':') || !ReadNumber(text, at, 2, minute) ||
      !Expect(text, at, ':') || !ReadNumber(text, at, 2, second) || !ReadFraction(text, at, fraction) ||
      !ReadOffset(text, at, offset))
    return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  // ok() knows the length of months and leap years, so 2026-02-29 is refused and 2028-02-29 is
  // read. A leap second written as 60 is refused too.
  if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
  const std::int64_t local = days * 86400 + hour * 3600 + minute * 60 + second;
  // The text's clock runs ahead of UTC by the offset, so the offset is taken away: 11:00:00+02:00
  // becomes 11 × 3600 - 7200 = 32400 seconds into the day, 09:00 UTC.
  return IsoTime{static_cast<double>(local - offset) + fraction, offset};
}

std::string FormatIsoTimeUtc(std::int64_t unixSeconds) {
  constexpr std::int64_t kDay = 86400;
  // Rounds down for moments before 1970 too, where plain division would round towards zero. For -1
  // this gives day -1 and second 86399, which is 1969-12-31T23:59:59Z; for -86400 it gives day -1
  // and second 0.
  const std::int64_t days = unixSeconds >= 0 ? unixSeconds / kDay : -((-unixSeconds + kDay - 1) / kDay);
  const std::int64_t secondOfDay = unixSeconds - days * kDay;
  const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(days))};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(secondOfDay / 3600), static_cast<int>(secondOfDay / 60 % 60),
                static_cast<int>(secondOfDay % 60));
  return text;
}

}  // namespace quillory::platform
