// A real window path with no display: the front end opened on SDL's "dummy" video driver.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/result.h"
#include "engine/scene/engine.h"
#include "engine/video/video_front_end.h"

namespace qe {

// `pictureCache`: where the window keeps its first picture (none by default: tests write nothing
// into the data folder).
inline Result<std::unique_ptr<VideoFrontEnd>> OpenDummyWindow(Engine& engine, int width = 320, int height = 240,
                                                              const std::filesystem::path& pictureCache = {}) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  VideoOptions options;
  options.width = width;
  options.height = height;
  options.pictureCache = pictureCache;
  auto opened = VideoFrontEnd::Open(engine, options);
  unsetenv("SDL_VIDEODRIVER");
  return opened;
}

}  // namespace qe
