#include "app/timed_screenshot.h"

#include <utility>

namespace quillory {

namespace {

// A frame's time may fall a hair short of the requested one through rounding of the frame steps.
constexpr double kTimeSlack = 1e-6;

}  // namespace

TimedScreenshot::TimedScreenshot(qe::Engine& engine, qe::VideoFrontEnd& video, double atSeconds, std::string file)
    : engine_(engine), video_(video), atSeconds_(atSeconds), file_(std::move(file)) {}

void TimedScreenshot::AfterFrame() {
  if (taken_ || engine_.Time().time + kTimeSlack < atSeconds_) return;
  taken_ = true;
  video_.Draw();
  written_ = video_.SaveScreenshot(file_);
}

}  // namespace quillory
