// Keeps SDL_ttf (and, for windows, SDL's video subsystem) initialised while alive. Both count their
// users, so instances nest. SDL_image needs no start: it loads each format's decoder on first use.
#pragma once

#include "engine/core/result.h"

namespace qe {

class SdlLibraries {
 public:
  // `withVideo` also starts SDL's video and event subsystems (needed for a window, not offscreen).
  explicit SdlLibraries(bool withVideo);
  ~SdlLibraries();
  SdlLibraries(const SdlLibraries&) = delete;
  SdlLibraries& operator=(const SdlLibraries&) = delete;

  // Done when everything started, else what failed to start.
  const Status& GetStatus() const { return status_; }

 private:
  bool video_ = false;
  bool ttf_ = false;
  Status status_ = Done{};
};

}  // namespace qe
