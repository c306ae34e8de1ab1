// What a clip file holds (length, channels, rate), read from its headers without decoding it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace qe {

struct ClipFileInfo {
  double seconds = 0;
  int channels = 0;
  int sampleRate = 0;
};

// Reads a WAV file (any sample format) or an Ogg Vorbis or Ogg Opus file, chosen by its contents.
// Empty with `error` set when the file can't be read or is neither.
std::optional<ClipFileInfo> ReadClipFileInfo(const std::filesystem::path& path, std::string& error);

}  // namespace qe
