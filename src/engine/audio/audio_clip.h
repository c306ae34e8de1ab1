// A sound to play: a named asset ("click", "game-bg-space") with its length, backed by a file
// (WAV or OGG) or by samples held in memory. Clips are shared and never change once made.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/pcm.h"

namespace qe {

class AudioClip;
using AudioClipRef = std::shared_ptr<const AudioClip>;

class AudioClip {
 public:
  // A clip played from `path`; `seconds`, `channels` and `frequency` describe the file.
  AudioClip(std::string name, std::filesystem::path path, double seconds, int channels, int frequency);
  // A clip played from these samples.
  AudioClip(std::string name, PcmData samples);

  static AudioClipRef FromSamples(std::string name, PcmData samples);

  const std::string& Name() const { return name_; }
  double Length() const { return length_; }  // seconds
  int Channels() const { return channels_; }
  int Frequency() const { return frequency_; }  // samples per second
  // The file behind the clip; empty for a clip held in memory.
  const std::filesystem::path& Path() const { return path_; }
  // The samples of a clip held in memory; null for a file clip.
  const PcmData* Samples() const { return inMemory_ ? &samples_ : nullptr; }

 private:
  std::string name_;
  std::filesystem::path path_;
  PcmData samples_;
  bool inMemory_ = false;
  double length_ = 0;
  int channels_ = 0;
  int frequency_ = 0;
};

}  // namespace qe
