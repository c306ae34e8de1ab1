/*
 * Sends each line to the innermost live LogCapture, or to stderr when there is none or when it
 * echoes. Captures form a stack through previous_, so they must be destroyed in reverse order of
 * creation. One mutex guards both the stack and the captured lines.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace qe {
namespace {
std::mutex g_mutex;
LogCapture* g_capture = nullptr;
}  // namespace

void Log(std::string_view line) {
  std::lock_guard lock(g_mutex);
  if (g_capture) {
    g_capture->lines_.emplace_back(line);
    if (!g_capture->echo_) return;
  }
  // The explicit length is needed because a string_view need not end in a null character.
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

LogCapture::LogCapture(bool echo) : echo_(echo) {
  std::lock_guard lock(g_mutex);
  previous_ = g_capture;
  g_capture = this;
}

LogCapture::~LogCapture() {
  std::lock_guard lock(g_mutex);
  g_capture = previous_;
}

std::vector<std::string> LogCapture::Lines() const {
  std::lock_guard lock(g_mutex);
  // The copy is made under the lock, so the caller can read it while others log.
  return lines_;
}

bool LogCapture::Contains(std::string_view fragment) const {
  std::lock_guard lock(g_mutex);
  for (const auto& l : lines_)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

void LogCapture::Clear() {
  std::lock_guard lock(g_mutex);
  lines_.clear();
}

}  // namespace qe
