// How the video front end opens: a window of a given size, or an offscreen picture.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace qe {

struct VideoOptions {
  int width = 1280;  // pixels
  int height = 720;
  bool fullscreen = false;  // the desktop's size, borderless
  // Draws into an offscreen software picture: no window and no display are needed.
  bool headless = false;
  std::string title = "Quillory";
  // Where a window keeps its first picture between runs (`PictureCache`), so that the next start
  // shows it sooner. Unset: "pictures" in the data folder; empty: nowhere. Offscreen pictures keep none.
  std::optional<std::filesystem::path> pictureCache;
};

}  // namespace qe
