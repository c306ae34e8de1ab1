// Which SDL renderer a window gets. Without a GPU, SDL's accelerated path (and even its "software"
// renderer, whose window framebuffer it backs with a GL texture by default) runs Mesa's software GL:
// on this project's X11 test machine that cost 111 % of a core at 60 frames per second and 464 ms to
// start, against 3 % and 97 ms for the plain window framebuffer. So the accelerated renderer is only
// asked for where a hardware device exists.
#pragma once

#include <filesystem>

namespace qe {

enum class RendererKind {
  Accelerated,  // the platform's GPU renderer, with vsync
  Framebuffer,  // SDL's software renderer drawing straight into the window's framebuffer
};

// Whether the machine has a GPU render device. On Linux: a DRM render node under `driFolder`.
bool HardwareGpuPresent(const std::filesystem::path& driFolder = "/dev/dri");

RendererKind ChooseRenderer(bool hardwareGpuPresent);

}  // namespace qe
