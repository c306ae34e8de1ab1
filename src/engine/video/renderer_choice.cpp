/*
 * Looks for a GPU device and maps the answer to a renderer kind; outside Linux a GPU is assumed.
 */
#include "engine/video/renderer_choice.h"

#include <string>

namespace qe {

bool HardwareGpuPresent(const std::filesystem::path& driFolder) {
#if defined(__linux__)
  std::error_code error;
  // Errors go into the code instead of being thrown, so a missing folder means no GPU.
  for (auto it = std::filesystem::directory_iterator(driFolder, error);
       !error && it != std::filesystem::directory_iterator(); it.increment(error))
    if (it->path().filename().string().starts_with("renderD")) return true;
  return false;
#else
  (void)driFolder;
  return true;
#endif
}

RendererKind ChooseRenderer(bool hardwareGpuPresent) {
  return hardwareGpuPresent ? RendererKind::Accelerated : RendererKind::Framebuffer;
}

}  // namespace qe
