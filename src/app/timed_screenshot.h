// `--screenshot-at SECONDS`: the picture of the first frame at or after that virtual time, whatever
// else the run does (a bot playing, a fixed number of frames).
#pragma once

#include <string>

#include "engine/scene/engine.h"
#include "engine/video/video_front_end.h"

namespace quillory {

class TimedScreenshot {
 public:
  TimedScreenshot(qe::Engine& engine, qe::VideoFrontEnd& video, double atSeconds, std::string file);

  // Call after every frame: draws and writes the picture once its time has come.
  void AfterFrame();
  bool Taken() const { return taken_; }
  // False when writing the file failed.
  bool Written() const { return written_; }

 private:
  qe::Engine& engine_;
  qe::VideoFrontEnd& video_;
  double atSeconds_;
  std::string file_;
  bool taken_ = false;
  bool written_ = false;
};

}  // namespace quillory
