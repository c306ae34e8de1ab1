// What a clip file holds (length, channels, rate), read from its headers without decoding it.
#pragma once

#include <filesystem>

#include "engine/core/result.h"

namespace qe {

struct ClipFileInfo {
  double seconds = 0;
  int channels = 0;
  int sampleRate = 0;
};

// Reads a WAV file (any sample format) or an Ogg Vorbis or Ogg Opus file, chosen by its contents.
// Refused, with a message that names the file, when it can't be read or is neither.
Result<ClipFileInfo> ReadClipFileInfo(const std::filesystem::path& path);

}  // namespace qe
