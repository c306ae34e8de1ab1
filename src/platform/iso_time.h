// Moments written as ISO-8601 text, as the command line gives them: "2026-03-02T09:00:00Z",
// "2026-03-02T11:00:00+02:00", "2026-03-02T04:30:00-04:30". Seconds may carry a fraction.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillory::platform {

struct IsoTime {
  double unixSeconds = 0;      // UTC seconds since 1970-01-01T00:00:00Z
  int localOffsetSeconds = 0;  // the offset the text was written in (east of UTC positive)
};

// The moment, or nothing for text that is not a whole date and time with "Z" or "+hh:mm"/"-hh:mm"
// (a calendar date that doesn't exist, an hour of 24, an offset beyond 14 hours).
std::optional<IsoTime> ParseIsoTime(std::string_view text);

// The whole second `unixSeconds` in UTC, as ParseIsoTime reads it back: "2026-03-05T09:00:00Z".
std::string FormatIsoTimeUtc(std::int64_t unixSeconds);

}  // namespace quillory::platform
