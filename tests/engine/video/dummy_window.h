// A real window path with no display: the front end opened on SDL's "dummy" video driver.
#pragma once

#include <cstdlib>
#include <memory>

#include "engine/core/result.h"
#include "engine/scene/engine.h"
#include "engine/video/video_front_end.h"

namespace qe {

inline Result<std::unique_ptr<VideoFrontEnd>> OpenDummyWindow(Engine& engine, int width = 320, int height = 240) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  VideoOptions options;
  options.width = width;
  options.height = height;
  auto opened = VideoFrontEnd::Open(engine, options);
  unsetenv("SDL_VIDEODRIVER");
  return opened;
}

}  // namespace qe
