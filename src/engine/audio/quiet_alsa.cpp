#include "engine/audio/quiet_alsa.h"

#include <dlfcn.h>

namespace qe {
namespace {

// The shape of ALSA's snd_lib_error_handler_t.
void DropAlsaLine(const char*, int, const char*, int, const char*, ...) {}

using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetErrorHandler = int (*)(ErrorHandler);

}  // namespace

void QuietAlsaErrors() {
  // The same library SDL loads for its ALSA driver: the handler set here is the one it reports to.
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!alsa) return;
  if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(DropAlsaLine);
}

}  // namespace qe
