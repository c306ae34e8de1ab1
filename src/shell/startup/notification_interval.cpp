#include "shell/startup/notification_interval.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace StageUtils {
namespace {

constexpr std::size_t kParts = 4;
// Seconds in a day, an hour, a minute and a second: the weights of the four parts.
constexpr std::array<std::int64_t, kParts> kPartSeconds = {24 * 60 * 60, 60 * 60, 60, 1};

std::vector<std::string_view> SplitAtDots(std::string_view text) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t dot = text.find('.', start);
    parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) return parts;
    start = dot + 1;
  }
}

// A whole 32-bit number of 0 or more that is the whole of `part`.
std::optional<std::int32_t> ParsePart(std::string_view part) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
  if (part.empty() || error != std::errc() || end != part.data() + part.size() || value < 0) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::chrono::seconds> ReadNotificationInterval(std::string_view text, std::string_view fieldName) {
  const std::vector<std::string_view> parts = SplitAtDots(text);
  if (parts.size() != kParts) return std::nullopt;
  std::int64_t total = 0;
  for (std::size_t i = 0; i < kParts; ++i) {
    const std::optional<std::int32_t> value = ParsePart(parts[i]);
    if (!value) {
      qe::Log("not correct entry " + std::string(fieldName));
      return std::nullopt;
    }
    total += *value * kPartSeconds[i];
  }
  return std::min(std::chrono::seconds(total), kLongestNotificationInterval);
}

}  // namespace StageUtils
