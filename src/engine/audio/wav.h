// RIFF WAV files. Writing always makes 16-bit PCM; reading the samples takes 16-bit PCM, and the
// layout (format, rate, length) is read from any WAV without loading its samples.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/pcm.h"
#include "engine/core/result.h"

namespace qe {

struct WavLayout {
  int formatTag = 0;  // 1: integer PCM, 3: float (the tag inside WAVE_FORMAT_EXTENSIBLE is used)
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  int blockAlign = 0;          // bytes per frame
  std::size_t dataOffset = 0;  // where the samples start in the file
  std::size_t dataSize = 0;    // bytes of samples (a file holding fewer is refused)

  double GetSeconds() const {
    return blockAlign > 0 && sampleRate > 0 ? static_cast<double>(dataSize / blockAlign) / sampleRate : 0;
  }
};

// Reads the layout from the start of a file (`head`, the first bytes, holding at least the chunks
// before the samples) whose whole size is `fileSize`. Refused when it isn't a WAV.
Result<WavLayout> ParseWavLayout(std::span<const std::uint8_t> head, std::size_t fileSize);

std::vector<std::uint8_t> EncodeWav(const PcmData& pcm);
// Only 16-bit integer PCM, mono or stereo.
Result<PcmData> DecodeWav(std::span<const std::uint8_t> bytes);

Status WriteWavFile(const std::filesystem::path& path, const PcmData& pcm);
// The message of a refused file starts with its path.
Result<PcmData> ReadWavFile(const std::filesystem::path& path);

}  // namespace qe
