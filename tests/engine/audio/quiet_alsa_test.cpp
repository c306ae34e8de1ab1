// ALSA's own lines while SDL looks for a sound device are dropped once QuietAlsaErrors ran.
#include "engine/audio/quiet_alsa.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

namespace qe {
namespace {

// Opens an ALSA playback device that doesn't exist, as SDL's driver would look for one, and returns
// what the library printed meanwhile.
std::string StderrOfOpeningAMissingDevice(void* alsa) {
  using Open = int (*)(void**, const char*, int, int);
  using Close = int (*)(void*);
  const auto open = reinterpret_cast<Open>(dlsym(alsa, "snd_pcm_open"));
  const auto close = reinterpret_cast<Close>(dlsym(alsa, "snd_pcm_close"));
  ::testing::internal::CaptureStderr();
  void* pcm = nullptr;
  if (open && open(&pcm, "quillory-no-such-device", 0, 0) == 0 && close) close(pcm);
  return ::testing::internal::GetCapturedStderr();
}

TEST(QuietAlsaTest, TheLibrarysLinesAreDropped) {
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!alsa) GTEST_SKIP() << "no ALSA library on this machine";
  if (StderrOfOpeningAMissingDevice(alsa).empty()) GTEST_SKIP() << "this ALSA prints nothing for a missing device";
  QuietAlsaErrors();
  EXPECT_EQ(StderrOfOpeningAMissingDevice(alsa), "");
}

}  // namespace
}  // namespace qe
