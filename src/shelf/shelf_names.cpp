/*
 * Judges strings by their characters alone, with no shared state and no look at the disk or the
 * network. Small tests for letters, digits and endings build up to the public checks. LastSegment
 * only cuts, so its result still needs a name check.
 */
#include "shelf/shelf_names.h"

#include <algorithm>
#include <array>

namespace StageUtils::Shelf {
namespace {

constexpr std::size_t kMaxIdLength = 200;
constexpr std::size_t kMaxFileNameLength = 128;

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

bool IsPackageSegment(std::string_view segment) {
  return !segment.empty() && IsAsciiLetter(segment.front()) &&
         std::ranges::all_of(segment, [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_'; });
}

// `ending` must be lower case, as only `text` is folded. The length test keeps the start of the
// tail from wrapping below zero.
bool EndsWithLower(std::string_view text, std::string_view ending) {
  if (text.size() <= ending.size()) return false;
  const std::string_view tail = text.substr(text.size() - ending.size());
  return std::ranges::equal(tail, ending, [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a + 32 : a) == b; });
}

// Slashes and backslashes fail the character test, and the ban on a leading dot refuses "..".
bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name.size() <= kMaxFileNameLength && name.front() != '.' &&
         std::ranges::all_of(
             name, [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '.' || c == '_' || c == '-'; });
}

bool IsLoopbackHttp(std::string_view address) {
  constexpr std::array<std::string_view, 3> kHosts = {"127.0.0.1", "localhost", "[::1]"};
  constexpr std::string_view kScheme = "http://";
  if (!address.starts_with(kScheme)) return false;
  const std::string_view rest = address.substr(kScheme.size());
  // The host must be followed by nothing, a port or a path; otherwise "localhostage" would pass as
  // "localhost".
  return std::ranges::any_of(kHosts, [rest](std::string_view host) {
    return rest.starts_with(host) &&
           (rest.size() == host.size() || rest[host.size()] == ':' || rest[host.size()] == '/');
  });
}

}  // namespace

bool IsPackageName(std::string_view id) {
  if (id.size() > kMaxIdLength) return false;
  // Counts the segments before the current one: "org.kde.gcompris" reaches its last with 2, and 2
  // + 1 passes, while "game" gives 0 + 1 and fails. A trailing dot leaves an empty segment, which
  // is refused.
  int segments = 0;
  for (std::size_t start = 0;; ++segments) {
    const std::size_t dot = id.find('.', start);
    if (!IsPackageSegment(id.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start)))
      return false;
    if (dot == std::string_view::npos) return segments + 1 >= 2;
    start = dot + 1;
  }
}

bool IsPlainImageName(std::string_view name) {
  return IsPlainFileName(name) &&
         (EndsWithLower(name, ".png") || EndsWithLower(name, ".jpg") || EndsWithLower(name, ".jpeg"));
}

bool IsPlainDocumentName(std::string_view name) { return IsPlainFileName(name) && EndsWithLower(name, ".json"); }

bool IsCatalogueAddress(std::string_view address) {
  return address.starts_with("https://") || address.starts_with("file://") || IsLoopbackHttp(address);
}

std::string LastSegment(std::string_view address) {
  const std::size_t slash = address.rfind('/');
  return std::string(slash == std::string_view::npos ? address : address.substr(slash + 1));
}

}  // namespace StageUtils::Shelf
